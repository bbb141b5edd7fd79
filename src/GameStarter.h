#pragma once

#include <string>

#include "platform/Platform.h"
#include "settings/LaunchSettings.h"

// Checks that the launch texts are present and starts the game.
class GameStarter {
 public:
  // Takes its own copy of `settings`, which should have been loaded.
  explicit GameStarter(const LaunchSettings& settings);

  // Raises LaunchError naming the first missing text (error title, then game
  // command) and starts nothing; the same when the command names the
  // launcher's own file. Otherwise starts the game with the game command as
  // its whole command line, in this process's folder and environment, and
  // returns without waiting for it. A game that asks to be run as
  // administrator is started through the platform's StartElevated, which
  // asks the player's consent. Raises LaunchError when the game cannot be
  // started, the player's "no" included.
  void CheckAndStart() const;

 private:
  void VerifyStrings() const;
  [[noreturn]] static void RaiseStringNotFound(std::string name);
  [[noreturn]] void RaiseStartFailure(DWORD code) const;
  [[noreturn]] void RaiseStartsItself(const std::string& own) const;

  // The words a failure is told in: the player's language for the box, or
  // English for the log.
  struct Wording {
    UINT id_offset;  // added to a sentence's id: 0, or IDS_LOG_SENTENCES
    DWORD language;  // for the system's descriptions: 0 for the player's
  };
  static const Wording kPlayerWords;
  static const Wording kLogWords;

  // The start of every failure to start: the command and the folder.
  std::string CouldNotStart(const Wording& words) const;
  // The text of a failure to start with `code`, in `words`: the system's
  // text and the code, then what the player can do where the platform has
  // a sentence for it.
  std::string StartFailure(DWORD code, const Wording& words) const;
  // The text of a command that names the launcher at `own`, in `words`.
  std::string StartsItself(const std::string& own, const Wording& words) const;
  // Returns ERROR_SUCCESS once the game is started, or the system's code for
  // the failure.
  DWORD StartGame() const;
  // Starts the game that asks to be run as administrator through the
  // platform's StartElevated, and hands it to a watcher where a process
  // handle comes back. Whether it started: false when it could not be, or
  // the player said no.
  bool StartElevatedGame() const;
  // Whether the game command's program is the launcher's own file (one
  // renamed to the game's name): it would start itself again and again.
  // Only a program named like the launcher (up to case and ".exe") is
  // looked at, and then by the file's identity. Its path in `*own` when it
  // is.
  bool NamesTheLauncherItself(std::string* own) const;
  // Whether a start that failed with `code` may have been hidden by a
  // folder of the program's name.
  static bool IsRetryable(DWORD code);
  // The command's program with ".exe" added, when it names a folder and has
  // no extension; "" otherwise.
  std::string ProgramWithExeExtension() const;

  LaunchSettings settings_;
};
