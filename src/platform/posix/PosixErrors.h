#pragma once

#include "platform/Platform.h"

// Error codes on POSIX systems: the Win32 codes that the layer reports, the
// calling thread's last error, and their descriptions (FormatMessageA).

// Marks an error code that carries a POSIX errno with no Windows equivalent.
// Windows reserves this bit for codes defined by applications.
constexpr DWORD kErrnoErrorFlag = APPLICATION_ERROR_MASK;

// The Windows error code for POSIX error `error`: the usual equivalent where
// there is one, otherwise kErrnoErrorFlag | error.
DWORD Win32ErrorFromErrno(int error);

// Sets the calling thread's last error, which GetLastError returns.
void SetLastError(DWORD code);
