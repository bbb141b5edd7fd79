/* Test launcher: no title. The product's texts, changed. */
#include_next <LauncherTexts.h>

#undef ERROR_TITLE_TEXT
