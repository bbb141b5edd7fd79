#pragma once

// The UTF-8 rules that every text of the Linux layer follows: where a
// well-formed character ends, and which code point it is. One place, so
// that the string table's cut and the shaping of box texts agree on what a
// character is.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// U+FFFD, which stands for a byte that is not part of a well-formed character.
constexpr char kReplacementCharacter[] = "\xef\xbf\xbd";

// The length of the well-formed character at the start of `text`, or 0 when
// its first byte does not begin one (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF) or `text` is empty.
size_t Utf8CharacterLength(std::string_view text);

// The length of the character at the start of non-empty `text`; where no
// well-formed one starts there, of its maximal subpart: the longest start of
// a well-formed character that is there (a character cut short), else one
// byte. Each maximal subpart stands for one U+FFFD, as Unicode recommends.
size_t Utf8StepLength(std::string_view text);

// The code point of `character`, one well-formed character; a lone byte gives
// its own value.
uint32_t Utf8CodePoint(std::string_view character);

// The characters of `text`, each as its bytes (see Utf8StepLength): a
// well-formed character, or a maximal subpart of an ill-formed one.
std::vector<std::string_view> Utf8Characters(std::string_view text);

// Whether `character`, one of Utf8Characters(), is not a well-formed
// character but a maximal subpart of an ill-formed one.
inline bool IsIllFormed(std::string_view character) {
  return Utf8CharacterLength(character) != character.size();
}
