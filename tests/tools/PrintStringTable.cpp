// Prints the string table that a launcher's LauncherTexts.h compiles to on
// this platform: for each entry, its id in decimal, a NUL, its text and a NUL.

#include <cstdio>
#include <string>

#include "platform/posix/Module.h"

int main() {
  for (size_t i = 0; i < kOwnModule.count; ++i) {
    const StringEntry& entry = kOwnModule.entries[i];
    std::string id = std::to_string(entry.id);
    fwrite(id.c_str(), 1, id.size() + 1, stdout);
    fwrite(entry.text, 1, entry.length, stdout);
    fputc('\0', stdout);
  }
  return 0;
}
