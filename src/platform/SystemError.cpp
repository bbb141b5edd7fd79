#include "platform/SystemError.h"

#include <vector>

#include "CutText.h"
#include "JoinSentences.h"

std::string DescribeSystemError(DWORD code, const std::string& subject, DWORD language) {
  // A description may hold inserts, as "%1 is not a valid Win32
  // application." does. Each of the 99 that one can name gets an argument, so
  // no raw %n reaches the player and none is read past the array.
  DWORD_PTR inserts[99];
  for (DWORD_PTR& insert : inserts) insert = reinterpret_cast<DWORD_PTR>("");
  inserts[0] = reinterpret_cast<DWORD_PTR>(subject.c_str());
  // Most descriptions are a line; one that a platform layer makes longer
  // (an explanation of a file, say) has room too, and is then cut as the
  // launcher's other texts are.
  std::vector<char> buffer(kLongestDescription + 1024);
  // A named language fails outright where the system has no text in it;
  // then the player's (0) is taken.
  DWORD length = 0;
  for (DWORD id : {language, DWORD{0}}) {
    length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ARGUMENT_ARRAY, nullptr,
                            code, id, buffer.data(), static_cast<DWORD>(buffer.size()),
                            reinterpret_cast<va_list*>(inserts));
    if (length != 0 || id == 0) break;
  }
  std::string text(buffer.data(), length < buffer.size() ? length : 0);
  text = CutText(text, kLongestDescription);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  if (text.empty()) return "error " + std::to_string(code);
  return text;
}

std::string WithErrorCode(const std::string& description, DWORD code) {
  if ((code & APPLICATION_ERROR_MASK) != 0) return description;
  return JoinSentences(description, "(error " + std::to_string(code) + ")");
}
