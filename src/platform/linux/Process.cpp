// CreateProcessA, GetCurrentDirectoryA and the handle calls on Linux.
//
// CreateProcessA honours `command_line` and `process_information`, whose
// ids are the game's; the game is the child of
// a watcher (process/Watcher.h), which the launcher does not wait for.
// `application_name`, which the launcher passes only to try once more with
// ".exe" added for Wine's sake, makes the call fail at once, trying nothing:
// here the command's own file is the game, and a second try would only fail
// as the first did. The launcher passes
// every other argument as null or zero, and they are ignored: the program is
// always the command line's first token, the folder always the current one,
// the environment always ours, and no handle is inherited.

#include <errno.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/linux/Errors.h"
#include "platform/linux/Module.h"
#include "platform/linux/EarlyEndOf.h"
#include "platform/linux/process/CommandLine.h"
#include "platform/linux/process/ProgramPath.h"
#include "platform/linux/process/Watcher.h"

BOOL CreateProcessA(LPCSTR application_name, LPSTR command_line, LPSECURITY_ATTRIBUTES,
                    LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID, LPCSTR, LPSTARTUPINFOA,
                    LPPROCESS_INFORMATION process_info) {
  // The core's second try, with ".exe" named for Wine's sake, would start
  // the same file again, a second watcher and all: it fails at once, and the
  // first try's failure, which the core tells, stands as it was.
  if (application_name != nullptr) return FALSE;
  if (command_line == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::vector<std::string> arguments = SplitCommandLine(command_line);
  // Found on PATH, the file is one that the command does not name, so the
  // explanation of a failure names it.
  bool named = false;
  std::string file = ProgramFile(arguments[0], &named);
  if (file.empty()) {
    SetStartError(ERROR_FILE_NOT_FOUND, file, named);
    return FALSE;
  }
  // The game's first argument is the file that runs, as a shell gives it: a
  // game that finds its own files from it (realpath, dirname) finds them.
  arguments[0] = file;

  SpawnOptions options;
  // Like a program started from a Windows GUI program, which belongs to no
  // console, the game belongs to no terminal of ours.
  options.own_session = true;
  // As on Windows, where the launcher lets the game inherit no handle, it
  // gets none but its standard streams: a lock or a pipe end that a parent
  // waits on must not live on in the game.
  options.standard_streams_only = true;

  pid_t pid = 0;
  // A watcher starts the game and stays for its first seconds: a game that
  // ends as it starts (a library missing, say) is told of in a box too.
  int window = program_module != nullptr && program_module->watch_seconds > 0
                   ? program_module->watch_seconds
                   : static_cast<int>(kEarlyEndWindowSeconds);
  int error = SpawnWatched(&pid, file, arguments, options, ReportEarlyEnd, window);
  if (error != 0) {
    SetStartError(Win32ErrorFromErrno(error), file, named);
    return FALSE;
  }
  if (process_info != nullptr) {
    process_info->hProcess = reinterpret_cast<HANDLE>(static_cast<intptr_t>(pid));
    process_info->hThread = reinterpret_cast<HANDLE>(static_cast<intptr_t>(pid));
    process_info->dwProcessId = static_cast<DWORD>(pid);
    process_info->dwThreadId = static_cast<DWORD>(pid);
  }
  return TRUE;
}

// The watcher started the game (above): it is watched already.
BOOL StartWatcher(HANDLE) { return TRUE; }

// A failed start is explained in this layer's own words, by FormatMessageA:
// the core adds nothing to them.
UINT StartRefusalAdvice(DWORD) { return 0; }

// No program here asks to be started with more rights than the player's.
BOOL StartElevated(LPCSTR, LPCSTR, HANDLE* process) {
  *process = nullptr;
  return FALSE;
}

// A process handle here is only the process id; there is nothing to release.
BOOL CloseHandle(HANDLE) { return TRUE; }

// No window system here keeps a process from taking the foreground.
BOOL AllowSetForegroundWindow(DWORD) { return TRUE; }

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
  std::vector<char> path(4096);
  while (getcwd(path.data(), path.size()) == nullptr) {
    if (errno != ERANGE) {
      SetLastError(Win32ErrorFromErrno(errno));
      return 0;
    }
    path.resize(path.size() * 2);
  }
  DWORD length = static_cast<DWORD>(strlen(path.data()));
  if (buffer == nullptr || size <= length) return length + 1;
  memcpy(buffer, path.data(), length + 1);
  return length;
}
