#pragma once

// Error codes on Linux: the one table that turns an errno into the Win32 code
// that the core sees and gives that code's description (FormatMessageA); the
// last error (GetLastError); and the program file that a failed start
// tried, which the description of that failure goes on to explain.
//
// That file reaches FormatMessageA beside its arguments, not through them:
// the core calls FormatMessageA as Win32 has it, with the code and the
// program as the command wrote it, and only the layer knows which file that
// command found (on PATH, say). CreateProcessA remembers it here
// (SetStartError) for the description of the code that it failed with.

#include <errno.h>

#include <string>

#include "StringIds.h"
#include "platform/Platform.h"

// One row of the table of errors.
struct ErrorRow {
  int error;         // the errno
  DWORD code;        // the Windows code it becomes
  UINT description;  // the string id of its description, in Windows' words
};

// The table of errors: every errno that has a Windows code. %1 in a
// description is the program that a start tried. A code that more than one
// errno becomes takes its description from its first row. Any other errno
// becomes APPLICATION_ERROR_MASK | errno (Windows reserves that bit for codes
// that are not its own), described by strerror and named by its errno name.
inline constexpr ErrorRow kErrorTable[] = {
    {ENOENT, 2, IDS_ERROR_2},   {ENOTDIR, 3, IDS_ERROR_3},     {EACCES, 5, IDS_ERROR_5},
    {EPERM, 5, IDS_ERROR_5},    {ENOMEM, 8, IDS_ERROR_8},      {ETXTBSY, 32, IDS_ERROR_32},
    {EINVAL, 87, IDS_ERROR_87}, {ENOEXEC, 193, IDS_ERROR_193}, {ENAMETOOLONG, 206, IDS_ERROR_206},
};

// The Windows code for errno `error`, by the table.
DWORD Win32ErrorFromErrno(int error);

// Sets the last error, which GetLastError returns.
void SetLastError(DWORD code);

// Sets the last error to `code` for a start that failed, and
// remembers `file`, the program file it tried ("" for none found), which
// FormatMessageA then explains for that code; `named` says whether the
// explanation names the file (see ExplainStartFailure).
void SetStartError(DWORD code, const std::string& file, bool named);
