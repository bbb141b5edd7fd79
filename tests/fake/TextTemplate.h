#pragma once

#include <string>
#include <utility>
#include <vector>

// `text` with each %NAME% of `values` replaced by its value.
inline std::string Fill(std::string text,
                        const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [name, value] : values) {
    std::string key = "%" + name + "%";
    for (size_t at; (at = text.find(key)) != std::string::npos;)
      text.replace(at, key.size(), value);
  }
  return text;
}
