#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "HexNumber.h"

// Unicode's bidirectional controls (U+061C, U+200E, U+200F, U+202A to
// U+202E, U+2066 to U+2069) reorder the text that follows them: one in a
// folder's name could show the rest of a message backwards. The one list of
// them, by code point.
//
// A name that goes into a text has each of them written out as "<U+202E>"
// (WithVisibleBidiControls), so that it is seen and rearranges nothing.
inline bool IsBidiControl(uint32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

inline std::string WithVisibleBidiControls(std::string_view name) {
  std::string shown;
  for (size_t i = 0; i < name.size(); ++i) {
    auto byte = [&](size_t at) -> uint32_t {
      return at < name.size() ? static_cast<unsigned char>(name[at]) : 0;
    };
    auto continues = [&](size_t at) { return (byte(at) & 0xC0) == 0x80; };
    // Every control is a character of two or three bytes in UTF-8.
    uint32_t c = 0;
    size_t length = 0;
    if ((byte(i) & 0xE0) == 0xC0 && continues(i + 1)) {
      c = ((byte(i) & 0x1F) << 6) | (byte(i + 1) & 0x3F);
      length = 2;
    } else if ((byte(i) & 0xF0) == 0xE0 && continues(i + 1) && continues(i + 2)) {
      c = ((byte(i) & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
      length = 3;
    }
    if (length == 0 || !IsBidiControl(c)) {
      shown += name[i];
      continue;
    }
    shown += "<U+" + HexNumber(c, 4) + ">";
    i += length - 1;
  }
  return shown;
}
