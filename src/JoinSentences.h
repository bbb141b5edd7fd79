#pragma once

#include <string>

// `first` and `second`, two sentences of one text, with the blank that
// separates them, or none after a full-width stop (。！？), which already
// holds the space that Chinese and Japanese leave between sentences: an
// ASCII blank after one reads as a gap.
inline std::string JoinSentences(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  for (const char* stop : {"\xe3\x80\x82", "\xef\xbc\x81", "\xef\xbc\x9f"}) {
    const std::string ending(stop);
    if (first.size() >= ending.size() &&
        first.compare(first.size() - ending.size(), ending.size(), ending) == 0)
      return first + second;
  }
  return first + " " + second;
}
