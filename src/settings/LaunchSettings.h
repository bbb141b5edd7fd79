#pragma once

#include <string>

#include <StringIds.h>

#include "platform/Platform.h"

// The launch configuration: the module whose string table holds it, the
// command line that starts the game and the caption for error boxes.
// A plain value: copies hold equal, independent texts.
class LaunchSettings {
 public:
  // String ids of the two texts in the module's string table.
  static constexpr UINT kGameCommandId = IDS_GAME_COMMAND;
  static constexpr UINT kErrorTitleId = IDS_ERROR_TITLE;

  // Stores `instance` (borrowed, never released); both texts start empty.
  explicit LaunchSettings(HINSTANCE instance);

  // Replaces the game command and then the error title with the module's
  // strings. A missing string is stored as an empty text; nothing is checked.
  void Load();

  HINSTANCE GetInstance() const;
  std::string GetGameCommand() const;
  std::string GetErrorTitle() const;

 private:
  HINSTANCE instance_;
  std::string game_command_;
  std::string error_title_;
};
