#pragma once

#include <string>
#include <vector>

// The lines of `text`, split at each "\n", which none of them keeps; a
// final "\n" ends the last line and starts no other.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}
