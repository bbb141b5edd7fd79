#pragma once

// What the Windows watcher learns of a game that ended within its window,
// and what that means in the terms that both systems' watchers tell
// (EarlyEnd, Platform.h): the codes with which a game that cannot run ends,
// the runtimes that players install, and when the system's own box has
// said enough.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Platform.h"

struct GameExit {
  DWORD code = 0;  // the game's exit code
  // The DLLs that the game, or a DLL of its own folder, imports and that the
  // loader cannot find, as the importer names them.
  std::vector<std::string> missing_dlls;
  // A DLL of the game's that is built for another machine than the game,
  // with both machines ("32-bit x86").
  std::string foreign_dll;
  std::string foreign_machine;
  std::string game_machine;
  // A DLL that lacks a function that the game imports from it.
  std::string outdated_dll;
  // The game's machine as its PE header numbers it (0x8664: 64-bit x86),
  // which the runtimes it needs are built for too.
  uint16_t game_pe_machine = 0x8664;
  // Whether the system shows a box of its own for a program that it cannot
  // load: Windows does, unless the error mode turns such boxes off; Wine
  // and Proton do not.
  bool system_shows_loader_boxes = false;
  // The folder that the game was started from, for the support log.
  std::string folder;
};

// Puts `exit` into `*end`: how it ended, with the status's name; the
// reason, with the DLLs it names and the runtimes to install; and the box
// where the end deserves one (a missing DLL, a DLL for another machine or
// too old, a processor that lacks an instruction, a crash) and the system
// has not told the player as much already. Any other code gets a line
// alone. Returns false for exit code 0, which is no failure.
bool EarlyEndOf(const GameExit& exit, EarlyEnd* end);

// Whether exit code `code` is the loader's: the game's program could not be
// loaded (a DLL missing, built for another machine, or too old).
bool IsLoaderFailure(DWORD code);

// The runtime that players install and that DLL `name` belongs to, by its
// product name ("Microsoft Visual C++ Redistributable (x64)"), in the build
// for a game of `machine` (a PE header's number): x86, x64 or ARM64, or no
// architecture named where Microsoft builds none of that runtime for the
// machine; "" for a DLL of no such runtime.
std::string RuntimeOfDll(const std::string& name, uint16_t machine);

// What players add to Windows and that DLL `name` belongs to, where the
// launcher words it itself, by its text's id: IDS_MEDIA_FEATURE_PACK for a
// DLL of Windows' media features, which the N editions leave out; 0 for any
// other DLL.
UINT WordedProductOfDll(const std::string& name);
