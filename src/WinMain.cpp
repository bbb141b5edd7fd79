// The launcher's entry: load the texts, start the game, and show the one
// failure that can stop it.

#include "platform/CurrentDirectory.h"
#include "TellFailure.h"
#include "GameStarter.h"
#include "LaunchError.h"
#include "platform/Platform.h"
#include "settings/LaunchSettings.h"

// Only the module instance is used: the command line and the show hint
// change nothing. Returns 0 on every path.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  LaunchSettings settings(instance);
  try {
    settings.Load();
    GameStarter starter(settings);
    starter.CheckAndStart();
  } catch (LaunchError error) {
    // The starter is gone by now; the caption comes from the entry's record.
    LogEntry where;
    where.folder = CurrentDirectory();
    where.command = settings.GetGameCommand();
    TellFailure(settings, error.GetText(), error.GetLogText(), where);
  }
  return 0;
}
