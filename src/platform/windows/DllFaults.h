#pragma once

#include <string>

#include "platform/windows/GameExit.h"

// Looks at the DLLs that the program file `game` imports, and those that
// the DLLs of its own folder import in turn, as the loader would look them
// up: the game's folder first, then where the loader itself finds them (so
// Wine's overrides count), then `current_folder`, the game's current
// folder. For a game built for another machine than this program (a 32-bit
// game beside the 64-bit launcher, or the reverse), its own loader's
// folders instead: the system folder of the game's machine, the Windows
// folder, `current_folder` and the PATH. A DLL found outside the game's
// folder that is built for another machine than the game is passed over,
// as the loader passes over it, and counts as missing where no other copy
// is found. Adds to `exit` the game's machine, the DLLs found nowhere, the
// first DLL of the game's folder built for another machine, and the first
// that lacks a function imported from it. Reads files only; runs nothing of
// the game's.
void FindDllFaults(const std::string& game, const std::string& current_folder, GameExit* exit);
