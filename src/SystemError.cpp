#include "SystemError.h"

std::string DescribeSystemError(DWORD code) {
  char buffer[512] = {};
  // Inserts are ignored: there are no arguments to put into them, and
  // formatting one would read memory that was never passed.
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                code, 0, buffer, sizeof buffer, nullptr);
  std::string text(buffer, length < sizeof buffer ? length : 0);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  if (text.empty()) return "error " + std::to_string(code);
  return text;
}
