#include "platform/posix/PosixErrors.h"

#include <errno.h>

#include <cstring>
#include <string>

namespace {

thread_local DWORD last_error = ERROR_SUCCESS;

// The system's description of each code the layer reports, in Windows' words.
const char* WindowsDescription(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
      return "The system cannot find the file specified.";
    case ERROR_PATH_NOT_FOUND:
      return "The system cannot find the path specified.";
    case ERROR_ACCESS_DENIED:
      return "Access is denied.";
    case ERROR_NOT_ENOUGH_MEMORY:
      return "Not enough memory resources are available to process this command.";
    case ERROR_INVALID_PARAMETER:
      return "The parameter is incorrect.";
    case ERROR_BAD_EXE_FORMAT:
      return "The file is not a program that this system can run.";
    case ERROR_FILENAME_EXCED_RANGE:
      return "The filename or extension is too long.";
    default:
      return nullptr;
  }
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
    case EINVAL:
      return ERROR_INVALID_PARAMETER;
    case ENOEXEC:
      return ERROR_BAD_EXE_FORMAT;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    default:
      return kErrnoErrorFlag | static_cast<DWORD>(error);
  }
}

void SetLastError(DWORD code) { last_error = code; }

DWORD GetLastError() { return last_error; }

DWORD FormatMessageA(DWORD, LPCVOID, DWORD message_id, DWORD, LPSTR buffer, DWORD size, va_list*) {
  const char* windows = WindowsDescription(message_id);
  std::string text;
  if (windows != nullptr) {
    text = windows;
  } else if ((message_id & kErrnoErrorFlag) != 0) {
    text = strerror(static_cast<int>(message_id & ~kErrnoErrorFlag));
  } else {
    return 0;
  }
  // Ends with a line break, as the system's descriptions do.
  text += "\r\n";
  if (buffer == nullptr || text.size() >= size) return 0;
  memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}
