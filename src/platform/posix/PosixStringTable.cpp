// LoadStringA over the string table compiled into the program.

#include <cstring>

#include "platform/posix/Module.h"

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  if (module == nullptr) return 0;
  for (size_t i = 0; i < module->count; ++i) {
    const StringEntry& entry = module->entries[i];
    if (entry.id != id) continue;
    size_t length = entry.length < static_cast<size_t>(size - 1) ? entry.length : size - 1;
    memcpy(buffer, entry.text, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
  }
  return 0;
}
