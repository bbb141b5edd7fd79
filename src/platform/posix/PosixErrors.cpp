#include "platform/posix/PosixErrors.h"

#include <errno.h>

#include <cctype>
#include <cstring>
#include <string>

#include "platform/posix/StartFailureExplanation.h"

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
      return "%1 is not a program that this system can run.";
    case ERROR_FILENAME_EXCED_RANGE:
      return "The filename or extension is too long.";
    default:
      return nullptr;
  }
}

// `description` with each insert %1 to %99 replaced by its argument, or left
// as it is without arguments, as FormatMessageA does.
std::string FillInserts(const char* description, const DWORD_PTR* inserts) {
  std::string text;
  for (const char* p = description; *p != '\0'; ++p) {
    if (inserts == nullptr || p[0] != '%' || !isdigit(static_cast<unsigned char>(p[1]))) {
      text += *p;
      continue;
    }
    int number = p[1] - '0';
    ++p;
    if (isdigit(static_cast<unsigned char>(p[1]))) number = number * 10 + (*++p - '0');
    if (number > 0) text += reinterpret_cast<const char*>(inserts[number - 1]);
  }
  return text;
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

DWORD FormatMessageA(DWORD flags, LPCVOID, DWORD message_id, DWORD, LPSTR buffer, DWORD size,
                     va_list* arguments) {
  const DWORD_PTR* inserts =
      (flags & FORMAT_MESSAGE_ARGUMENT_ARRAY) != 0 && (flags & FORMAT_MESSAGE_IGNORE_INSERTS) == 0
          ? reinterpret_cast<const DWORD_PTR*>(arguments)
          : nullptr;
  const char* windows = WindowsDescription(message_id);
  std::string text;
  if (windows != nullptr) {
    text = FillInserts(windows, inserts);
    // For a failed start, %1 is the program: what is wrong with it, when it
    // is there, says more than the code.
    if (inserts != nullptr) {
      std::string explanation =
          ExplainStartFailure(message_id, reinterpret_cast<const char*>(inserts[0]));
      if (!explanation.empty()) text += " " + explanation;
    }
  } else if ((message_id & kErrnoErrorFlag) != 0) {
    // Windows has no number for these; support looks them up by name.
    int error = static_cast<int>(message_id & ~kErrnoErrorFlag);
    const char* name = strerrorname_np(error);
    text = std::string(strerror(error)) + " (error " +
           (name != nullptr ? name : "errno " + std::to_string(error)) + ")";
  } else {
    return 0;
  }
  // Ends with a line break, as the system's descriptions do.
  text += "\r\n";
  if (buffer == nullptr || text.size() >= size) return 0;
  memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}
