#pragma once

#include <string>
#include <vector>

// The parts of `text` between each `separator`, which none of them keeps; a
// final separator ends the last part and starts no other.
inline std::vector<std::string> Parts(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The lines of `text`, split at each "\n".
inline std::vector<std::string> Lines(const std::string& text) { return Parts(text, '\n'); }
