#include "platform/posix/DialogText.h"

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

const char kReplacement[] = "\xef\xbf\xbd";     // U+FFFD
const char kZeroWidthSpace[] = "\xe2\x80\x8b";  // U+200B

// The length of the well-formed character at the start of `text`, or 0 when
// its first byte does not begin one (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF).
size_t CharacterLength(std::string_view text) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  return length;
}

// The characters of `text`, each as its bytes; a byte that is not part of a
// well-formed character stands alone.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (size_t i = 0; i < text.size();) {
    size_t length = CharacterLength(text.substr(i));
    if (length == 0) length = 1;
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

// Whether `character`, one of Characters(), is a byte that is not UTF-8.
bool IsInvalid(std::string_view character) {
  return character.size() == 1 && static_cast<unsigned char>(character[0]) >= 0x80;
}

uint32_t CodePoint(std::string_view character) {
  auto byte = [&](size_t i) {
    return static_cast<uint32_t>(static_cast<unsigned char>(character[i]));
  };
  switch (character.size()) {
    case 2:
      return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3:
      return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    case 4:
      return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
             (byte(3) & 0x3F);
    default:
      return byte(0);
  }
}

// Two columns for the wide East Asian characters, one for the rest.
size_t Columns(std::string_view character) {
  uint32_t c = CodePoint(character);
  bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
              (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
              (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
              (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) ||
              (c >= 0x20000 && c <= 0x3FFFD);
  return wide ? 2 : 1;
}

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
  for (std::string_view character : Characters(text))
    valid.append(IsInvalid(character) ? kReplacement : character);
  return valid;
}

std::string TerminalSafe(std::string_view text) {
  std::string safe;
  for (std::string_view character : Characters(text)) {
    uint32_t c = IsInvalid(character) ? 0xFFFD : CodePoint(character);
    char escape[8];
    if (c == '\n') {
      safe += "\\n";
    } else if (c == '\r') {
      safe += "\\r";
    } else if (c == '\t') {
      safe += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      snprintf(escape, sizeof escape, "\\x%02x", c);
      safe += escape;
    } else if (c >= 0x80 && c <= 0x9F) {
      snprintf(escape, sizeof escape, "\\u%04x", c);
      safe += escape;
    } else {
      safe.append(IsInvalid(character) ? kReplacement : character);
    }
  }
  return safe;
}

std::string WithBreakOpportunities(std::string_view text, size_t run) {
  std::string shaped;
  size_t unbroken = 0;
  for (std::string_view character : Characters(text)) {
    if (unbroken == run) {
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
    std::vector<std::string_view> line = Characters(text.substr(start, end - start));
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
