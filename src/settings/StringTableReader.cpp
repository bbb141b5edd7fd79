#include "settings/StringTableReader.h"

#include <cstring>

#include "TextInserts.h"
#include "settings/LaunchSettings.h"

StringTableReader::StringTableReader(const LaunchSettings& settings)
    : instance_(settings.GetInstance()) {}

std::string StringTableReader::Read(uint32_t id) const {
  // Starts empty so that a lookup which writes nothing reads as a missing text.
  char buffer[kMaxTextLength + 1] = {};
  LoadStringA(instance_, id, buffer, sizeof buffer);
  // The count LoadStringA returns runs past an inner NUL; the text ends there.
  buffer[kMaxTextLength] = '\0';
  return std::string(buffer, strlen(buffer));
}

std::string StringTableReader::ReadWithInserts(uint32_t id,
                                               const std::vector<std::string>& inserts) const {
  return WithInserts(Read(id), inserts.data(), inserts.size());
}
