#pragma once

#include <string>

#include "Game.h"

// The reader of a studio's game file (JSON, one object): the one place that
// reads it. Every value is checked against its rule (GameRules.h); paths
// are taken from the file's folder and must exist.
class GameFile {
 public:
  // Reads `path` into `game`, defaults worked out. Returns false with
  // `error` naming the file, the key and the rule that the file breaks:
  // JSON that does not parse (with its line and column), a key given twice,
  // a key that no rule has (with the one probably meant), a wrong type, a
  // value that breaks its rule, a file or folder that is not there.
  static bool Read(const std::string& path, Game* game, std::string* error);

  // The same for `text`, the content of the game file `path` (absolute),
  // whose folder the file's paths are taken from.
  static bool FromText(const std::string& text, const std::string& path, Game* game,
                       std::string* error);
};
