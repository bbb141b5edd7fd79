/* The ids of the launcher's texts in its string table. Apart from the
 * texts themselves, so that code which needs only the ids (the launcher's
 * core) is not rebuilt when a text changes. Read by the resource compiler
 * and by C++ alike. */
#ifndef QUORVANE_STRING_IDS_H
#define QUORVANE_STRING_IDS_H

#define IDS_GAME_COMMAND 3
#define IDS_ERROR_TITLE 4

/* The launcher's own sentences, in every language it speaks
 * (translations/). Ids from 16 up, apart from the studio's two texts. */
#define IDS_START_FAILURE 16
#define IDS_START_FAILURE_UNKNOWN_FOLDER 17
#define IDS_STARTS_ITSELF 18
/* A game that ended as it started, as the watchers tell it: on Linux and on
 * Windows alike. */
#define IDS_STOPPED_AT_START 19
#define IDS_REASON_LIBRARY_MISSING 20
#define IDS_REASON_LIBRARIES_MISSING 21
#define IDS_REASON_PROCESSOR 22
#define IDS_REASON_CRASHED 23
#define IDS_ENDED_EARLY 24
#define IDS_LIBRARY_NAME 25
#define IDS_NAME_SEPARATOR 26
#define IDS_REASON_DLL_NOT_FOUND 27
#define IDS_INSTALL_RUNTIME 28
#define IDS_REASON_DLL_WRONG_MACHINE 29
#define IDS_REASON_BAD_IMAGE 30
#define IDS_REASON_DLL_TOO_OLD 31
#define IDS_REASON_ENTRY_POINT 32
#define IDS_MORE_NAMES 33
/* The box's last line, where the launcher has logged its failure. */
#define IDS_LOG_DETAILS 34
/* What joins the last name of a list to the others. */
#define IDS_LAST_NAME_SEPARATOR 35
/* What the player can do when Windows refuses to start the game, after the
 * system's text and its code: the game asks for administrator rights, a
 * security program holds its file, the system's app control or an
 * administrator's policy blocks it, access is denied. */
#define IDS_ADVICE_ELEVATION 36
#define IDS_ADVICE_QUARANTINE 37
#define IDS_ADVICE_APP_CONTROL 38
#define IDS_ADVICE_ADMIN_POLICY 39
#define IDS_ADVICE_ACCESS_DENIED 40
/* The reasons that only the Linux watcher finds, which the Windows program
 * leaves out of its string table. */
#define IDS_REASON_WINDOWS_LINE_ENDINGS 41
#define IDS_REASON_VERSION_MISSING 42
#define IDS_REASON_COMMAND_OR_LIBRARY_MISSING 43
#define IDS_REASON_MAY_NOT_RUN 44
/* The box's sentences end before the log's copies begin. */
#define IDS_LAST_SENTENCE IDS_REASON_MAY_NOT_RUN

/* The same sentences in English only, for the line that goes with the box
 * into the log, which reads the same on every computer: each 32 after the
 * one for the box. */
#define IDS_LOG_START_FAILURE 48
#define IDS_LOG_START_FAILURE_UNKNOWN_FOLDER 49
#define IDS_LOG_STARTS_ITSELF 50
#define IDS_LOG_SENTENCES (IDS_LOG_START_FAILURE - IDS_START_FAILURE)

#endif
