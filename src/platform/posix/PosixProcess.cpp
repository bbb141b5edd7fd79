// CreateProcessA and its companions on POSIX systems.

#include <errno.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/posix/CommandLine.h"
#include "platform/posix/PosixErrors.h"
#include "platform/posix/ProgramPath.h"
#include "platform/posix/Spawn.h"

BOOL CreateProcessA(LPCSTR application_name, LPSTR command_line, LPSECURITY_ATTRIBUTES,
                    LPSECURITY_ATTRIBUTES, BOOL inherit_handles, DWORD, LPVOID,
                    LPCSTR current_directory, LPSTARTUPINFOA, LPPROCESS_INFORMATION process_info) {
  if (command_line == nullptr && application_name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::vector<std::string> arguments = SplitCommandLine(command_line ? command_line : "");
  if (application_name && !command_line) arguments[0] = application_name;
  std::string program = application_name ? application_name : arguments[0];
  if (program.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }

  SpawnOptions options;
  ToProgramPath(&program, current_directory, &options.search_path);
  options.folder = current_directory;
  // Like a program started from a Windows GUI program, which belongs to no
  // console, the game belongs to no terminal of ours.
  options.own_session = true;
  // As on Windows, a process that is not to inherit handles gets none but its
  // standard streams: a lock or a pipe end that a parent waits on must not
  // live on in the game.
  options.standard_streams_only = !inherit_handles;

  pid_t pid = 0;
  int error = Spawn(&pid, program, arguments, options);
  if (error != 0) {
    SetLastError(Win32ErrorFromErrno(error));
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
