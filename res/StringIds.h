/* The ids of the launcher's two texts in its string table. Apart from the
 * texts themselves, so that code which needs only the ids (the launcher's
 * core) is not rebuilt when a text changes. Read by the resource compiler
 * and by C++ alike. */
#ifndef QUORVANE_STRING_IDS_H
#define QUORVANE_STRING_IDS_H

#define IDS_GAME_COMMAND 3
#define IDS_ERROR_TITLE 4

#endif
