// LoadStringA over the string table compiled into the program.

#include <cstring>

#include "platform/posix/Module.h"

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  if (module == nullptr) return 0;
  // String ids are 16 bits wide; Windows ignores the rest.
  id &= 0xFFFF;
  for (size_t i = 0; i < module->count; ++i) {
    const StringEntry& entry = module->entries[i];
    if (entry.id != id) continue;
    size_t room = static_cast<size_t>(size) - 1;  // one byte stays for the NUL
    size_t length = entry.length < room ? entry.length : room;
    // A cut never splits a UTF-8 character: one that does not fit whole is
    // left out (a continuation byte is 10xxxxxx; a character has at most 3).
    if (length < entry.length) {
      size_t kept = length;
      while (kept > 0 && length - kept < 3 && (entry.text[kept] & 0xC0) == 0x80) --kept;
      if ((entry.text[kept] & 0xC0) == 0xC0) length = kept;
    }
    memcpy(buffer, entry.text, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
  }
  return 0;
}
