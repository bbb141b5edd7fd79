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

/* The same sentences in English only, for the line that goes with the box
 * into the log, which reads the same on every computer: each 16 after the
 * one for the box. */
#define IDS_LOG_START_FAILURE 32
#define IDS_LOG_START_FAILURE_UNKNOWN_FOLDER 33
#define IDS_LOG_STARTS_ITSELF 34
#define IDS_LOG_SENTENCES (IDS_LOG_START_FAILURE - IDS_START_FAILURE)

#endif
