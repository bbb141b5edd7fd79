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

// How a Visual C++ Redistributable's name gives the architecture of its
// build for a game of `machine`: x86 and x64, and ARM64 for the runtimes
// that Microsoft builds for it (`arm64`: 2015 to 2022's, not the older
// years'). None for a machine without a build of its own: a name with the
// wrong one would send the player to a runtime that the game cannot load.
const char* Architecture(uint16_t machine, bool arm64) {
  switch (machine) {
    case 0x014C:
      return " (x86)";
    case 0x8664:
      return " (x64)";
    case 0xAA64:
      return arm64 ? " (ARM64)" : "";
    default:
      return "";
  }
}

// The runtimes that the DLLs `missing` belong to, each once.
std::vector<std::string> RuntimesOf(const std::vector<std::string>& missing, uint16_t machine) {
  std::vector<std::string> runtimes;
  for (const std::string& name : missing) {
    std::string runtime = RuntimeOfDll(name, machine);
    bool told = runtime.empty();
    for (const std::string& other : runtimes) told = told || other == runtime;
    if (!told) runtimes.push_back(runtime);
  }
  return runtimes;
}

// The texts of what players add to Windows for the DLLs `missing`, each
// once.
std::vector<UINT> WordedProductsOf(const std::vector<std::string>& missing) {
  std::vector<UINT> products;
  for (const std::string& name : missing) {
    UINT product = WordedProductOfDll(name);
    bool told = product == 0;
    for (UINT other : products) told = told || other == product;
    if (!told) products.push_back(product);
  }
  return products;
}

}  // namespace

bool IsLoaderFailure(DWORD code) {
  const EndingStatus* status = FindStatus(code);
  return status != nullptr &&
         (status->reason == IDS_REASON_DLL_NOT_FOUND || status->reason == IDS_REASON_BAD_IMAGE ||
          status->reason == IDS_REASON_ENTRY_POINT);
}

std::string RuntimeOfDll(const std::string& name, uint16_t machine) {
  std::string dll = AsciiLower(name);
  // The Visual C++ runtimes, by the number in their names: 140 is the one
  // Redistributable of 2015 to 2022, each older one has its year.
  for (const char* prefix : {"vcruntime", "msvcp", "msvcr", "concrt", "vcomp", "vccorlib", "mfc"}) {
    int version = NumberAfter(dll, prefix);
    if (version < 0) continue;
    if (version == 140)
      return std::string("Microsoft Visual C++ Redistributable") + Architecture(machine, true);
    const struct {
      int version;
      const char* year;
    } kYears[] = {{120, "2013"}, {110, "2012"}, {100, "2010"}, {90, "2008"}, {80, "2005"}};
    for (const auto& year : kYears)
      if (year.version == version)
        return std::string("Microsoft Visual C++ ") + year.year + " Redistributable" +
               Architecture(machine, false);
  }
  // The Universal C Runtime, which the Redistributable brings to Windows 7
  // to 8.1 where the system lacks it: its DLL, and the API sets that games
  // and the Visual C++ runtime import it by.
  if (dll == "ucrtbase.dll" || StartsWith(dll, "api-ms-win-crt-"))
    return std::string("Microsoft Visual C++ Redistributable") + Architecture(machine, true);
  // DirectX 9 to 11's helper DLLs, which Windows itself does not carry; the
  // newer versions of XInput, XAudio2 and the compiler it does.
  if (StartsWith(dll, "d3dx9_") || StartsWith(dll, "d3dx10") || StartsWith(dll, "d3dx11") ||
      StartsWith(dll, "x3daudio1_") || StartsWith(dll, "xapofx1_") ||
      NumberedIn(dll, "d3dcompiler_", 0, 43) || NumberedIn(dll, "xinput1_", 1, 3) ||
      NumberedIn(dll, "xaudio2_", 0, 7))
    return "DirectX End-User Runtime";
  return "";
}

UINT WordedProductOfDll(const std::string& name) {
  // What the N and KN editions of Windows leave out until the Media Feature
  // Pack is added: Media Foundation (its DLLs that programs import or load,
  // and EVR, its video renderer), the Windows Media Format runtime that
  // reads WMV (wmvcore), and the system's H.264 and MPEG-2 decoders.
  static const char* const kMediaFeatureDlls[] = {
      "mf.dll",      "mfplat.dll",        "mfreadwrite.dll",   "mfplay.dll",
      "mfcore.dll",  "mfmediaengine.dll", "mfsensorgroup.dll", "evr.dll",
      "wmvcore.dll", "msmpeg2vdec.dll",   "msmpeg2adec.dll"};
  std::string dll = AsciiLower(name);
  for (const char* media : kMediaFeatureDlls)
    if (dll == media) return IDS_MEDIA_FEATURE_PACK;
  return 0;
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
    end->products = RuntimesOf(missing, exit.game_pe_machine);
    end->worded_products = WordedProductsOf(missing);
    knows_more = !end->products.empty() || !end->worded_products.empty();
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
