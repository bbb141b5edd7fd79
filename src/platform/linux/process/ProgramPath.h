#pragma once

// Which file a command names: decided here once, and then that file is the
// one started and the one explained when it cannot be.

#include <string>

// The file that a command line's program token names. Backslashes separate
// folders, as on Windows. A name with a folder is used as it is, relative to
// the current folder. A bare name is taken from the current folder when it is
// there, as Windows does, and otherwise looked up on PATH
// (FindOnPath); `*on_path` says whether it was. Returns "" when no file of
// that name is found.
std::string ProgramFile(std::string token, bool* on_path);

// The file that a bare `name` names on PATH (when unset, /bin:/usr/bin; an
// empty entry is the current folder), as exec looks for it: the first folder
// that holds a program of that name, or, when none does, the first that holds
// any file of that name, which then cannot be run and says why. Returns ""
// when no folder holds one.
std::string FindOnPath(const std::string& name);
