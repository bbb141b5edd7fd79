/* Test launcher: every escape that both compilers read alike. The product's texts, changed. */
#include_next <LauncherTexts.h>

#undef GAME_COMMAND_TEXT
#undef ERROR_TITLE_TEXT
#define GAME_COMMAND_TEXT ".\\Quorvane\t\x41\101 \\\\server\\share \042\042 \177"
#define ERROR_TITLE_TEXT \
  "tab\there, joined"    \
  " literals, ü and \\"
