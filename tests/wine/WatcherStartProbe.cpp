// Asks the launcher's Windows layer to start a watcher for a handle that is
// no process's, as the launcher would were the system to refuse the
// watcher: the start fails, says why on the debug output, and returns FALSE
// (this program's exit code 0).

#include <cstdint>

#include "platform/Platform.h"

int main() {
  HANDLE nothing = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(0xFFF0));
  return StartWatcher(nothing) ? 1 : 0;
}
