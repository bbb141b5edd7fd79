#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// `text` with each %1 to %9 replaced by the insert of that number, of the
// `count` at `inserts` ("" past the last one), in one pass: an insert that
// holds "%2" is not read again. Any other % stays as it is.
inline std::string WithInserts(std::string_view text, const std::string* inserts, size_t count) {
  std::string filled;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      size_t number = static_cast<size_t>(text[i + 1] - '1');
      if (number < count) filled += inserts[number];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}
