#pragma once

// What is wrong with a program file that could not be started, in the
// Linux layer's own sentences: the words come from the translations, the
// facts from process/, which says nothing in words.

#include <string>

#include "platform/Platform.h"
#include "platform/linux/text/Translations.h"

// What the system's error code alone does not say about a program that
// exists but could not be started, read from the file itself: the missing
// interpreter of a script (or its Windows line endings), the missing loader of
// a program, the machine it was built for, a missing execute permission, a
// file system mounted without exec, a folder in the program's place.
//
// `code` is the Win32 code the start failed with; `file` is the program file
// that it tried (see ProgramFile), and `named` says whether the sentences
// name it (a file found on PATH) or call it "the file" (the command names it
// already). Returns one or more sentences in `words`, or "" when the file is
// really missing or there is nothing to add.
std::string ExplainStartFailure(DWORD code, const std::string& file, bool named,
                                const Translation& words);
