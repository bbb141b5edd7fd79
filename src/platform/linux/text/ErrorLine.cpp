// The standard-error line of a box.

#include "platform/linux/text/ErrorLine.h"

#include <cstdint>
#include <cstdio>

#include "BidiControls.h"
#include "platform/linux/text/Utf8.h"

namespace {

// `text` with its control characters escaped, as ErrorLine says.
std::string TerminalSafe(std::string_view text) {
  std::string safe;
  for (std::string_view character : Utf8Characters(text)) {
    // Each maximal ill-formed subpart counts as one U+FFFD, so a character cut short gives one
    // replacement, not one per byte.
    uint32_t c = IsIllFormed(character) ? 0xFFFD : Utf8CodePoint(character);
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
    } else if ((c >= 0x80 && c <= 0x9F) || IsBidiControl(c)) {
      snprintf(escape, sizeof escape, "\\u%04x", c);
      safe += escape;
    } else {
      safe.append(IsIllFormed(character) ? kReplacementCharacter : character);
    }
  }
  return safe;
}

}  // namespace

std::string ErrorLine(std::string_view text, std::string_view caption) {
  std::string line(caption);
  if (!line.empty()) line += ": ";
  line += text;
  // Escaping after the join covers the caption too. The final "\n" is added afterwards, so it
  // stays the only real line break.
  return TerminalSafe(line) + "\n";
}
