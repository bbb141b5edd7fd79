#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Platform.h"

class LaunchSettings;

// Reads texts from the string table of the module that a LaunchSettings
// record names.
class StringTableReader {
 public:
  // The longest text a read delivers, in bytes; longer entries are cut.
  static constexpr int kMaxTextLength = 254;

  explicit StringTableReader(const LaunchSettings& settings);

  // The text of entry `id` up to its first NUL and at most kMaxTextLength
  // bytes long; empty when the table has no such entry.
  std::string Read(uint32_t id) const;

  // The text of entry `id`, as Read gives it, with its inserts filled as
  // WithInserts (TextInserts.h) fills them.
  std::string ReadWithInserts(uint32_t id, const std::vector<std::string>& inserts) const;

 private:
  HINSTANCE instance_;
};
