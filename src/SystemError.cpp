#include "SystemError.h"

std::string DescribeSystemError(DWORD code, const std::string& subject) {
  // A description may hold inserts, as "%1 is not a valid Win32
  // application." does. Each of the 99 that one can name gets an argument, so
  // no raw %n reaches the player and none is read past the array.
  DWORD_PTR inserts[99];
  for (DWORD_PTR& insert : inserts) insert = reinterpret_cast<DWORD_PTR>("");
  inserts[0] = reinterpret_cast<DWORD_PTR>(subject.c_str());
  char buffer[2048] = {};
  // Language 0: the system's default. A named language fails outright where
  // the system has no text in it.
  DWORD length =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ARGUMENT_ARRAY, nullptr, code, 0,
                     buffer, sizeof buffer, reinterpret_cast<va_list*>(inserts));
  std::string text(buffer, length < sizeof buffer ? length : 0);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  if (text.empty()) return "error " + std::to_string(code);
  return text;
}

std::string ErrorCodeSuffix(DWORD code) {
  if ((code & APPLICATION_ERROR_MASK) != 0) return "";
  return " (error " + std::to_string(code) + ")";
}
