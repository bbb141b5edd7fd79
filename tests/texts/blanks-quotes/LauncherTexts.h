/* Test launcher: a quoted game path with blanks, and arguments with quotes. The product's texts,
 * changed. */
#include_next <LauncherTexts.h>

#undef GAME_COMMAND_TEXT
#define GAME_COMMAND_TEXT "\042.\\My Game\\Quorvane\042 -x \042two words\042 a\\\042b"
