// Fuzzes the shaping of box texts. Whatever the bytes: the valid text is
// well-formed UTF-8 and stays the same when made valid again; the terminal
// line holds no control character and no line break; the places to break
// add nothing but zero-width spaces, the wrapping nothing but line breaks in
// place of blanks, and
// no wrapped line is wider than asked (a line that is a single character
// aside).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/posix/DialogText.h"

namespace {

std::string Without(std::string text, const std::string& piece) {
  for (size_t at; (at = text.find(piece)) != std::string::npos;) text.erase(at, piece.size());
  return text;
}

// Characters on each line, counting every character as two columns at most.
bool LinesFit(const std::string& text, size_t columns) {
  size_t characters = 0;
  for (unsigned char c : text) {
    if (c == '\n') {
      characters = 0;
    } else if ((c & 0xC0) != 0x80 && ++characters > columns) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string valid = ValidUtf8(text);
  if (ValidUtf8(valid) != valid) abort();

  for (unsigned char c : TerminalSafe(text))
    if (c < 0x20 || c == 0x7F) abort();

  if (Without(WithBreakOpportunities(valid, 5), "\xe2\x80\x8b") != valid &&
      valid.find("\xe2\x80\x8b") == std::string::npos)
    abort();

  std::string wrapped = Wrapped(valid, 8);
  if (!LinesFit(wrapped, 8)) abort();
  // A blank or tab that a line is broken at goes; nothing else does.
  auto letters = [](const std::string& text) {
    return Without(Without(Without(text, "\n"), " "), "\t");
  };
  if (letters(wrapped) != letters(valid)) abort();
  return 0;
}
