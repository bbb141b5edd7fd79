// The launcher's entry: load the texts, start the game, and show the one
// failure that can stop it.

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
    std::string title = settings.GetErrorTitle();
    // The log gets the English text first: the box may never be seen.
    std::string line = (title.empty() ? "" : title + ": ") + error.GetLogText();
    OutputDebugStringA(line.c_str());
    MessageBoxA(nullptr, error.GetText().c_str(), title.c_str(), MB_OK | MB_ICONERROR);
  }
  return 0;
}
