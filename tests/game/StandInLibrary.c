/* A library that a stand-in game needs, so that a test can take it away as a
 * player's system lacks a game's library. It uses the C library, as a real
 * one does. Built with STAND_IN_FAILING_START (Windows), its start-up code
 * fails, as a DLL's that cannot start does. */

#include <unistd.h>

int StandInLibraryPresent(void) { return getpid() > 0; }

#ifdef STAND_IN_FAILING_START
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)instance;
  (void)reserved;
  return reason != DLL_PROCESS_ATTACH;
}
#endif
