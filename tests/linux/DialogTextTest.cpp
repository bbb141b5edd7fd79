#include <gtest/gtest.h>

#include "platform/linux/text/DialogText.h"

namespace {

const std::string kFffd = "\xef\xbf\xbd";
const std::string kZwsp = "\xe2\x80\x8b";

TEST(DialogTextTest, AnyByteThatIsNotPartOfAWellFormedCharacterBecomesAReplacement) {
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"Quorvan\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xae",
       "Quorvan\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xae"},
      {"Spiele\xfc/x", "Spiele" + kFffd + "/x"},  // Latin-1
      // A character cut short is one replacement, as Unicode recommends.
      {"cut \xe6\x97", "cut " + kFffd},
      {"cut \xf0\x9f\x8e/x\xf0\x9f", "cut " + kFffd + "/x" + kFffd},
      {"\xe6\x97\xe6\x97\xa5", kFffd + "\xe6\x97\xa5"},
      {"\xc0\xaf", kFffd + kFffd},                          // overlong
      {"\xed\xa0\x80", kFffd + kFffd + kFffd},              // a surrogate
      {"\xf4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},  // above U+10FFFF
      {std::string("in\0ner", 6), std::string("in\0ner", 6)},
  };
  for (const Case& c : cases) EXPECT_EQ(ValidUtf8(c.text), c.expected) << c.text;
}

TEST(DialogTextTest, LongRunsGetPlacesToBreak) {
  struct Case {
    std::string text;
    size_t run;
    std::string expected;
  } cases[] = {
      {"aaaaaaaaaa", 4, "aaaa" + kZwsp + "aaaa" + kZwsp + "aa"},
      {"ab/cdefg hijk", 3, "ab/cde" + kZwsp + "fg hij" + kZwsp + "k"},
      {"short words stay", 8, "short words stay"},
      // A label breaks beside any Chinese or Japanese letter or Korean
      // syllable: a sentence of them needs nothing, and a name between them
      // stays whole, however long the sentence.
      {"日本語日本語", 4, "日本語日本語"},
      {"必要なライブラリ「libquorvanequx.so」がありません。", 20,
       "必要なライブラリ「libquorvanequx.so」がありません。"},
      {"가abc가abcd가", 4, "가abc가abcd가"},
      // Only a run longer than a line, between wide letters too, is cut.
      {"日abcdef日", 4, "日abcd" + kZwsp + "ef日"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithBreakOpportunities(c.text, c.run), c.expected) << c.text;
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
      // Fullwidth punctuation and emoji take two columns; the euro sign, an
      // ellipsis and U+FFFD one.
      {"\xef\xbc\x88\xef\xbc\x89\xef\xbc\x9a\xef\xbc\x8c\xef\xbc\x81", 4,
       "\xef\xbc\x88\xef\xbc\x89\n\xef\xbc\x9a\xef\xbc\x8c\n\xef\xbc\x81"},
      {"\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80", 4,
       "\xf0\x9f\x98\x80\xf0\x9f\x98\x80\n\xf0\x9f\x98\x80"},
      {"\xe2\x82\xac\xe2\x80\xa6" + kFffd + "\xe2\x82\xac\xe2\x80\xa6", 4,
       "\xe2\x82\xac\xe2\x80\xa6" + kFffd + "\xe2\x82\xac\n\xe2\x80\xa6"},
      {"fits", 4, "fits"},
      {"", 4, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Wrapped(c.text, c.columns), c.expected) << c.text;
}

}  // namespace
