#pragma once

// Error codes on Linux: the one table that turns an errno into the Win32 code
// that the core sees and gives that code's description (FormatMessageA); the
// calling thread's last error (GetLastError); and the program file that a
// failed start tried, which the description of that failure goes on to
// explain.

#include <errno.h>

#include <string>

#include "platform/Platform.h"

// The layer's own code for a command whose file is the launcher itself.
constexpr DWORD kLauncherItself = APPLICATION_ERROR_MASK | 0x10000;

// One row of the table of errors.
struct ErrorRow {
  int error;                // the errno, or 0 for a code of the layer's own
  DWORD code;               // the Windows code it becomes
  const char* description;  // the code's description, in Windows' words
};

// The table of errors: every errno that has a Windows code. %1 in a
// description is the program that a start tried. A code that more than one
// errno becomes takes its description from its first row. Any other errno
// becomes APPLICATION_ERROR_MASK | errno (Windows reserves that bit for codes
// that are not its own), described by strerror and named by its errno name.
inline constexpr ErrorRow kErrorTable[] = {
    {ENOENT, 2, "The system cannot find the file specified."},
    {ENOTDIR, 3, "The system cannot find the path specified."},
    {EACCES, 5, "Access is denied."},
    {EPERM, 5, "Access is denied."},
    {ENOMEM, 8, "Not enough memory resources are available to process this command."},
    {ETXTBSY, 32,
     "The process cannot access the file because it is being used by another "
     "process."},
    {EINVAL, 87, "The parameter is incorrect."},
    {ENOEXEC, 193, "%1 is not a program that this system can run."},
    {ENAMETOOLONG, 206, "The filename or extension is too long."},
    // The layer's own: a game file that is the launcher itself.
    {0, kLauncherItself,
     "%1 is the launcher itself, which would only start itself again and again (error "
     "LAUNCHER_ITSELF)"},
};

// The Windows code for errno `error`, by the table.
DWORD Win32ErrorFromErrno(int error);

// Sets the calling thread's last error, which GetLastError returns.
void SetLastError(DWORD code);

// Sets the calling thread's last error to `code` for a start that failed, and
// remembers `file`, the program file it tried ("" for none found), which
// FormatMessageA then explains for that code; `named` says whether the
// explanation names the file (see ExplainStartFailure).
void SetStartError(DWORD code, const std::string& file, bool named);
