#pragma once

// Command lines in the Windows form: one string that a started program
// splits into its arguments, here split for it.

#include <string>
#include <string_view>
#include <vector>

// Splits `command_line` into the program to run and its arguments. The
// program is the first token by CreateProcess's rule: after leading blanks, a
// double quote runs to the next double quote, otherwise the token ends at the
// first blank or tab. The rest is split by the Microsoft C runtime's rules:
// blanks and tabs separate, double quotes group, backslashes escape only
// before a double quote, and "" inside quotes is a literal double quote.
// The first element is the program token without its quotes.
std::vector<std::string> SplitCommandLine(std::string_view command_line);
