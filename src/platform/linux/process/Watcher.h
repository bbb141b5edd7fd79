#pragma once

// Starting the game under a watcher: a small process of ours that starts the
// game, tells the launcher whether the start worked, and stays a short while
// to see whether the game ends as it starts, which on Linux is how most
// games that cannot run fail (a missing library, a script whose command is
// missing, an older processor), long after the launcher could have said so.

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/linux/process/Spawn.h"

// A game that ended within the window, as the watcher saw it.
struct GameStatus {
  std::string file;  // the program file that was started
  int status;        // its wait status
  // The libraries that its loader reports missing.
  std::vector<std::string> missing_libraries;
  // The symbol versions that it needs and the system's libraries lack, as
  // the loader reports them: the library's name and the version
  // ("libc.so.6", "GLIBC_2.34").
  std::vector<std::pair<std::string, std::string>> missing_versions;
  // The loader's own lines on what it did not find, as it wrote them, for
  // the support log.
  std::string loader_words;
  // The folder the game started in, as it was then ("" where it could not
  // be told): it may be gone by the time the game ends.
  std::string folder;
  // The window that it ended within, in seconds.
  int window_seconds = kEarlyEndWindowSeconds;
};

// What glibc's loader says of a program that it could not start.
struct LoaderReport {
  std::vector<std::string> libraries;                         // not found
  std::vector<std::pair<std::string, std::string>> versions;  // library, version
  std::string words;  // its lines that say so, each ended by a line break
};

// What the watcher calls, in its own process, with what it saw of a game
// that ended within the window.
typedef void (*OnEarlyEnd)(const GameStatus& status);

// Starts `program` with `arguments` and `options` through a watcher, whose
// child the game then is, and returns as soon as the game runs or could not
// be started: 0 with the game's id in `*pid`, or the errno of the failure.
// Never waits for the game. The watcher stays until the game ends or the
// window (`window_seconds`, the launcher's own unless a test sets another)
// closes; when the game ends within it, not with exit status 0, `report` is
// called there, and the watcher ends with the game's exit status (128 + the
// signal for a signal). When no watcher can be started, or the watcher could not start the
// game for want of a process (the limit of processes reached), the game is
// started directly, unwatched.
int SpawnWatched(pid_t* pid, const std::string& program, const std::vector<std::string>& arguments,
                 const SpawnOptions& options, OnEarlyEnd report,
                 int window_seconds = kEarlyEndWindowSeconds);

// The libraries and symbol versions that glibc's loader cannot find for
// the ELF program `file`, asked of the system's loader itself, started with
// the program as its argument and LD_TRACE_LOADED_OBJECTS (so it lists them
// and runs none of the program's code), in the game's environment
// (`options`). Only a loader of the system's library folders named as
// glibc's is asked: a program that names another (one of the game's own) is
// never run again. Empty then, and for a script. Bounded in time and output.
LoaderReport AskTheLoader(const std::string& file, const SpawnOptions& options);
