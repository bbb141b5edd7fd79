#pragma once

#include <cstddef>
#include <string_view>

// Blanks and tabs separate the parts of a Windows command line.
inline bool IsCommandLineBlank(char c) { return c == ' ' || c == '\t'; }

// The program that a Windows command line starts, by CreateProcess's rule:
// after leading blanks and tabs, a double quote runs to the next double quote
// (or the end), otherwise the program ends at the first blank or tab. Returns
// it without its quotes. `rest`, when given, receives the offset at which the
// arguments begin.
inline std::string_view CommandLineProgram(std::string_view command_line, size_t* rest = nullptr) {
  size_t i = 0;
  while (i < command_line.size() && IsCommandLineBlank(command_line[i])) ++i;
  size_t start = i;
  size_t end;
  if (i < command_line.size() && command_line[i] == '"') {
    start = ++i;
    while (i < command_line.size() && command_line[i] != '"') ++i;
    end = i;
    if (i < command_line.size()) ++i;  // the closing quote
  } else {
    while (i < command_line.size() && !IsCommandLineBlank(command_line[i])) ++i;
    end = i;
  }
  if (rest != nullptr) *rest = i;
  return command_line.substr(start, end - start);
}
