#pragma once

#include <string>

#include "EarlyEndReport.h"

// Looks at the DLLs that the program file `game` imports, and those that
// the DLLs of its own folder import in turn, as the loader would look them
// up: the game's folder first, then where the loader itself finds them (so
// Wine's overrides count), then `current_folder`, the game's current
// folder. Adds to `exit` the game's machine, the DLLs found nowhere, the
// first DLL of the game's folder built for another machine, and the first
// that lacks a function imported from it. Reads files only; runs nothing of
// the game's.
void FindDllFaults(const std::string& game, const std::string& current_folder, GameExit* exit);
