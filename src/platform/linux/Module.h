#pragma once

// What a module handle is on Linux: a string table compiled into a program.

#include <cstddef>
#include <cstdint>

#include "platform/Platform.h"

// One entry of a compiled-in string table. `text` holds `length` bytes and
// may contain NULs.
struct StringEntry {
  uint32_t id;
  const char* text;
  size_t length;
};

// A module on this platform: the string table built into a program. A module
// handle (HINSTANCE) points to one of these. Only the first `count` entries
// belong to the table. `watch_seconds`, when not 0, is the watcher's window
// that a test launcher sets in place of the launcher's own.
struct Module {
  const StringEntry* entries;
  size_t count;
  int watch_seconds;
};

// The program's own module, compiled from its LauncherTexts.h.
extern const Module kOwnModule;

// The running program's module, set by main: where the layer finds the
// launcher's title for a box of its own. Null in a program without one.
extern const Module* program_module;
