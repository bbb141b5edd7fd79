#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "settings/LaunchSettings.h"

// How long the Windows watcher stays after the game has started, in seconds:
// a DLL that is missing or an instruction that is not there fails in
// milliseconds, and a slow disk's first start still fits.
constexpr DWORD kEarlyEndWindowSeconds = 10;

// What the Windows watcher learnt of a game that ended within its window.
struct GameExit {
  DWORD code = 0;  // the game's exit code
  // The DLLs that the game, or a DLL of its own folder, imports and that the
  // loader cannot find, as the importer names them.
  std::vector<std::string> missing_dlls;
  // A DLL of the game's that is built for another machine than the game,
  // with both machines ("32-bit x86").
  std::string foreign_dll;
  std::string foreign_machine;
  std::string game_machine;
  // A DLL that lacks a function that the game imports from it.
  std::string outdated_dll;
  bool game_is_64_bit = true;
  // Whether the system shows a box of its own for a program that it cannot
  // load: Windows does, unless the error mode turns such boxes off; Wine
  // and Proton do not.
  bool system_shows_loader_boxes = false;
  // The folder that the game was started from, for the support log.
  std::string folder;
};

// Tells the player of a Windows game that ended as it started, as the
// Linux watcher tells of a Linux game: in the launcher's sentences, in the
// player's language for the box and in English for the log line.
class EarlyEndReport {
 public:
  explicit EarlyEndReport(const LaunchSettings& settings);

  // Passes the English line to OutputDebugStringA and the support log, and
  // shows the box under the error title where the end deserves one (a
  // missing DLL, a DLL for another machine or too old, a processor that
  // lacks an instruction, a crash) and the system has not told the player as
  // much already. Any other end gets the line alone; exit code 0, nothing.
  void Tell(const GameExit& exit) const;

  // The text for `exit`, with `sentences` added to each sentence's id (0 for
  // the player's language, IDS_LOG_SENTENCES for the log's English); "" for
  // exit code 0. Sets `*box` when the text is for a box.
  std::string Describe(const GameExit& exit, UINT sentences, bool* box) const;

 private:
  LaunchSettings settings_;
};

// The name of a status with which a game that cannot run ends
// ("STATUS_ACCESS_VIOLATION"), or nullptr for any other code.
const char* EarlyEndStatusName(DWORD code);

// Whether exit code `code` is the loader's: the game's program could not be
// loaded (a DLL missing, built for another machine, or too old).
bool IsLoaderFailure(DWORD code);

// The runtime that players install and that DLL `name` belongs to, by its
// product name ("Microsoft Visual C++ Redistributable (x64)", the
// architecture from `x64`); "" for a DLL of no such runtime.
std::string RuntimeOfDll(const std::string& name, bool x64);
