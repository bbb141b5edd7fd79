// The game file's reader on any bytes: it refuses or reads, never crashes,
// hangs or reads out of bounds (deep nesting, bytes that are not UTF-8,
// numbers of any size); and every escaper takes whatever a file it accepts
// can hold.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Escape.h"
#include "GameFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  Game game;
  std::string error;
  if (!GameFile::FromText(text, "/nowhere/game.json", &game, &error)) return 0;
  for (const std::string* value : {&game.name, &game.summary, &game.description, &game.publisher,
                                   &game.windows.command, &game.linux.command}) {
    RcLiteral(*value);
    NsisString(*value);
    DesktopValue(*value);
    DesktopExecArgument(*value);
    XmlText(*value);
    ShellWord(*value);
    Deb822Line(*value);
    Deb822Text(*value, *value, Deb822Body::kWrap);
    NsisVersionString(*value);
    DebChangelogItem(*value);
    Deb822Text(*value, *value, Deb822Body::kKeep);
    CMakeBracket(*value);
  }
  return 0;
}
