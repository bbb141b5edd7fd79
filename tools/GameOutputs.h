#pragma once

// Everything a build makes from the game file: the launcher's texts and
// Windows resources, the Linux menus' and the .deb's files, the installer's
// definitions, the signing script, and the values the build's CMake takes
// (game.cmake). Every value goes through the escaper of its format
// (Escape.h). Files are written only when their content changes, so that a
// new version rebuilds the resources alone.

#include <string>

#include "Game.h"

// What the build tells the tool of itself.
struct BuildFacts {
  std::string system = "linux";       // linux or windows: the launcher being built
  std::string layout = "folder";      // folder (the game's folder) or system (the .deb)
  std::string arch = "x64";           // Windows: x64 or x86
  std::string source;                 // the launcher's sources
  std::string binary;                 // the build folder
  std::string prefix = "/usr/local";  // where the system layout installs
  std::string launcher_version;       // the launcher's own, 1.0.0.2
  // Folders given on the command line, which stand in for the game file's:
  // each system's, and one for both.
  std::string windows_folder, linux_folder, both_folder;
  // Signing given on the command line, which stands in for the game file's.
  std::string sign_pkcs12, sign_password_file;
  bool require_signing = false;
  std::string osslsigncode = "osslsigncode";
  long long commit_time = 0;  // the launcher's last commit, the date of last resort
};

// The one date of a build's packages: every date they record.
struct BuildDate {
  long long epoch = 0;  // seconds since 1970, UTC
  std::string source;   // where it was taken from, for the dry run
};

// SOURCE_DATE_EPOCH from the environment when it is given, else the game
// file's "released" (midnight UTC), else the launcher's last commit.
BuildDate DateOf(const Game& game, long long commit_time);

// The date as YYYY-MM-DD, UTC.
std::string IsoDate(long long epoch);

// The game file's folders with the command line's standing in, each
// checked to be a folder: every system's, or only the one being built.
// False with `error` when one is not.
bool ApplyFolders(const BuildFacts& facts, bool every_system, Game* game, std::string* error);

// Whether the package of `system` ("windows" or "linux") that holds
// `folder` (the launcher's folder in it) holds a program of that system
// where `command` names it, found as the launcher finds it. "" when it
// does; else why not, and what to do.
std::string PackageFault(const std::string& system, const std::string& folder,
                         const std::string& command);

// Writes every file of the build named in the header. False with `error`
// when one cannot be written.
bool WriteOutputs(const Game& game, const BuildFacts& facts, std::string* error);

// What scripts/package.sh --dry-run prints: every value worked out (the
// defaults marked), the date and where it came from, the safe folder's
// name, and each package's name, version, game folder and the launcher's
// texts. Checks what a package run would otherwise find late: each
// system's folder holds the program its command names. Sets `plan` to
// what the dry run's CMake goes on with (the systems, the signing), as a
// CMake script. False with `error` set for a fault.
bool PrintPlan(const Game& game, const BuildFacts& facts, const std::string& machine,
               const std::string& deb_arch, std::string* plan, std::string* error);
