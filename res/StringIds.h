/* The ids of the launcher's texts in its string table. Apart from the
 * texts themselves, so that code which needs only the ids (the launcher's
 * core) is not rebuilt when a text changes. Read by the resource compiler
 * and by C++ alike. */
#ifndef QUORVANE_STRING_IDS_H
#define QUORVANE_STRING_IDS_H

#define IDS_GAME_COMMAND 3
#define IDS_ERROR_TITLE 4

/* The launcher's own sentences, in every language it speaks
 * (translations/). Ids from 16 up: a block of the string table of their own,
 * apart from the studio's two texts. */
#define IDS_START_FAILURE 16
#define IDS_START_FAILURE_UNKNOWN_FOLDER 17
#define IDS_STARTS_ITSELF 18

#endif
