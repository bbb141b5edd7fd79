// A small program for the build: it answers what the configure step asks of
// a game file's texts with the launcher's own rules, so that the packaging
// never keeps a second copy of them.
//
//   GameText program COMMAND      the program COMMAND starts, as the launcher
//                                 finds it (its quotes taken off)
//   GameText check TEXT           the number of characters in TEXT; fails,
//                                 naming the fault, when TEXT is not UTF-8 or
//                                 holds a control or bidirectional character
//   GameText check-command TEXT   the same, with tabs allowed (a separator)
//   GameText nearest WORD NAME... the NAME closest to WORD, when one is close
//                                 enough to be what was meant

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLineProgram.h"
#include "platform/linux/text/Utf8.h"

namespace {

// Characters a text shown to a player or written into a package must not
// hold: they break lines, fields and files, or turn the text around.
bool IsForbidden(uint32_t code_point, bool tab_allowed) {
  if (code_point == '\t') return !tab_allowed;
  if (code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F)) return true;
  if (code_point == 0x2028 || code_point == 0x2029) return true;                // line, paragraph
  if (code_point >= 0x202A && code_point <= 0x202E) return true;                // embeddings
  if (code_point >= 0x2066 && code_point <= 0x2069) return true;                // isolates
  return code_point == 0x200E || code_point == 0x200F || code_point == 0x061C;  // marks
}

int Check(std::string_view text, bool tab_allowed) {
  size_t count = 0;
  for (std::string_view character : Utf8Characters(text)) {
    if (IsIllFormed(character)) {
      std::printf("is not valid UTF-8 (a bad byte after %zu characters)\n", count);
      return 1;
    }
    uint32_t code_point = Utf8CodePoint(character);
    if (IsForbidden(code_point, tab_allowed)) {
      std::printf("holds the control character U+%04X after %zu characters\n",
                  static_cast<unsigned>(code_point), count);
      return 1;
    }
    ++count;
  }
  std::printf("%zu\n", count);
  return 0;
}

// The edits (insert, delete, replace, case aside) that turn `a` into `b`.
size_t Distance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t above = row[j];
      bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                  std::tolower(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

int Nearest(std::string_view word, char** names, int count) {
  // Close enough: a third of the word may be wrong, at least two letters
  // (two swapped, as in "MTI").
  size_t best = std::max<size_t>(2, word.size() / 3) + 1;
  const char* found = nullptr;
  for (int i = 0; i < count; ++i) {
    size_t distance = Distance(word, names[i]);
    if (distance < best) {
      best = distance;
      found = names[i];
    }
  }
  if (found != nullptr) std::printf("%s\n", found);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "program") == 0) {
    std::printf("%s\n", std::string(CommandLineProgram(argv[2])).c_str());
    return 0;
  }
  if (argc >= 3 && std::strcmp(argv[1], "check") == 0) return Check(argv[2], false);
  if (argc >= 3 && std::strcmp(argv[1], "check-command") == 0) return Check(argv[2], true);
  if (argc >= 3 && std::strcmp(argv[1], "nearest") == 0)
    return Nearest(argv[2], argv + 3, argc - 3);
  std::fprintf(stderr, "usage: GameText program|check|check-command|nearest TEXT [NAME...]\n");
  return 2;
}
