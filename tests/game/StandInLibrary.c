/* A library that a stand-in game needs, so that a test can take it away as a
 * player's system lacks a game's library. */

int StandInLibraryPresent(void) { return 1; }
