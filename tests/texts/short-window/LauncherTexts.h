/* The product's texts, for a launcher whose watcher's window is one second
 * instead of ten: for tests of what happens once the window has closed,
 * which need not wait out the real one. */
#ifndef QUORVANE_LAUNCHER_TEXTS_H
#define QUORVANE_LAUNCHER_TEXTS_H

#include "StringIds.h"

#define GAME_COMMAND_TEXT ".\\Quorvane"
#define ERROR_TITLE_TEXT "Quorvane"
#define LAUNCHER_WATCH_SECONDS 1

#endif
