// Prints the string table that a launcher's LauncherTexts.h compiles to on
// this platform: for each entry a line "<id> <length>", then the text's bytes
// (NULs and all) and a line break.

#include <cstdio>

#include "platform/linux/Module.h"

int main() {
  for (size_t i = 0; i < kOwnModule.count; ++i) {
    const StringEntry& entry = kOwnModule.entries[i];
    printf("%u %zu\n", static_cast<unsigned>(entry.id), entry.length);
    fwrite(entry.text, 1, entry.length, stdout);
    fputc('\n', stdout);
  }
  return 0;
}
