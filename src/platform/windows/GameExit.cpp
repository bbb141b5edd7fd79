#include "platform/windows/GameExit.h"

#include <cstdlib>

#include "AsciiLower.h"
#include "HexNumber.h"
#include "StringIds.h"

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

// How the game ended, in ASCII: "0xC0000005 STATUS_ACCESS_VIOLATION",
// "exit code 1".
std::string HowItEnded(DWORD code) {
  const EndingStatus* status = FindStatus(code);
  if (status != nullptr) return "0x" + HexNumber(code, 8) + " " + status->name;
  if (code < 0x10000u) return "exit code " + std::to_string(code);
  return "exit code 0x" + HexNumber(code, 8);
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

// Whether `name` is `prefix` and a number from `low` (0 or more) to `high`.
bool NumberedIn(const std::string& name, const char* prefix, int low, int high) {
  int number = NumberAfter(name, prefix);
  return number >= low && number <= high;
}

// The runtimes that the DLLs `missing` belong to, each once.
std::vector<std::string> RuntimesOf(const std::vector<std::string>& missing, bool x64) {
  std::vector<std::string> runtimes;
  for (const std::string& name : missing) {
    std::string runtime = RuntimeOfDll(name, x64);
    bool told = runtime.empty();
    for (const std::string& other : runtimes) told = told || other == runtime;
    if (!told) runtimes.push_back(runtime);
  }
  return runtimes;
}

}  // namespace

bool IsLoaderFailure(DWORD code) {
  const EndingStatus* status = FindStatus(code);
  return status != nullptr &&
         (status->reason == IDS_REASON_DLL_NOT_FOUND || status->reason == IDS_REASON_BAD_IMAGE ||
          status->reason == IDS_REASON_ENTRY_POINT);
}

std::string RuntimeOfDll(const std::string& name, bool x64) {
  std::string dll = AsciiLower(name);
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
      NumberedIn(dll, "d3dcompiler_", 0, 43) || NumberedIn(dll, "xinput1_", 1, 3) ||
      NumberedIn(dll, "xaudio2_", 0, 7))
    return "DirectX End-User Runtime";
  return "";
}

bool EarlyEndOf(const GameExit& exit, EarlyEnd* end) {
  if (exit.code == 0) return false;
  end->how = HowItEnded(exit.code);
  end->folder = exit.folder;
  const EndingStatus* status = FindStatus(exit.code);
  if (status == nullptr) return true;

  // What the watcher adds to what the system's own box says.
  bool knows_more = false;
  const std::vector<std::string>& missing = exit.missing_dlls;
  if (status->reason == IDS_REASON_DLL_NOT_FOUND && !missing.empty()) {
    end->reason = missing.size() == 1 ? IDS_REASON_LIBRARY_MISSING : IDS_REASON_LIBRARIES_MISSING;
    end->names = missing;
    end->products = RuntimesOf(missing, exit.game_is_64_bit);
    knows_more = !end->products.empty();
  } else if ((status->reason == IDS_REASON_DLL_NOT_FOUND ||
              status->reason == IDS_REASON_BAD_IMAGE) &&
             !exit.foreign_dll.empty()) {
    // Wine passes over a DLL for another machine as if it were not there;
    // Windows stops at it, and its box names no DLL.
    end->reason = IDS_REASON_DLL_WRONG_MACHINE;
    end->names = {exit.foreign_dll};
    end->inserts = {exit.foreign_machine, exit.game_machine};
    knows_more = true;
  } else if (status->reason == IDS_REASON_ENTRY_POINT && !exit.outdated_dll.empty()) {
    end->reason = IDS_REASON_DLL_TOO_OLD;
    end->names = {exit.outdated_dll};
  } else {
    end->reason = status->reason;
  }
  // One box a failure: where the system's loader has shown its own, the
  // watcher adds one only when it knows more than that box said.
  end->box = !(status->loader_box && exit.system_shows_loader_boxes && !knows_more);
  return true;
}
