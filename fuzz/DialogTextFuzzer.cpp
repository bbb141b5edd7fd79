// Fuzzes the shaping of box texts. Whatever the bytes: the valid text is
// well-formed UTF-8 and stays the same when made valid again; the standard
// error line holds no control character and no line break but its last;
// kdialog's rich text unescapes to the text; the places to break
// add nothing but zero-width spaces, the wrapping nothing but line breaks in
// place of blanks, and
// no wrapped line is wider than asked (a line that is a single character
// aside).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <string>

#include "platform/linux/text/DialogText.h"
#include "platform/linux/text/ErrorLine.h"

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

// What kdialog shows for `rich`'s escapes.
std::string Unescaped(const std::string& rich) {
  std::string text;
  for (size_t i = 0; i < rich.size(); ++i) {
    bool matched = false;
    for (auto [escape, c] : {std::pair<const char*, char>{"&lt;", '<'},
                             {"&gt;", '>'},
                             {"&amp;", '&'},
                             {"&quot;", '"'},
                             {"\\\\", '\\'}}) {
      if (rich.compare(i, strlen(escape), escape) == 0) {
        text += c;
        i += strlen(escape) - 1;
        matched = true;
        break;
      }
    }
    if (!matched) {
      if (rich[i] == '&' || rich[i] == '\\') return "<unescaped " + std::string(1, rich[i]) + ">";
      text += rich[i];
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string valid = ValidUtf8(text);
  if (ValidUtf8(valid) != valid) abort();

  std::string line = ErrorLine(text, text);
  if (line.back() != '\n') abort();
  line.pop_back();
  for (unsigned char c : line)
    if (c < 0x20 || c == 0x7F) abort();

  // kdialog's rich text says exactly the text: no markup of its own inside
  // the frame, and taking the escapes back gives the text.
  const std::string open = "<qt><p style=\"white-space:pre-wrap\">", close = "</p></qt>";
  std::string rich = KdialogRichText(text);
  if (rich.compare(0, open.size(), open) != 0 || rich.size() < open.size() + close.size() ||
      rich.compare(rich.size() - close.size(), close.size(), close) != 0)
    abort();
  std::string inner = rich.substr(open.size(), rich.size() - open.size() - close.size());
  if (inner.find_first_of("<>\"") != std::string::npos) abort();
  if (Unescaped(inner) != text) abort();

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
