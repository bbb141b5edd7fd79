#include "EarlyEndReport.h"

#include <cstdlib>

#include "BidiControls.h"
#include "FailureOutput.h"
#include "HexNumber.h"
#include "StringIds.h"
#include "settings/StringTableReader.h"

namespace {

// The codes with which a game ends when it cannot run, each with the
// reason told for it. Any other code gets no box: games end at once for
// reasons of their own (handing over to a store client, say).
struct EndingStatus {
  DWORD code;
  const char* name;
  UINT reason;  // a sentence's id
  // Whether Windows' loader shows a box of its own for it.
  bool loader_box;
};
constexpr EndingStatus kEndingStatuses[] = {
    {0xC0000135u, "STATUS_DLL_NOT_FOUND", IDS_REASON_DLL_NOT_FOUND, true},
    {0xC000007Bu, "STATUS_INVALID_IMAGE_FORMAT", IDS_REASON_BAD_IMAGE, true},
    {0xC0000139u, "STATUS_ENTRYPOINT_NOT_FOUND", IDS_REASON_ENTRY_POINT, true},
    // A DLL's start-up code failed ("unable to start correctly"): the game
    // crashed before its own code ran, and the loader says only the code.
    {0xC0000142u, "STATUS_DLL_INIT_FAILED", IDS_REASON_CRASHED, true},
    {0xC000001Du, "STATUS_ILLEGAL_INSTRUCTION", IDS_REASON_PROCESSOR, false},
    {0xC0000005u, "STATUS_ACCESS_VIOLATION", IDS_REASON_CRASHED, false},
    {0xC0000409u, "STATUS_STACK_BUFFER_OVERRUN", IDS_REASON_CRASHED, false},
    {0xC0000374u, "STATUS_HEAP_CORRUPTION", IDS_REASON_CRASHED, false},
    {0xC00000FDu, "STATUS_STACK_OVERFLOW", IDS_REASON_CRASHED, false},
    // Linux's SIGFPE and SIGBUS: a division by zero, and a page of the
    // program that could not be read in (a damaged disk, a file cut short).
    {0xC0000094u, "STATUS_INTEGER_DIVIDE_BY_ZERO", IDS_REASON_CRASHED, false},
    {0xC0000006u, "STATUS_IN_PAGE_ERROR", IDS_REASON_CRASHED, false},
    // An instruction that only the system may run: code gone astray.
    {0xC0000096u, "STATUS_PRIVILEGED_INSTRUCTION", IDS_REASON_CRASHED, false},
};

const EndingStatus* FindStatus(DWORD code) {
  for (const EndingStatus& status : kEndingStatuses)
    if (status.code == code) return &status;
  return nullptr;
}

// How the game ended, in ASCII in every language, for support to search:
// "0xC0000005 STATUS_ACCESS_VIOLATION", "exit code 1".
std::string HowItEnded(DWORD code) {
  const char* name = EarlyEndStatusName(code);
  if (name != nullptr) return "0x" + HexNumber(code, 8) + " " + name;
  if (code < 0x10000u) return "exit code " + std::to_string(code);
  return "exit code 0x" + HexNumber(code, 8);
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool StartsWith(const std::string& text, const char* start) {
  return text.compare(0, std::char_traits<char>::length(start), start) == 0;
}

// The number after `prefix` in `name` (msvcp120.dll: 120), or -1.
int NumberAfter(const std::string& name, const char* prefix) {
  if (!StartsWith(name, prefix)) return -1;
  const char* digits = name.c_str() + std::char_traits<char>::length(prefix);
  if (*digits < '0' || *digits > '9') return -1;
  return atoi(digits);
}

}  // namespace

const char* EarlyEndStatusName(DWORD code) {
  const EndingStatus* status = FindStatus(code);
  return status != nullptr ? status->name : nullptr;
}

bool IsLoaderFailure(DWORD code) {
  const EndingStatus* status = FindStatus(code);
  return status != nullptr &&
         (status->reason == IDS_REASON_DLL_NOT_FOUND || status->reason == IDS_REASON_BAD_IMAGE ||
          status->reason == IDS_REASON_ENTRY_POINT);
}

std::string RuntimeOfDll(const std::string& name, bool x64) {
  std::string dll = Lower(name);
  const char* architecture = x64 ? " (x64)" : " (x86)";
  // The Visual C++ runtimes, by the number in their names: 140 is the one
  // Redistributable of 2015 to 2022, each older one has its year.
  for (const char* prefix : {"vcruntime", "msvcp", "msvcr", "concrt", "vcomp", "vccorlib", "mfc"}) {
    int version = NumberAfter(dll, prefix);
    if (version < 0) continue;
    if (version == 140) return std::string("Microsoft Visual C++ Redistributable") + architecture;
    const struct {
      int version;
      const char* year;
    } kYears[] = {{120, "2013"}, {110, "2012"}, {100, "2010"}, {90, "2008"}, {80, "2005"}};
    for (const auto& year : kYears)
      if (year.version == version)
        return std::string("Microsoft Visual C++ ") + year.year + " Redistributable" + architecture;
  }
  // The Universal C Runtime, which the Redistributable brings to Windows 7
  // to 8.1 where the system lacks it: its DLL, and the API sets that games
  // and the Visual C++ runtime import it by.
  if (dll == "ucrtbase.dll" || StartsWith(dll, "api-ms-win-crt-"))
    return std::string("Microsoft Visual C++ Redistributable") + architecture;
  // DirectX 9 to 11's helper DLLs, which Windows itself does not carry; the
  // newer versions of XInput, XAudio2 and the compiler it does.
  if (StartsWith(dll, "d3dx9_") || StartsWith(dll, "d3dx10") || StartsWith(dll, "d3dx11") ||
      StartsWith(dll, "x3daudio1_") || StartsWith(dll, "xapofx1_") ||
      (NumberAfter(dll, "d3dcompiler_") >= 0 && NumberAfter(dll, "d3dcompiler_") <= 43) ||
      (NumberAfter(dll, "xinput1_") >= 1 && NumberAfter(dll, "xinput1_") <= 3) ||
      (NumberAfter(dll, "xaudio2_") >= 0 && NumberAfter(dll, "xaudio2_") <= 7))
    return "DirectX End-User Runtime";
  return "";
}

EarlyEndReport::EarlyEndReport(const LaunchSettings& settings) : settings_(settings) {}

std::string EarlyEndReport::Describe(const GameExit& exit, UINT sentences, bool* box) const {
  *box = false;
  if (exit.code == 0) return "";
  StringTableReader texts(settings_);
  // Names go in with their bidirectional controls shown, so that they cannot
  // rearrange the rest.
  std::string command = WithVisibleBidiControls(settings_.GetGameCommand());
  std::string how = HowItEnded(exit.code);
  const EndingStatus* status = FindStatus(exit.code);
  if (status == nullptr)
    return texts.ReadWithInserts(IDS_ENDED_EARLY + sentences,
                                 {command, std::to_string(kEarlyEndWindowSeconds), how});

  auto sentence = [&](UINT id, const std::vector<std::string>& inserts) {
    return texts.ReadWithInserts(id + sentences, inserts);
  };
  std::string reason;
  // What the watcher adds to what the system's own box says.
  bool knows_more = false;
  const std::vector<std::string>& missing = exit.missing_dlls;
  if (status->reason == IDS_REASON_DLL_NOT_FOUND && !missing.empty()) {
    if (missing.size() == 1) {
      reason = sentence(IDS_REASON_LIBRARY_MISSING, {WithVisibleBidiControls(missing[0])});
    } else {
      // The first few names, and how many more, so that the box fits on a
      // screen. One more is named rather than counted, so the count is
      // never 1, whose words differ from the other numbers' in most
      // languages.
      const size_t kMostShown = 5;
      size_t shown = missing.size() == kMostShown + 1 ? missing.size() : kMostShown;
      std::string names;
      for (size_t i = 0; i < missing.size() && i < shown; ++i)
        names += (names.empty() ? "" : sentence(IDS_NAME_SEPARATOR, {})) +
                 sentence(IDS_LIBRARY_NAME, {WithVisibleBidiControls(missing[i])});
      if (missing.size() > shown)
        names += sentence(IDS_MORE_NAMES, {std::to_string(missing.size() - shown)});
      reason = sentence(IDS_REASON_LIBRARIES_MISSING, {names});
    }
    std::vector<std::string> runtimes;
    for (const std::string& name : missing) {
      std::string runtime = RuntimeOfDll(name, exit.game_is_64_bit);
      bool told = runtime.empty();
      for (const std::string& other : runtimes) told = told || other == runtime;
      if (!told) runtimes.push_back(runtime);
    }
    // Every runtime in one sentence, as the language lists them.
    std::string products;
    for (size_t i = 0; i < runtimes.size(); ++i) {
      if (i > 0)
        products +=
            sentence(i + 1 == runtimes.size() ? IDS_LAST_NAME_SEPARATOR : IDS_NAME_SEPARATOR, {});
      products += runtimes[i];
    }
    if (!runtimes.empty()) {
      reason += sentence(IDS_INSTALL_RUNTIME, {products});
      knows_more = true;
    }
  } else if ((status->reason == IDS_REASON_DLL_NOT_FOUND ||
              status->reason == IDS_REASON_BAD_IMAGE) &&
             !exit.foreign_dll.empty()) {
    // Wine passes over a DLL for another machine as if it were not there;
    // Windows stops at it, and its box names no DLL.
    reason = sentence(IDS_REASON_DLL_WRONG_MACHINE, {WithVisibleBidiControls(exit.foreign_dll),
                                                     exit.foreign_machine, exit.game_machine});
    knows_more = true;
  } else if (status->reason == IDS_REASON_ENTRY_POINT && !exit.outdated_dll.empty()) {
    reason = sentence(IDS_REASON_DLL_TOO_OLD, {WithVisibleBidiControls(exit.outdated_dll)});
  } else {
    reason = sentence(status->reason, {});
  }

  // One box a failure: where the system's loader has shown its own, the
  // watcher adds one only when it knows more than that box said.
  *box = !(status->loader_box && exit.system_shows_loader_boxes && !knows_more);
  return sentence(IDS_STOPPED_AT_START, {command, how}) + reason;
}

void EarlyEndReport::Tell(const GameExit& exit) const {
  bool box = false;
  std::string line = Describe(exit, IDS_LOG_SENTENCES, &box);
  if (line.empty()) return;
  std::string shown = box ? Describe(exit, 0, &box) : "";
  LogEntry where;
  where.folder = exit.folder;
  where.command = settings_.GetGameCommand();
  TellFailure(settings_, shown, line, where, box);
}
