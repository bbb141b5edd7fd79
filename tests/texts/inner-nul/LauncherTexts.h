/* Test launcher: a game command with a NUL inside. The product's texts, changed. */
#include_next <LauncherTexts.h>

#undef GAME_COMMAND_TEXT
#define GAME_COMMAND_TEXT ".\\Quorvane\0 -evil"
