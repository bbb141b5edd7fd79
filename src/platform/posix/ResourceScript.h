#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Reads the STRINGTABLE blocks of a Windows resource script (.rc) and
// ignores everything else in it.
//
// Entries are `id [,] "text"`, with decimal or 0x ids up to 65535 and one or
// more adjacent string literals. Literals take the resource compiler's
// escapes: \\ \" \n \t \r \a \b \f \v, octal \ooo, hex \xhh, and "" for a
// double quote. Comments and preprocessor lines are skipped.
//
// On success fills `entries` (id to text) and returns true; otherwise returns
// false with `error` saying what and on which line.
bool ParseStringTables(std::string_view script, std::map<uint32_t, std::string>* entries,
                       std::string* error);
