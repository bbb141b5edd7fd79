#pragma once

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

// A module on this platform: the string table built into a program from its
// resource script. A module handle (HINSTANCE) points to one of these.
struct Module {
  const StringEntry* entries;
  size_t count;
};

// The program's own module, generated from its resource script.
extern const Module kOwnModule;
