/*
 * Table-driven checks of the DialogText.h helpers. ValidUtf8 replaces malformed bytes with kFffd,
 * and TerminalSafe spells control characters as escapes. WithBreakOpportunities puts kZwsp into
 * long runs, and Wrapped splits text into lines of a given column width.
 */
#include <gtest/gtest.h>

#include "platform/posix/DialogText.h"

namespace {

const std::string kFffd = "\xef\xbf\xbd";
const std::string kZwsp = "\xe2\x80\x8b";

TEST(DialogTextTest, AnyByteThatIsNotPartOfAWellFormedCharacterBecomesAReplacement) {
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"Quorvan\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xae",
       "Quorvan\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xae"},
      {"Spiele\xfc/x", "Spiele" + kFffd + "/x"},            // Latin-1
      {"cut \xe6\x97", "cut " + kFffd + kFffd},             // a character cut short
      {"\xc0\xaf", kFffd + kFffd},                          // overlong
      {"\xed\xa0\x80", kFffd + kFffd + kFffd},              // a surrogate
      {"\xf4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},  // above U+10FFFF
      {std::string("in\0ner", 6), std::string("in\0ner", 6)},
  };
  // Each bad byte gets its own kFffd rather than one per broken sequence, so the overlong pair
  // gives two and the surrogate gives three. The inner NUL survives because both strings are built
  // with an explicit length of 6.
  for (const Case& c : cases) EXPECT_EQ(ValidUtf8(c.text), c.expected) << c.text;
}

TEST(DialogTextTest, ATerminalLineHasItsControlCharactersEscaped) {
  // The literal is split after \xc2\x9b because a hex escape would otherwise swallow the following
  // c.
  EXPECT_EQ(TerminalSafe("a\x1b[31mred\x7f\n\tb\r\x01 \xc2\x9b"
                         "c \xc3\xbc \xfc"),
            "a\\x1b[31mred\\x7f\\n\\tb\\r\\x01 \\u009bc \xc3\xbc " + kFffd);
}

TEST(DialogTextTest, LongRunsGetPlacesToBreak) {
  struct Case {
    std::string text;
    size_t run;
    std::string expected;
  } cases[] = {
      {"aaaaaaaaaa", 4, "aaaa" + kZwsp + "aaaa" + kZwsp + "aa"},
      {"ab/cdefg hijk", 3, "ab/cde" + kZwsp + "fg hij" + kZwsp + "k"},
      {"\xe6\x97\xa5\xe6\x97\xa5\xe6\x97\xa5", 2,
       "\xe6\x97\xa5\xe6\x97\xa5" + kZwsp + "\xe6\x97\xa5"},
      {"short words stay", 8, "short words stay"},
  };
  // A blank or a slash restarts the count, and the run is counted in characters rather than bytes.
  // In the second case ab/ never reaches 3, but cde does.
  for (const Case& c : cases) EXPECT_EQ(WithBreakOpportunities(c.text, c.run), c.expected);
}

TEST(DialogTextTest, WrapsAtBlanksThenAfterSeparatorsThenAnywhere) {
  struct Case {
    std::string text;
    size_t columns;
    std::string expected;
  } cases[] = {
      {"one two three", 7, "one two\nthree"},
      {"one two three", 8, "one two\nthree"},
      {"/aaa/bbb/ccc", 6, "/aaa/\nbbb/\nccc"},
      {"abcdefgh", 3, "abc\ndef\ngh"},
      {"from \"/home/p/games\": gone", 12, "from\n\"/home/p/\ngames\": gone"},
      {"kept\nline breaks", 40, "kept\nline breaks"},
      {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", 4, "\xe6\x97\xa5\xe6\x9c\xac\n\xe8\xaa\x9e"},
      {"fits", 4, "fits"},
      {"", 4, ""},
  };
  // In the quoted-path case, the 16-character word cannot fit in 12 columns. It splits after
  // /home/p/ (9 columns), and games": gone then fills exactly 12.
  for (const Case& c : cases) EXPECT_EQ(Wrapped(c.text, c.columns), c.expected) << c.text;
}

}  // namespace
