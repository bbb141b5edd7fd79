/* A library that a stand-in game needs, so that a test can take it away as a
 * player's system lacks a game's library. It uses the C library, as a real
 * one does. */

#include <unistd.h>

int StandInLibraryPresent(void) { return getpid() > 0; }
