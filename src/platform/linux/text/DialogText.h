#pragma once

// Shaping a box's text for the dialog tools of Linux desktops: tools that
// refuse text that is not UTF-8, labels that wrap only at word boundaries, a
// tool that does not wrap at all, and one that reads markup. Pure functions
// of the text, so the fuzzer reaches every one.

#include <cstddef>
#include <string>
#include <string_view>

// `text` as well-formed UTF-8: each byte that is not part of a well-formed
// character (a Latin-1 folder name, say) becomes U+FFFD.
std::string ValidUtf8(std::string_view text);

// Well-formed UTF-8 `text` with a zero-width space wherever a run of
// `columns` columns follows with no place to break: no blank, folder
// separator or hyphen to break after, and no wide East Asian character,
// which a label breaks beside as it breaks at a blank. A label that wraps at
// word boundaries can then wrap a run too long for any box. Nothing else is
// added, and nothing inside a shorter run (a name or a word, quotes and
// all), as a player who copies the text copies it too.
std::string WithBreakOpportunities(std::string_view text, size_t columns);

// Well-formed UTF-8 `text` cut into lines of at most `columns` columns (a
// wide East Asian character takes two): at a blank where there is one, else
// after a folder separator, else anywhere. Its own line breaks are kept.
std::string Wrapped(std::string_view text, size_t columns);

// `text` as kdialog's rich text that says exactly the text. Qt takes a text
// with a tag in it for rich text, and kdialog reads backslash escapes: so
// markup characters are escaped, blanks and line breaks kept as they are
// (white-space:pre-wrap) and backslashes doubled.
std::string KdialogRichText(std::string_view text);
