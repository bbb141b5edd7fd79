#pragma once

// A studio's game as its game file gives it, checked, with every default
// worked out: what the launcher and the packages are made from.

#include <string>
#include <vector>

// What one system ships: the command that starts the game and where the
// game's files are.
struct GameSystem {
  std::string command;  // "" when the game does not ship on this system
  std::string program;  // the program the command starts, as the launcher finds it
  std::string folder;   // absolute; "" for the launcher alone
};

struct Game {
  std::string file;  // the game file, absolute
  std::string name, id, package, launcher;
  std::string version;         // 1.2.0.7-beta.2: the numbers, the build, the pre-release
  std::string deb_version;     // 1.2.0.7~beta.2, which sorts before the release
  std::string version_dotted;  // 1.2.0.7, four numbers
  std::string version_commas;  // 1,2,0,7, as a version block takes them
  std::string released;        // YYYY-MM-DD, or ""
  std::string publisher, maintainer, homepage, support, summary, description;
  std::string license, license_file, copyright, icon;
  unsigned icon_size = 0;  // the icon's width and height, in pixels
  std::vector<std::string> categories;
  std::string install_folder;
  GameSystem windows, linux;
  std::string sign_pkcs12, sign_password_file, sign_password_variable;
  bool sign_required = false;
  std::vector<std::string> defaults;  // the keys that the file leaves to their defaults
};
