#pragma once

// Every failure sentence of the Linux layer, in one place: what is wrong
// with a program file that could not be started, and what a game that ended
// as it started is told with. The words come from the translations; the
// facts from process/, which says nothing in words.

#include <string>

#include "platform/Platform.h"
#include "platform/linux/process/Watcher.h"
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

// What a player is told of a game that ended within the window, in `words`.
// Sets `*box` when the end is one that a box must show (a missing command or
// library, a library version, a program that may not be run, a script with
// Windows line endings, a crash as it starts); otherwise the text is for
// standard error only, or "" for an end that is not worth a word (exit
// status 0).
std::string DescribeEarlyEnd(const EarlyEnd& end, const Translation& words, bool* box);

// Tells of a game that ended as it started, in the watcher: in English on
// standard error, and for an end that a box must show, in the player's
// language in the launcher's error box, under its title.
void ReportEarlyEnd(const EarlyEnd& end);
