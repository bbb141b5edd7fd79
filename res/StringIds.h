/* The ids of the launcher's texts in its string table. Apart from the
 * texts themselves, so that code which needs only the ids (the launcher's
 * core) is not rebuilt when a text changes. Read by the resource compiler
 * and by C++ alike. */
#ifndef QUORVANE_STRING_IDS_H
#define QUORVANE_STRING_IDS_H

/* The studio's two texts. */
#define IDS_GAME_COMMAND 3
#define IDS_ERROR_TITLE 4

/* Every text of the launcher's own, once: its name, its string id and the
 * programs that say it (BOTH, WINDOWS or LINUX). A program's table holds
 * what it can say and nothing else. Each language's header in translations/
 * gives every text, whatever the programs, under the language's own prefix:
 * en.h defines EN_START_FAILURE, zh_CN.h ZH_CN_START_FAILURE.
 *
 * A new text is a line here, its text in every language's header and the
 * code that picks it by its IDS_ name; the Linux build names the macro that
 * a language lacks, and an id given twice.
 *
 * QUORVANE_TEXTS(X, L) calls X(L, NAME, ID, PROGRAMS) for every text. */
/* clang-format off */
#define QUORVANE_TEXTS(X, L)                                                  \
  /* A failed start, and a command that names the launcher's own file. */    \
  X(L, START_FAILURE, 16, BOTH)                                               \
  X(L, START_FAILURE_UNKNOWN_FOLDER, 17, BOTH)                                \
  X(L, STARTS_ITSELF, 18, BOTH)                                               \
  /* A game that ended as it started, as the watchers tell it. */            \
  X(L, STOPPED_AT_START, 19, BOTH)                                            \
  X(L, REASON_LIBRARY_MISSING, 20, BOTH)                                      \
  X(L, REASON_LIBRARIES_MISSING, 21, BOTH)                                    \
  X(L, REASON_PROCESSOR, 22, BOTH)                                            \
  X(L, REASON_CRASHED, 23, BOTH)                                              \
  X(L, ENDED_EARLY, 24, BOTH)                                                 \
  X(L, ENDED_EARLY_ONE_SECOND, 78, BOTH)                                      \
  X(L, LIBRARY_NAME, 25, BOTH)                                                \
  X(L, NAME_SEPARATOR, 26, BOTH)                                              \
  X(L, REASON_DLL_NOT_FOUND, 27, WINDOWS)                                     \
  X(L, INSTALL_RUNTIME, 28, WINDOWS)                                          \
  X(L, MEDIA_FEATURE_PACK, 76, WINDOWS)                                       \
  X(L, REASON_DLL_WRONG_MACHINE, 29, WINDOWS)                                 \
  X(L, REASON_BAD_IMAGE, 30, WINDOWS)                                         \
  X(L, REASON_DLL_TOO_OLD, 31, WINDOWS)                                       \
  X(L, REASON_ENTRY_POINT, 32, WINDOWS)                                       \
  X(L, MORE_NAMES, 33, BOTH)                                                  \
  /* The box's last line, where the launcher has logged its failure. */      \
  X(L, LOG_DETAILS, 34, BOTH)                                                 \
  /* What joins the last name of a list to the others. */                    \
  X(L, LAST_NAME_SEPARATOR, 35, BOTH)                                         \
  /* What the player can do when Windows refuses to start the game. */       \
  X(L, ADVICE_ELEVATION, 36, WINDOWS)                                         \
  X(L, ADVICE_QUARANTINE, 37, WINDOWS)                                        \
  X(L, ADVICE_APP_CONTROL, 38, WINDOWS)                                       \
  X(L, ADVICE_ADMIN_POLICY, 39, WINDOWS)                                      \
  X(L, ADVICE_ACCESS_DENIED, 40, WINDOWS)                                     \
  X(L, ADVICE_PATH_TOO_LONG, 77, WINDOWS)                                     \
  /* The reasons that only the Linux watcher finds. */                       \
  X(L, REASON_WINDOWS_LINE_ENDINGS, 41, LINUX)                                \
  X(L, REASON_VERSION_MISSING, 42, LINUX)                                     \
  X(L, REASON_COMMAND_OR_LIBRARY_MISSING, 43, LINUX)                          \
  X(L, REASON_MAY_NOT_RUN, 44, LINUX)                                         \
  /* The Linux layer's own, which it reads itself, whole (no 254-byte cut): */ \
  /* its error codes' descriptions in Windows' words, and explanations.   */ \
  X(L, ERROR_2, 45, LINUX)                                                    \
  X(L, ERROR_3, 46, LINUX)                                                    \
  X(L, ERROR_5, 47, LINUX)                                                    \
  X(L, ERROR_8, 48, LINUX)                                                    \
  X(L, ERROR_32, 49, LINUX)                                                   \
  X(L, ERROR_87, 50, LINUX)                                                   \
  X(L, ERROR_193, 51, LINUX)                                                  \
  X(L, ERROR_206, 52, LINUX)                                                  \
  X(L, THE_FILE_NAMED, 53, LINUX)                                             \
  X(L, THE_FILE, 54, LINUX)                                                   \
  X(L, THE_INTERPRETER, 55, LINUX)                                            \
  X(L, SCRIPT_WINDOWS_LINE_ENDINGS, 56, LINUX)                                \
  X(L, INTERPRETER_NOT_INSTALLED, 57, LINUX)                                  \
  X(L, SCRIPT_FOR_INTERPRETER, 58, LINUX)                                     \
  X(L, LOADER_NOT_INSTALLED, 59, LINUX)                                       \
  X(L, LOADER_NOT_EXECUTABLE, 60, LINUX)                                      \
  X(L, IS_A_FOLDER, 61, LINUX)                                                \
  X(L, IS_A_NAMED_PIPE, 62, LINUX)                                            \
  X(L, IS_A_DEVICE, 63, LINUX)                                                \
  X(L, IS_A_SOCKET, 64, LINUX)                                                \
  X(L, ON_NOEXEC, 65, LINUX)                                                  \
  X(L, NOT_EXECUTABLE, 66, LINUX)                                             \
  X(L, EMPTY_FILE, 67, LINUX)                                                 \
  X(L, WINDOWS_PROGRAM, 68, LINUX)                                            \
  X(L, BYTE_ORDER_MARK, 69, LINUX)                                            \
  X(L, OTHER_MACHINE, 70, LINUX)                                              \
  X(L, CANNOT_LOAD, 71, LINUX)                                                \
  X(L, NAME_IS_A_FOLDER_NAMED, 72, LINUX)                                     \
  X(L, NAME_IS_A_FOLDER, 73, LINUX)                                           \
  X(L, BEING_WRITTEN, 74, LINUX)                                              \
  X(L, UNKNOWN_MACHINE, 75, LINUX)
/* clang-format on */

/* What each program says, as a list's entry is written: an entry of a
 * text for both or for that program stays, any other goes.
 * QUORVANE_ON_WINDOWS_##PROGRAMS(entry) and QUORVANE_ON_LINUX_##PROGRAMS. */
#define QUORVANE_ON_WINDOWS_BOTH(...) __VA_ARGS__
#define QUORVANE_ON_WINDOWS_WINDOWS(...) __VA_ARGS__
#define QUORVANE_ON_WINDOWS_LINUX(...)
#define QUORVANE_ON_LINUX_BOTH(...) __VA_ARGS__
#define QUORVANE_ON_LINUX_LINUX(...) __VA_ARGS__
#define QUORVANE_ON_LINUX_WINDOWS(...)

/* Each text again in English only, for the line that goes with the box into
 * the log, which reads the same on every computer: its id plus this. The
 * texts' own ids stay below it. */
#define IDS_LOG_SENTENCES 128

#ifndef RC_INVOKED
#define QUORVANE_TEXT_ID(L, name, id, programs) IDS_##name = id,
enum TextId : unsigned { QUORVANE_TEXTS(QUORVANE_TEXT_ID, ) };
#undef QUORVANE_TEXT_ID
#endif

#endif
