#pragma once

#include <string>

#include "platform/Platform.h"

// What the system's error code alone does not say about a program that
// exists but could not be started, read from the file itself: the missing
// interpreter of a script (or its Windows line endings), the missing loader of
// a program, the machine it was built for, a missing execute permission, a
// file system mounted without exec, a folder in the program's place.
//
// `code` is the Win32 code the start failed with; `program` is the command
// line's program token as written: backslashes separate folders, and a bare
// name is looked for in the current folder and then on PATH, as the start
// looks for it. Returns one or more sentences, or "" when the file is really
// missing or there is nothing to add.
std::string ExplainStartFailure(DWORD code, const std::string& program);
