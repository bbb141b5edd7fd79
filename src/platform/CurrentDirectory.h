#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

// The current folder, or "" when it cannot be told (it may have been deleted).
inline std::string CurrentDirectory() {
  DWORD size = GetCurrentDirectoryA(0, nullptr);
  if (size == 0) return std::string();
  std::vector<char> buffer(size);
  DWORD length = GetCurrentDirectoryA(size, buffer.data());
  if (length == 0 || length >= size) return std::string();
  return std::string(buffer.data(), length);
}
