// LoadStringA over the string table compiled into the program.

#include <cstring>

#include "platform/linux/Module.h"
#include "platform/linux/text/Utf8.h"

const Module* program_module = nullptr;

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  if (module == nullptr) return 0;
  for (size_t i = 0; i < module->count; ++i) {
    const StringEntry& entry = module->entries[i];
    if (entry.id != id) continue;
    size_t room = static_cast<size_t>(size) - 1;  // one byte stays for the NUL
    size_t length = entry.length;
    // A cut never splits a UTF-8 character: one that does not fit whole is
    // left out.
    if (length > room) {
      std::string_view text(entry.text, entry.length);
      length = 0;
      while (length + Utf8StepLength(text.substr(length)) <= room)
        length += Utf8StepLength(text.substr(length));
    }
    memcpy(buffer, entry.text, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
  }
  return 0;
}
