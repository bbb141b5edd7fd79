#pragma once

#include <string>

// Where a started program is looked for, given the command line's program
// token. Backslashes separate folders, as on Windows. A name with a folder is
// used as it is, relative to `folder` (null: the current folder). A bare name
// is taken from `folder` when it is there, as Windows does; otherwise
// `*search_path` is set and the name is to be looked up on PATH.
std::string ProgramPath(std::string token, const char* folder, bool* search_path);
