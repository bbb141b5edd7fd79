#pragma once

#include <string>

// `text` with its ASCII capitals made small and every other byte kept: the
// case that DLL names and folder names ignore, never a language's rule.
inline std::string AsciiLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}
