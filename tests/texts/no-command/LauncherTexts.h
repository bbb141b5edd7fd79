/* Test launcher: no game command. The product's texts, changed. */
#include_next <LauncherTexts.h>

#undef GAME_COMMAND_TEXT
