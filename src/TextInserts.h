#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Two rules fill a text's inserts, as two kinds of text need.
//
// The launcher's own sentences (the string table's, in every language) have
// at most three inserts, and a missing one must not be read past: `text`
// with each %1 to %9 replaced by the insert of that number, of the `count`
// at `inserts` ("" past the last one), in one pass: an insert that holds
// "%2" is not read again. Any other % stays as it is.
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

// The system's descriptions follow Windows' FormatMessage, which the Linux
// layer's FormatMessageA and the tests' fake of it both copy: each %1 to %99
// is replaced by that argument of the array at `inserts`, in one pass; "%0"
// ends the text there; any other % stays as it is. The caller gives an
// argument for every number the text may name.
inline std::string WithFormatMessageInserts(std::string_view text, const char* const* inserts) {
  std::string filled;
  auto digit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%' || !digit(i + 1)) {
      filled += text[i];
      continue;
    }
    size_t number = static_cast<size_t>(text[++i] - '0');
    if (digit(i + 1)) number = number * 10 + static_cast<size_t>(text[++i] - '0');
    if (number == 0) break;
    filled += inserts[number - 1];
  }
  return filled;
}
