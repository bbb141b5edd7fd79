#pragma once

#include <string>

#include "AsciiLower.h"
#include "CutText.h"

// Whether Windows keeps `name` for a device (CON, NUL, COM1, ...): the part
// before the first dot counts, "nul.txt" is the device too.
inline bool IsDeviceName(const std::string& name) {
  std::string stem = AsciiLower(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  if (stem == "con" || stem == "prn" || stem == "aux" || stem == "nul") return true;
  return stem.size() == 4 && (stem.compare(0, 3, "com") == 0 || stem.compare(0, 3, "lpt") == 0) &&
         stem[3] >= '1' && stem[3] <= '9';
}

// A folder's name made from a game's name, which every system allows: each
// character that a file name may not hold (< > : " / \ | ? * and control
// characters) becomes "_", blanks and dots at either end go, at most 64
// bytes, and a device's name gets "_" before it. `fallback` when nothing is
// left. The launcher's support log and the installer's default folder both
// take their names from it, so that a player finds them under one name.
inline std::string SafeFolderName(const std::string& name, const std::string& fallback) {
  std::string safe;
  for (char c : name) {
    unsigned char byte = static_cast<unsigned char>(c);
    bool forbidden =
        byte < 0x20 || byte == 0x7F || std::string("<>:\"/\\|?*").find(c) != std::string::npos;
    safe += forbidden ? '_' : c;
  }
  size_t first = safe.find_first_not_of(" .");
  if (first == std::string::npos) return fallback;
  safe = safe.substr(first, safe.find_last_not_of(" .") - first + 1);
  if (safe.size() > 64) {
    safe = CutText(safe, 64);
    safe.erase(safe.size() - 3);  // no "…" in a name
    while (!safe.empty() && (safe.back() == ' ' || safe.back() == '.')) safe.pop_back();
  }
  if (IsDeviceName(safe)) safe = "_" + safe;
  return safe;
}
