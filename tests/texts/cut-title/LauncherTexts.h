/* Test launcher: an error title whose 254-byte cut falls inside a character
 * (253 ASCII bytes, then a two-byte é), and no game command. The product's
 * texts, changed. */
#include_next <LauncherTexts.h>

#undef GAME_COMMAND_TEXT
#undef ERROR_TITLE_TEXT
#define ERROR_TITLE_TEXT                                                                          \
  "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT" \
  "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT" \
  "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"                           \
  "éé"
