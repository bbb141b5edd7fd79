/* English: the launcher's own texts, and the fallback for a language it
 * does not speak. Every language has a header like this one, which defines
 * every text that StringIds.h lists under the language's own prefix (EN_
 * here, ZH_CN_ in zh_CN.h), and each text keeps the inserts of the English
 * one (%1, %2, %3: names, numbers, other texts, as the notes say). Written as
 * LauncherTexts.h says: a double quote as \042, characters beyond ASCII as
 * themselves in UTF-8. Codes (error 2, exit status 1, SIGSEGV) stay as they
 * are in every language, so that support can search for them. */

/* How a failure to start begins: %1 the command, %2 the folder. The reason
 * follows. */
#define EN_START_FAILURE "Could not start \042%1\042 from the folder \042%2\042: "

/* The same, where the folder cannot be told: %1 the command. */
#define EN_START_FAILURE_UNKNOWN_FOLDER "Could not start \042%1\042 from an unknown folder: "

/* The reason for a command that names the launcher's own file (%1). */
#define EN_STARTS_ITSELF                                                        \
  "the command names the launcher itself (\042%1\042), which would only start " \
  "itself again and again."

/* The reasons for a failed start, as Windows words them, by code; %1 the
 * program. */
#define EN_ERROR_2 "The system cannot find the file specified."
#define EN_ERROR_3 "The system cannot find the path specified."
#define EN_ERROR_5 "Access is denied."
#define EN_ERROR_8 "Not enough memory resources are available to process this command."
#define EN_ERROR_32                                                         \
  "The process cannot access the file because it is being used by another " \
  "process."
#define EN_ERROR_87 "The parameter is incorrect."
#define EN_ERROR_193 "%1 is not a program that this system can run."
#define EN_ERROR_206 "The filename or extension is too long."

/* Who an explanation is about, at the start of its sentences: the game's
 * file (%1), the file the command names already, an interpreter (%1). */
#define EN_THE_FILE_NAMED "The file \042%1\042"
#define EN_THE_FILE "The file"
#define EN_THE_INTERPRETER "The interpreter \042%1\042"

/* Why a file that is there could not be started; %1 is one of the three
 * above, %2 and %3 a name or a machine ("64-bit x86"). */
#define EN_SCRIPT_WINDOWS_LINE_ENDINGS                                            \
  "%1 is a script saved with Windows line endings: the system looks for "         \
  "its interpreter \042%2\042 with a carriage return at the end of the name. It " \
  "must be saved with Unix line endings."
#define EN_INTERPRETER_NOT_INSTALLED \
  "%1 is a script for the interpreter \042%2\042, which is not installed."
#define EN_SCRIPT_FOR_INTERPRETER "%1 is a script for the interpreter \042%2\042."
#define EN_LOADER_NOT_INSTALLED                                            \
  "%1 is a program for %2 that needs the loader \042%3\042, which is not " \
  "installed."
#define EN_IS_A_FOLDER "%1 is a folder, not a program."
#define EN_IS_A_NAMED_PIPE "%1 is a named pipe, not a program."
#define EN_IS_A_DEVICE "%1 is a device, not a program."
#define EN_IS_A_SOCKET "%1 is a socket, not a program."
#define EN_ON_NOEXEC                                                            \
  "%1 lies on a file system mounted with \042noexec\042, where no program may " \
  "run."
#define EN_NOT_EXECUTABLE "%1 lacks the permission to be run (it is not marked executable)."
#define EN_EMPTY_FILE "%1 is empty."
#define EN_WINDOWS_PROGRAM                                                 \
  "%1 is a Windows program; on Linux it needs a compatibility layer such " \
  "as Wine or Proton."
#define EN_BYTE_ORDER_MARK                                                      \
  "%1 is a script that begins with a byte-order mark (saved as \042UTF-8 with " \
  "BOM\042), so the system does not see its \042#!\042 line. It must be saved " \
  "without one."
#define EN_OTHER_MACHINE "%1 is a program for %2; this computer runs programs for %3."
#define EN_CANNOT_LOAD                                                     \
  "%1 is a program for %2 that the system cannot load; it may be damaged " \
  "or incomplete."
#define EN_NAME_IS_A_FOLDER_NAMED "The name \042%1\042 belongs to a folder, not to a program."
#define EN_NAME_IS_A_FOLDER "The name belongs to a folder, not to a program."
#define EN_BEING_WRITTEN "Another program is writing the file: an update may be in progress."

/* A machine without a name: %1 its number. It stands where a name ("64-bit
 * x86") does, which Chinese and Japanese set off with blanks, so there it
 * begins and ends as such a name does. */
#define EN_UNKNOWN_MACHINE "an unknown machine (ELF machine %1)"

/* A game that ended as it started: %1 the command, %2 how it ended ("exit
 * status 1", "SIGSEGV"), in ASCII. One of the reasons after it follows. */
#define EN_STOPPED_AT_START "\042%1\042 stopped as soon as it started (%2): "
#define EN_REASON_WINDOWS_LINE_ENDINGS                                       \
  "it is a script saved with Windows line endings, which the system cannot " \
  "run as it is. It must be saved with Unix line endings."
#define EN_REASON_LIBRARY_MISSING "the library \042%1\042 that it needs is not installed."
#define EN_REASON_LIBRARIES_MISSING "the libraries %1 that it needs are not installed."
#define EN_REASON_COMMAND_OR_LIBRARY_MISSING                           \
  "a command or library that it needs is missing. The details are on " \
  "standard error."
#define EN_REASON_MAY_NOT_RUN "a program that it starts may not be run."
#define EN_REASON_PROCESSOR "it needs processor instructions that this computer lacks."
#define EN_REASON_CRASHED "it crashed. Its files may be damaged or incomplete."

