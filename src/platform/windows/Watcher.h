#pragma once

// The watcher on Windows: a second copy of the launcher's program, started
// once the game runs (StartWatcher, Platform.h), that inherits the game's
// process handle and no other, stays while the game's first seconds pass,
// and tells the player when the game ends as it starts, as the Linux
// watcher does. The launcher itself has ended long before: it never waits
// for the game or for the watcher.

#include <windows.h>

// The game's process handle when this process was started as the watcher:
// its command line holds the watcher's mark, which no player types by
// mistake, and a handle of another process that it inherited. nullptr
// otherwise, and then the program is the launcher.
HANDLE HandedGame();

// The watcher's life: waits for `game` for the window, then tells of an
// end within it. Returns the game's exit code, or 0 when it still runs.
int WatchGame(HANDLE game);
