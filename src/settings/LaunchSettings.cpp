#include "settings/LaunchSettings.h"

#include "settings/StringTableReader.h"

LaunchSettings::LaunchSettings(HINSTANCE instance) : instance_(instance) {}

void LaunchSettings::Load() {
  StringTableReader reader(*this);
  // The error title is read last, so it stays empty until loading has ended.
  game_command_ = reader.Read(kGameCommandId);
  error_title_ = reader.Read(kErrorTitleId);
}

HINSTANCE LaunchSettings::GetInstance() const { return instance_; }

std::string LaunchSettings::GetGameCommand() const { return game_command_; }

std::string LaunchSettings::GetErrorTitle() const { return error_title_; }
