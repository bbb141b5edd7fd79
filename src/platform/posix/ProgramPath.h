#pragma once

#include <string>

// Turns the command line's program token in `*program` into where the
// started program is looked for. Backslashes separate folders, as on
// Windows. A name with a folder is used as it is, relative to `folder` (null:
// the current folder). A bare name is taken from `folder` when it is there,
// as Windows does; otherwise `*search_path` is set and the name is to be
// looked up on PATH.
void ToProgramPath(std::string* program, const char* folder, bool* search_path);
