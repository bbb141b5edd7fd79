#pragma once

// Shaping a box's text for the places it is shown on POSIX desktops: dialog
// tools that refuse text that is not UTF-8, labels that wrap only at word
// boundaries, a tool that does not wrap at all, and a terminal that takes
// control characters as commands.

#include <cstddef>
#include <string>
#include <string_view>

// `text` as well-formed UTF-8: each byte that is not part of a well-formed
// character (a Latin-1 folder name, say) becomes U+FFFD.
std::string ValidUtf8(std::string_view text);

// `text` as well-formed UTF-8 that cannot drive a terminal: control
// characters (C0, DEL and C1) are written as escapes, \n, \r and \t as such
// and the rest as \xHH (C1 as \u00HH), so it stays on one line.
std::string TerminalSafe(std::string_view text);

// Well-formed UTF-8 `text` with a zero-width space wherever `run` characters
// follow each other with no blank, folder separator or hyphen to break after,
// so that a label that wraps at word boundaries can wrap a long path too.
std::string WithBreakOpportunities(std::string_view text, size_t run);

// Well-formed UTF-8 `text` cut into lines of at most `columns` columns (a
// wide East Asian character takes two): at a blank where there is one, else
// after a folder separator, else anywhere. Its own line breaks are kept.
std::string Wrapped(std::string_view text, size_t columns);
