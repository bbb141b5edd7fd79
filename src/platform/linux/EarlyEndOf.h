#pragma once

// What a Linux game's early end means, in the terms that both systems'
// watchers tell (EarlyEnd, Platform.h): its signals, what glibc's loader
// reported missing, and what a script's end says of the game it starts.

#include "platform/Platform.h"
#include "platform/linux/process/Watcher.h"

// Puts `status` into `*end`: how the game ended ("exit status 127",
// "SIGSEGV"); the reason, with the libraries or the symbol version that it
// names; and a box for an end that deserves one (a missing command or
// library, a library version, a program that may not be run, a script with
// Windows line endings, a crash as it starts). Any other end gets a line
// alone. Returns false for exit status 0, which is no failure.
bool EarlyEndOf(const GameStatus& status, EarlyEnd* end);

// The watcher's report (OnEarlyEnd): tells of a game that ended as it
// started, through TellEarlyEnd with the program's module.
void ReportEarlyEnd(const GameStatus& status);
