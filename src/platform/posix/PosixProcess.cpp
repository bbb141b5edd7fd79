// CreateProcessA and its companions on POSIX systems.

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/posix/CommandLine.h"
#include "platform/posix/PosixErrors.h"
#include "platform/posix/Spawn.h"

namespace {

DWORD last_error = ERROR_SUCCESS;

// A program named without a folder is looked for in the current folder
// first, as Windows does, and then on PATH.
int Spawn(pid_t* pid, const std::string& program, const std::vector<std::string>& argv) {
  if (program.find('/') != std::string::npos)
    return SpawnClean(pid, program.c_str(), nullptr, argv, false);
  std::string local = "./" + program;
  struct stat status;
  if (stat(local.c_str(), &status) == 0)
    return SpawnClean(pid, local.c_str(), nullptr, argv, false);
  return SpawnClean(pid, program.c_str(), nullptr, argv, true);
}

}  // namespace

DWORD Win32ErrorFromErrno(int error) {
  switch (error) {
    case 0:
      return ERROR_SUCCESS;
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
      return ERROR_ACCESS_DENIED;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case ENOEXEC:
      return ERROR_BAD_EXE_FORMAT;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    default:
      return kErrnoErrorFlag | static_cast<DWORD>(error);
  }
}

BOOL CreateProcessA(LPCSTR application_name, LPSTR command_line, LPSECURITY_ATTRIBUTES,
                    LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID, LPCSTR current_directory,
                    LPSTARTUPINFOA, LPPROCESS_INFORMATION process_info) {
  if (command_line == nullptr && application_name == nullptr) {
    last_error = ERROR_INVALID_PARAMETER;
    return FALSE;
  }
  std::vector<std::string> arguments = SplitCommandLine(command_line ? command_line : "");
  std::string program = application_name ? application_name : arguments[0];
  if (application_name && !command_line) arguments[0] = program;
  if (program.empty()) {
    last_error = ERROR_FILE_NOT_FOUND;
    return FALSE;
  }
  // Windows paths separate folders with backslashes.
  for (char& c : program)
    if (c == '\\') c = '/';
  if (current_directory != nullptr && program[0] != '/')
    program = std::string(current_directory) + "/" + program;

  pid_t pid = 0;
  int error = Spawn(&pid, program, arguments);
  if (error != 0) {
    last_error = Win32ErrorFromErrno(error);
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

DWORD GetLastError() { return last_error; }

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
  std::vector<char> path(4096);
  while (getcwd(path.data(), path.size()) == nullptr) {
    if (errno != ERANGE) {
      last_error = Win32ErrorFromErrno(errno);
      return 0;
    }
    path.resize(path.size() * 2);
  }
  DWORD length = static_cast<DWORD>(strlen(path.data()));
  if (buffer == nullptr || size <= length) return length + 1;
  memcpy(buffer, path.data(), length + 1);
  return length;
}

DWORD FormatMessageA(DWORD, LPCVOID, DWORD message_id, DWORD, LPSTR buffer, DWORD size, va_list*) {
  std::string text;
  switch (message_id) {
    case ERROR_FILE_NOT_FOUND:
      text = "The system cannot find the file specified.";
      break;
    case ERROR_PATH_NOT_FOUND:
      text = "The system cannot find the path specified.";
      break;
    case ERROR_ACCESS_DENIED:
      text = "Access is denied.";
      break;
    case ERROR_NOT_ENOUGH_MEMORY:
      text = "Not enough memory resources are available to process this command.";
      break;
    case ERROR_INVALID_PARAMETER:
      text = "The parameter is incorrect.";
      break;
    case ERROR_BAD_EXE_FORMAT:
      text = "The file is not a program that this system can run.";
      break;
    case ERROR_FILENAME_EXCED_RANGE:
      text = "The filename or extension is too long.";
      break;
    default:
      if ((message_id & kErrnoErrorFlag) == 0) return 0;
      text = strerror(static_cast<int>(message_id & ~kErrnoErrorFlag));
  }
  // Ends with a line break, as the system's descriptions do.
  text += "\r\n";
  if (buffer == nullptr || text.size() >= size) return 0;
  memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}
