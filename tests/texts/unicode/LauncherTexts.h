/* Test launcher: texts beyond ASCII, in UTF-8, the title in two joined literals. The product's
 * texts, changed. */
#include_next <LauncherTexts.h>

#undef GAME_COMMAND_TEXT
#undef ERROR_TITLE_TEXT
#define GAME_COMMAND_TEXT ".\\Quorvané -Welt 日本"
#define ERROR_TITLE_TEXT \
  "Quorvané"            \
  " 日本"
