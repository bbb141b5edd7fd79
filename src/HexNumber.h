#pragma once

#include <string>

// `value` in upper-case hexadecimal, at least `digits` digits long, without
// a prefix. By hand, since on Windows a printf-style call brings in a
// formatter larger than the rest of the launcher.
inline std::string HexNumber(unsigned long long value, int digits = 1) {
  std::string text;
  while (value != 0 || static_cast<int>(text.size()) < digits) {
    text.insert(text.begin(), "0123456789ABCDEF"[value & 0xF]);
    value >>= 4;
  }
  return text;
}
