#pragma once

#include <string>

#include "platform/Platform.h"

// The longest description that a failure shows, in bytes; a longer one is
// cut there, at a character's start, and ends with "…".
constexpr size_t kLongestDescription = 4096;

// The system's description of error `code` in `language` (0: the player's;
// the player's too where the system has none in `language`), with its
// inserts filled (%1 with `subject`, any other with nothing) and without the
// line break that ends it; "error <code>" when the system has none.
std::string DescribeSystemError(DWORD code, const std::string& subject, DWORD language = 0);

// `description` with how support staff name error `code` after it:
// "(error <code>)" for a system error number, as a sentence of its own. A
// code with the application bit is not one of those but the platform
// layer's own error, whose description already ends with its name, so it
// gets nothing.
std::string WithErrorCode(const std::string& description, DWORD code);
