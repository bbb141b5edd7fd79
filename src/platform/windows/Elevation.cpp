// StartElevated on Windows: the start of a game that asks to be run as
// administrator, through the shell, as Explorer starts it.

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/CurrentDirectory.h"
#include "platform/Platform.h"

namespace {

typedef BOOL(WINAPI* ShellExecuteExFunction)(SHELLEXECUTEINFOA*);

// The file that CreateProcessA would have run for `program`, found as it
// finds programs (".exe" added to a name without an extension), or
// `program` itself: the shell's own search differs (it looks at "App
// Paths" too), and the player is to consent to exactly the game's file.
std::string ProgramFile(LPCSTR program) {
  std::vector<char> found(32768);
  DWORD length = SearchPathA(nullptr, program, ".exe", static_cast<DWORD>(found.size()),
                             found.data(), nullptr);
  if (length == 0 || length >= found.size()) return program;
  return std::string(found.data(), length);
}

}  // namespace

BOOL StartElevated(LPCSTR program, LPCSTR parameters, HANDLE* process) {
  *process = nullptr;
  // Loaded only here, so that SHELL32 and all that it brings stay out of
  // every start that needs no elevation. Kept loaded: the launcher ends
  // soon after.
  HMODULE shell32 = LoadLibraryA("shell32.dll");
  if (shell32 == nullptr) return FALSE;
  auto shell_execute = reinterpret_cast<ShellExecuteExFunction>(
      reinterpret_cast<void*>(GetProcAddress(shell32, "ShellExecuteExA")));
  if (shell_execute == nullptr) return FALSE;

  std::string file = ProgramFile(program);
  // An elevated program starts in the system folder unless it is told
  // otherwise; the game is looked for, and looks for its files, in ours.
  std::string folder = CurrentDirectory();
  SHELLEXECUTEINFOA info = {};
  info.cbSize = sizeof info;
  // The handle, for the watcher. No error box of the shell's: a failure is
  // told in the launcher's own box. That leaves the consent prompt, which
  // is no error. And the call returns only once the start is done, since
  // the launcher ends right after it.
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  // "runas" asks for the consent prompt directly; the default verb reaches
  // it only through the shell's own retry after ERROR_ELEVATION_REQUIRED.
  info.lpVerb = "runas";
  info.lpFile = file.c_str();
  info.lpParameters = parameters[0] != '\0' ? parameters : nullptr;
  info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (!shell_execute(&info)) return FALSE;
  *process = info.hProcess;
  return TRUE;
}
