// The program's start on Windows, in place of the C runtime's own, which
// would go straight to WinMain: a process started as the launcher's watcher
// watches its game instead. Otherwise WinMain gets what the runtime gives
// it: the program's own module, the command line after the program's name
// and the show hint; its result is the exit code.

#include <windows.h>

#include "CommandLineProgram.h"
#include "platform/windows/Watcher.h"

int main() {
  HANDLE game = HandedGame();
  if (game != nullptr) return WatchGame(game);

  LPSTR command = GetCommandLineA();
  size_t rest = 0;
  CommandLineProgram(command, &rest);
  LPSTR arguments = command + rest;
  while (IsCommandLineBlank(*arguments)) ++arguments;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
  return WinMain(GetModuleHandleA(nullptr), nullptr, arguments, show);
}
