#pragma once

#include <cstddef>
#include <string>

// `text` as it is when it has at most `most` bytes; else its first `most`
// bytes or fewer, cut at the start of a UTF-8 character so that none is
// left in halves, and "…" after them.
inline std::string CutText(const std::string& text, size_t most) {
  if (text.size() <= most) return text;
  size_t cut = most;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "\xe2\x80\xa6";
}
