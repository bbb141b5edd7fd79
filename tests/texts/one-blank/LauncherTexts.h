/* Test launcher: both texts a single blank. The product's texts, changed. */
#include_next <LauncherTexts.h>

#undef GAME_COMMAND_TEXT
#undef ERROR_TITLE_TEXT
#define GAME_COMMAND_TEXT " "
#define ERROR_TITLE_TEXT " "
