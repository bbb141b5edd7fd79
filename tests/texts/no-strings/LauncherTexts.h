/* Test launcher: neither text. The product's texts, changed. */
#include_next <LauncherTexts.h>

#undef GAME_COMMAND_TEXT
#undef ERROR_TITLE_TEXT
