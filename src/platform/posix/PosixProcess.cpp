// CreateProcessA and its companions on POSIX systems.

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/posix/CommandLine.h"
#include "platform/posix/PosixErrors.h"
#include "platform/posix/Spawn.h"

BOOL CreateProcessA(LPCSTR application_name, LPSTR command_line, LPSECURITY_ATTRIBUTES,
                    LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID, LPCSTR current_directory,
                    LPSTARTUPINFOA, LPPROCESS_INFORMATION process_info) {
  if (command_line == nullptr && application_name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::vector<std::string> arguments = SplitCommandLine(command_line ? command_line : "");
  std::string program = application_name ? application_name : arguments[0];
  if (application_name && !command_line) arguments[0] = program;
  if (program.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  // Windows paths separate folders with backslashes.
  for (char& c : program)
    if (c == '\\') c = '/';

  // Like a program started from a Windows GUI program, which belongs to no
  // console, the game belongs to no terminal of ours.
  SpawnOptions options;
  options.own_session = true;
  options.folder = current_directory;
  // A name without a folder is looked for in the process's folder first, as
  // Windows does, and then on PATH.
  if (program.find('/') == std::string::npos) {
    std::string local = std::string(current_directory ? current_directory : ".") + "/" + program;
    struct stat status;
    if (stat(local.c_str(), &status) == 0) {
      program = "./" + program;
    } else {
      options.search_path = true;
    }
  }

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
