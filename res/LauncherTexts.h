/* The launcher's two texts, with their string ids (StringIds.h).
 *
 * The one source of both texts on every platform: launcher.rc includes this
 * for the Windows string table, and the Linux build compiles the same macros
 * into the program. Each text is a string literal that must mean the same to
 * the resource compiler and to the C++ compiler, so:
 *   - write a backslash as \\        (".\\Quorvane" is .\Quorvane);
 *   - write a double quote as \042  (the resource compiler wants "" and C++
 *                                    wants \"; the octal escape is read alike);
 *   - write characters beyond ASCII as themselves, in UTF-8. Never write them
 *     as \x or octal escapes above \177: C++ takes those as single bytes, and
 *     the resource compiler, which reads this file as UTF-8, drops the text;
 *   - \t, \0 and the other escapes of ASCII characters mean the same in both;
 *     adjacent literals are joined in both.
 * A text longer than 254 bytes is cut to 254 when it is read. A build without
 * one of the texts leaves its macro undefined. */
#ifndef QUORVANE_LAUNCHER_TEXTS_H
#define QUORVANE_LAUNCHER_TEXTS_H

/* String ids; the launcher reads these two and no other. */
#include "StringIds.h"

/* The command line that starts the game, relative to the current folder. */
#define GAME_COMMAND_TEXT ".\\Quorvane"

/* The caption of the launcher's error box. */
#define ERROR_TITLE_TEXT "Quorvane"

#endif
