#include "platform/windows/Watcher.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CommandLineProgram.h"
#include "HexNumber.h"
#include "platform/CurrentDirectory.h"
#include "platform/SystemError.h"
#include "platform/windows/DllFaults.h"
#include "platform/windows/GameExit.h"
#include "platform/windows/OwnedHandle.h"

namespace {

constexpr DWORD kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// What marks the watcher's command line, followed by the game's handle in
// hexadecimal.
constexpr char kWatcherMark[] = "/GameWatcher:8b1f3c2e-5d47-4a96-9e0b-6c2a71d4f903:";

// The path of this program's own file, or "".
std::string OwnPath() {
  std::vector<char> path(32768);
  DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length >= path.size()) return "";
  return std::string(path.data(), length);
}

// The file that the game's process runs, or "".
std::string GameFile(HANDLE game) {
  std::vector<char> path(32768);
  DWORD length = static_cast<DWORD>(path.size());
  if (!QueryFullProcessImageNameA(game, 0, path.data(), &length)) return "";
  return std::string(path.data(), length);
}

// Whether the system shows a box of its own for a program that it cannot
// load. Wine and Proton never do; Windows does unless the error mode that
// the game inherited, which is the watcher's too, turns such boxes off, as
// Go programs and many Python tools do for all that they start.
bool SystemShowsLoaderBoxes() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  if (ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr) return false;
  return (GetErrorMode() & SEM_FAILCRITICALERRORS) == 0;
}

// Tells a debugger that the game runs without its watcher, and why: the
// call `step` failed with the last error. Returns FALSE.
BOOL NotStarted(const char* step) {
  DWORD error = GetLastError();
  std::string line =
      "The game runs without its watcher, which could not be started: " + std::string(step) +
      " failed: " + WithErrorCode(DescribeSystemError(error, "", kEnglish), error);
  OutputDebugStringA(line.c_str());
  return FALSE;
}

// Starts the watcher, this program at `path`, with `handed` as the one
// handle that it inherits, through `attributes`. Returns nullptr, or the
// name of the call that failed.
const char* CreateWatcher(const std::string& path, HANDLE handed,
                          LPPROC_THREAD_ATTRIBUTE_LIST attributes) {
  // Of all the launcher's inheritable handles, the watcher gets this one.
  if (!UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &handed,
                                 sizeof handed, nullptr, nullptr))
    return "UpdateProcThreadAttribute";
  std::string command =
      "\"" + path + "\" " + kWatcherMark + HexNumber(reinterpret_cast<uintptr_t>(handed));
  STARTUPINFOEXA info = {};
  info.StartupInfo.cb = sizeof info;
  info.lpAttributeList = attributes;
  PROCESS_INFORMATION watcher = {};
  BOOL started =
      CreateProcessA(path.c_str(), &command[0], nullptr, nullptr, TRUE,
                     EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr, &info.StartupInfo, &watcher);
  // The launcher never waits for its watcher.
  OwnedHandle thread(watcher.hThread), child(watcher.hProcess);
  return started ? nullptr : "CreateProcessA";
}

}  // namespace

BOOL StartWatcher(HANDLE process) {
  HANDLE self = GetCurrentProcess();
  OwnedHandle handed;
  // The watcher may wait for the game and ask how it ended and what file it
  // runs, and nothing more.
  if (!DuplicateHandle(self, process, self, handed.Receive(),
                       SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, TRUE, 0))
    return NotStarted("DuplicateHandle");
  std::string path = OwnPath();
  if (path.empty()) return NotStarted("GetModuleFileNameA");
  SIZE_T size = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
  std::vector<char> storage(size);
  auto attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
  if (size == 0 || !InitializeProcThreadAttributeList(attributes, 1, 0, &size))
    return NotStarted("InitializeProcThreadAttributeList");
  const char* failed = CreateWatcher(path, handed.Get(), attributes);
  DWORD error = GetLastError();
  DeleteProcThreadAttributeList(attributes);
  SetLastError(error);
  return failed == nullptr ? TRUE : NotStarted(failed);
}

HANDLE HandedGame() {
  const char* command = GetCommandLineA();
  size_t rest = 0;
  CommandLineProgram(command, &rest);
  const char* arguments = command + rest;
  while (IsCommandLineBlank(*arguments)) ++arguments;
  if (strncmp(arguments, kWatcherMark, sizeof kWatcherMark - 1) != 0) return nullptr;
  const char* number = arguments + sizeof kWatcherMark - 1;
  char* end = nullptr;
  unsigned long long value = strtoull(number, &end, 16);
  if (end == number || *end != '\0') return nullptr;
  HANDLE game = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(value));
  // A handle that is not another process's makes no watcher.
  DWORD id = GetProcessId(game);
  if (id == 0 || id == GetCurrentProcessId()) return nullptr;
  return game;
}

int WatchGame(HANDLE game) {
  // The watcher holds nothing of the game's: the folder it was started in,
  // the game's, could not be renamed or deleted while it is a process's
  // current folder.
  std::string folder = CurrentDirectory();
  char system[MAX_PATH];
  UINT length = GetSystemDirectoryA(system, sizeof system);
  if (length != 0 && length < sizeof system) SetCurrentDirectoryA(system);

  if (WaitForSingleObject(game, kEarlyEndWindowSeconds * 1000) != WAIT_OBJECT_0) return 0;
  GameExit exit;
  exit.folder = folder;
  if (!GetExitCodeProcess(game, &exit.code) || exit.code == 0) return 0;
  exit.system_shows_loader_boxes = SystemShowsLoaderBoxes();
  if (IsLoaderFailure(exit.code)) FindDllFaults(GameFile(game), folder, &exit);
  EarlyEnd end;
  if (EarlyEndOf(exit, &end)) TellEarlyEnd(GetModuleHandleA(nullptr), end);
  return static_cast<int>(exit.code);
}