/* A game that ended soon after its start, for a reason of its own: %1 the
 * command, %2 the seconds of the watcher's window, %3 how. The window is ten
 * seconds, or what a test launcher sets; %2 is never 1 (a window of one
 * second is the text after it, %1 the command and %2 how), so the word after
 * it takes the form of the numbers from 2 up. */
#define EN_ENDED_EARLY "\042%1\042 ended within %2 seconds of its start (%3)."
#define EN_ENDED_EARLY_ONE_SECOND "\042%1\042 ended within one second of its start (%2)."

/* One of the libraries of REASON_LIBRARIES_MISSING (%1), and what separates
 * them, as LAST_NAME_SEPARATOR separates the last. */
#define EN_LIBRARY_NAME "\042%1\042"
#define EN_NAME_SEPARATOR ", "

/* What the Windows watcher tells of a game's DLLs, after STOPPED_AT_START:
 * a DLL that it did not find among those the game imports; the runtimes
 * that the missing DLLs belong to (%1: their products' names, which stay as
 * they are, as a list joined by NAME_SEPARATOR and, before the last,
 * LAST_NAME_SEPARATOR; one sentence however many there are), added after
 * the DLL's reason with its own leading blank where the language puts one
 * between sentences; a DLL (%1) built for another machine (%2) than the game
 * (%3); and a DLL that lacks a function the game imports, named (%1) or not.
 * STOPPED_AT_START ends with a colon, so no reason holds another. */
#define EN_REASON_DLL_NOT_FOUND "a DLL that it needs was not found."
#define EN_INSTALL_RUNTIME " Install %1, then start the game again."
/* One of the products of INSTALL_RUNTIME's list that the launcher words
 * itself, as the player finds it in Windows: the Media Feature Pack, for a
 * DLL of Windows' media features (Media Foundation, Windows Media), which
 * the N editions of Windows leave out and Settings adds back. */
#define EN_MEDIA_FEATURE_PACK \
  "the Media Feature Pack, which Windows N editions leave out (Settings, Apps, Optional features)"
#define EN_REASON_DLL_WRONG_MACHINE \
  "the DLL \042%1\042 is built for %2, but the game is built for %3."
#define EN_REASON_BAD_IMAGE "one of its DLLs is damaged or built for another kind of computer."
#define EN_REASON_DLL_TOO_OLD \
  "the DLL \042%1\042 is too old for the game; it lacks a function that the game uses."
#define EN_REASON_ENTRY_POINT \
  "one of its DLLs is too old for the game; it lacks a function that the game uses."

/* A game that the loader could not start because one of the system's
 * libraries (%1) lacks a symbol version (%2, "GLIBC_2.34") that the game
 * needs: built on a newer system. */
#define EN_REASON_VERSION_MISSING                                                                \
  "it needs a newer system. The library \042%1\042 here lacks the version %2 that it was built " \
  "for."

/* After the first few names of a list of missing libraries, how many more
 * there are (%1): a box lists no more than fits on a screen. %1 is 2 or more
 * (a list with one more names it instead), so the words after it take the
 * form that the language gives every number from 2 up: Polish, whose few and
 * many differ, says it in the genitive, where they do not. */
#define EN_MORE_NAMES " and %1 more"

/* The box's last line, where the launcher has written its failure to the
 * log that support asks for: %1 the log's path, as the system writes it. */
#define EN_LOG_DETAILS "Details: %1"

/* Why a program may not be run: the loader (%2) that it names, its own or
 * the system's, lacks the permission to be run. %1 as for the other
 * explanations. */
#define EN_LOADER_NOT_EXECUTABLE \
  "%1 needs the loader \042%2\042, which lacks the permission to be run."
/* What joins the last name of a list to the others (the libraries of
 * REASON_LIBRARIES_MISSING, the products of INSTALL_RUNTIME), as the
 * language joins a list: "A and B", "A, B and C". A list cut short ends
 * with MORE_NAMES instead. Chinese and Japanese write their word with
 * blanks, for the products' Latin names; beside a library's name, which
 * comes in their quote marks, the launcher leaves those blanks out. */
#define EN_LAST_NAME_SEPARATOR " and "

/* What the player can do when Windows refuses to start the game, after the
 * system's text and its code, as a sentence of its own; only the Windows
 * program shows them. By code: 740, the game asks to be run as administrator
 * and was not allowed to; 225, a security program holds its file; 4551, the
 * system's app control (Smart App Control, App Control for Business) blocks
 * a program without a signature it trusts; 1260, an administrator's policy
 * blocks it; 5, access is denied. */
#define EN_ADVICE_ELEVATION \
  "The game asks to be run as administrator: start it again and allow it when Windows asks."
#define EN_ADVICE_QUARANTINE                                                             \
  "Your security program stopped the game's file: restore it from quarantine or add an " \
  "exclusion, then verify the game's files in your store."
#define EN_ADVICE_APP_CONTROL                                                                    \
  "Windows app control (such as Smart App Control) blocked the game: the studio's signature is " \
  "missing or not yet trusted."
#define EN_ADVICE_ADMIN_POLICY                                                                     \
  "A policy set by this computer's administrator blocks the game; ask the administrator to allow " \
  "it."
#define EN_ADVICE_ACCESS_DENIED                                                          \
  "Your security program may be blocking the game's file, or your account may lack the " \
  "permission to run it."
/* 206, the game's path is longer than Windows takes. */
#define EN_ADVICE_PATH_TOO_LONG                                                             \
  "The game's path is too long for Windows: move the game to a folder with a shorter path " \
  "(such as C:\\Games), then start it again."
