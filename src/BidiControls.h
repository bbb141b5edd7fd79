#pragma once

#include <string>
#include <string_view>

// Unicode's bidirectional controls (U+061C, U+200E, U+200F, U+202A to
// U+202E, U+2066 to U+2069) reorder the text that follows them: one in a
// folder's name could show the rest of a message backwards. A name that
// goes into a text has each of them written out as "<U+202E>", so that it
// is seen and rearranges nothing.
inline std::string WithVisibleBidiControls(std::string_view name) {
  std::string shown;
  for (size_t i = 0; i < name.size(); ++i) {
    auto byte = [&](size_t at) {
      return at < name.size() ? static_cast<unsigned char>(name[at]) : 0;
    };
    const char* control = nullptr;
    if (byte(i) == 0xD8 && byte(i + 1) == 0x9C) {
      control = "<U+061C>";
    } else if (byte(i) == 0xE2 && byte(i + 1) == 0x80 &&
               (byte(i + 2) == 0x8E || byte(i + 2) == 0x8F ||
                (byte(i + 2) >= 0xAA && byte(i + 2) <= 0xAE))) {
      static const char* const kNames[] = {"<U+200E>", "<U+200F>", "<U+202A>", "<U+202B>",
                                           "<U+202C>", "<U+202D>", "<U+202E>"};
      control = kNames[byte(i + 2) <= 0x8F ? byte(i + 2) - 0x8E : byte(i + 2) - 0xAA + 2];
    } else if (byte(i) == 0xE2 && byte(i + 1) == 0x81 && byte(i + 2) >= 0xA6 &&
               byte(i + 2) <= 0xA9) {
      static const char* const kNames[] = {"<U+2066>", "<U+2067>", "<U+2068>", "<U+2069>"};
      control = kNames[byte(i + 2) - 0xA6];
    }
    if (control == nullptr) {
      shown += name[i];
      continue;
    }
    shown += control;
    i += byte(i) == 0xD8 ? 1 : 2;
  }
  return shown;
}
