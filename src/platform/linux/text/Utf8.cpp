// The UTF-8 character rules.

#include "platform/linux/text/Utf8.h"

namespace {

// For the character that `lead` begins: its length, and the range of its
// second byte (RFC 3629: no overlong forms, no surrogates, nothing above
// U+10FFFF). 0 for a byte that begins none.
size_t Expected(unsigned char lead, unsigned char* low, unsigned char* high) {
  *low = 0x80;
  *high = 0xBF;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (lead == 0xE0) *low = 0xA0;
    if (lead == 0xED) *high = 0x9F;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (lead == 0xF0) *low = 0x90;
    if (lead == 0xF4) *high = 0x8F;
    return 4;
  }
  return 0;
}

// How many bytes from the start of `text` begin a well-formed character.
size_t WellFormedStart(std::string_view text, size_t* expected) {
  unsigned char low, high;
  *expected = text.empty() ? 0 : Expected(static_cast<unsigned char>(text[0]), &low, &high);
  if (*expected == 0) return 0;
  size_t length = 1;
  while (length < *expected && length < text.size()) {
    unsigned char byte = static_cast<unsigned char>(text[length]);
    bool fits = length == 1 ? byte >= low && byte <= high : (byte & 0xC0) == 0x80;
    if (!fits) break;
    ++length;
  }
  return length;
}

}  // namespace

size_t Utf8CharacterLength(std::string_view text) {
  size_t expected = 0;
  size_t length = WellFormedStart(text, &expected);
  return length == expected ? length : 0;
}

size_t Utf8StepLength(std::string_view text) {
  size_t expected = 0;
  size_t length = WellFormedStart(text, &expected);
  return length == 0 ? 1 : length;
}

uint32_t Utf8CodePoint(std::string_view character) {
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

std::vector<std::string_view> Utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (size_t i = 0; i < text.size();) {
    size_t length = Utf8StepLength(text.substr(i));
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}
