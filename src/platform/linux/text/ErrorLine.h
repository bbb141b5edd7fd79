#pragma once

// The line on standard error that goes with every box: where a desktop
// session's journal keeps the failure when no box can be seen.

#include <string>
#include <string_view>

// "caption: text", or the text alone under an empty caption, as one line of
// well-formed UTF-8 that ends with a line break and cannot drive a terminal:
// control characters (C0, DEL and C1, from a folder's name, say) are written
// as escapes, \n, \r and \t as such and the rest as \xHH (C1 and the
// bidirectional controls as \uHHHH), and bytes that are not UTF-8 as U+FFFD.
std::string ErrorLine(std::string_view text, std::string_view caption);
