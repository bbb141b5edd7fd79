// The program's own string table on Linux: the texts of
// LauncherTexts.h, compiled in. Which LauncherTexts.h is found depends on the
// include path of the launcher being built.

#include <LauncherTexts.h>

#include "platform/linux/Module.h"

namespace {

// The end marker is not counted; it keeps the array from being empty when a
// build has neither text.
const StringEntry kEntries[] = {
#ifdef GAME_COMMAND_TEXT
    {IDS_GAME_COMMAND, GAME_COMMAND_TEXT, sizeof GAME_COMMAND_TEXT - 1},
#endif
#ifdef ERROR_TITLE_TEXT
    {IDS_ERROR_TITLE, ERROR_TITLE_TEXT, sizeof ERROR_TITLE_TEXT - 1},
#endif
    {0, "", 0},
};

}  // namespace

// A test launcher's texts may set a shorter window for its watcher.
#ifndef LAUNCHER_WATCH_SECONDS
#define LAUNCHER_WATCH_SECONDS 0
#endif

const Module kOwnModule = {kEntries, sizeof kEntries / sizeof kEntries[0] - 1,
                           LAUNCHER_WATCH_SECONDS};
