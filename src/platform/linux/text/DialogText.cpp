// Shaping a box's text for the dialog tools.

#include "platform/linux/text/DialogText.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/linux/text/Utf8.h"

namespace {

const char kZeroWidthSpace[] = "\xe2\x80\x8b";  // U+200B

// The wide East Asian characters: Chinese, Japanese and Korean script and
// punctuation, fullwidth forms, emoji.
bool IsWide(std::string_view character) {
  uint32_t c = Utf8CodePoint(character);
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) ||
         (c >= 0x20000 && c <= 0x3FFFD);
}

// Two columns for a wide character, one for the rest.
size_t Columns(std::string_view character) { return IsWide(character) ? 2 : 1; }

bool IsBlank(std::string_view character) { return character == " " || character == "\t"; }

bool BreaksAfter(std::string_view character) {
  return IsBlank(character) || character == "/" || character == "\\" || character == "-";
}

// Where to end the line of the characters from `at`, of which `fit` fit:
// at the last blank within reach, which is dropped; else after the last
// folder separator; else after all that fit. Returns how many characters the
// line holds and how many it uses up.
std::pair<size_t, size_t> LineBreak(const std::vector<std::string_view>& line, size_t at,
                                    size_t fit) {
  for (size_t i = fit; i > 0; --i)
    if (at + i < line.size() && IsBlank(line[at + i])) return {i, i + 1};
  for (size_t i = fit; i > 1; --i)
    if (BreaksAfter(line[at + i - 1])) return {i, i};
  return {fit, fit};
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  for (std::string_view character : Utf8Characters(text))
    valid.append(IsIllFormed(character) ? kReplacementCharacter : character);
  return valid;
}

std::string WithBreakOpportunities(std::string_view text, size_t columns) {
  std::string shaped;
  // The columns since the last place where a tool may break the line.
  size_t unbroken = 0;
  for (std::string_view character : Utf8Characters(text)) {
    // GTK and Qt break a line between any two Chinese or Japanese letters
    // (and Korean syllables), so a wide character is a place to break on
    // either side: a sentence of them, which has no blanks, needs nothing
    // added, and a name between them stays whole.
    if (IsWide(character)) {
      shaped.append(character);
      unbroken = 0;
      continue;
    }
    if (unbroken + 1 > columns) {
      shaped += kZeroWidthSpace;
      unbroken = 0;
    }
    shaped.append(character);
    unbroken = BreaksAfter(character) || character == "\n" ? 0 : unbroken + 1;
  }
  return shaped;
}

std::string Wrapped(std::string_view text, size_t columns) {
  std::string wrapped;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::vector<std::string_view> line = Utf8Characters(text.substr(start, end - start));
    size_t at = 0;
    while (true) {
      // How many characters fit from `at`, at least one.
      size_t fit = 0, width = 0;
      while (at + fit < line.size() && width + Columns(line[at + fit]) <= columns)
        width += Columns(line[at + fit++]);
      if (at + fit == line.size()) break;
      if (fit == 0) fit = 1;
      auto [cut, next] = LineBreak(line, at, fit);
      for (size_t i = 0; i < cut; ++i) wrapped.append(line[at + i]);
      wrapped += '\n';
      at += next;
    }
    for (size_t i = at; i < line.size(); ++i) wrapped.append(line[i]);
    if (end == text.size()) break;
    wrapped += '\n';
    start = end + 1;
  }
  return wrapped;
}

std::string KdialogRichText(std::string_view text) {
  std::string rich = "<qt><p style=\"white-space:pre-wrap\">";
  for (char c : text) {
    switch (c) {
      case '<':
        rich += "&lt;";
        break;
      case '>':
        rich += "&gt;";
        break;
      case '&':
        rich += "&amp;";
        break;
      case '"':
        rich += "&quot;";
        break;
      case '\\':
        rich += "\\\\";
        break;
      default:
        rich += c;
    }
  }
  rich += "</p></qt>";
  return rich;
}
