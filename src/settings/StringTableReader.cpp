#include "settings/StringTableReader.h"

#include <cstring>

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
  std::string text = Read(id);
  std::string filled;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      size_t number = static_cast<size_t>(text[i + 1] - '1');
      if (number < inserts.size()) filled += inserts[number];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}
