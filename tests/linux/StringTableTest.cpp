#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "EnglishLocale.h"
#include "StringIds.h"
#include "platform/linux/Module.h"
#include "platform/linux/text/Translations.h"

namespace {

const std::string kLong(300, 'a');
// The module holds the first three entries; the fourth lies past its end.
const StringEntry kEntries[] = {
    {3, kLong.c_str(), kLong.size()},
    {4, "x\0y", 3},
    {9, "", 0},
    {5, "past the end", 12},
};
const Module kModule = {kEntries, 3, 0};

TEST(LoadStringTest, WritesAtMostSizeMinusOneBytesAndANulAndNothingBeyond) {
  for (int size : {1, 2, 254, 255, 300, 301}) {
    std::vector<char> buffer(size + 8, 'z');
    int expected = std::min(size - 1, 300);
    EXPECT_EQ(LoadStringA(&kModule, 3, buffer.data(), size), expected) << size;
    EXPECT_EQ(std::string(buffer.data()), std::string(expected, 'a')) << size;
    EXPECT_EQ(std::string(buffer.data() + size, 8), std::string(8, 'z')) << "wrote past " << size;
  }
}

TEST(LoadStringTest, AbsentAndEmptyIdsGiveAnEmptyTextOverStaleBytes) {
  // 5 is stored right after the table's last entry, and must not be found.
  for (UINT id : {9u, 5u, 0u, 65535u}) {
    char buffer[16];
    memset(buffer, 'z', sizeof buffer);
    EXPECT_EQ(LoadStringA(&kModule, id, buffer, sizeof buffer), 0) << id;
    EXPECT_EQ(buffer[0], '\0') << id;
  }
}

// A cut leaves out a UTF-8 character that does not fit whole, so what is read
// stays UTF-8; bytes that are not UTF-8 are cut where they fall.
TEST(LoadStringTest, ACutNeverSplitsAUtf8Character) {
  const std::string two = "\xc3\xa9", three = "\xe6\x97\xa5", four = "\xf0\x9f\x8e\xae";
  struct Case {
    std::string text;
    int size;
    std::string expected;
  } cases[] = {
      {"ab" + two, 4, "ab"},
      {"ab" + two, 5, "ab" + two},
      {"a" + three + "b", 3, "a"},
      {"a" + three + "b", 4, "a"},
      {"a" + three + "b", 5, "a" + three},
      {"a" + four, 5, "a"},
      {"abc\xa9\xa9", 5, "abc\xa9"},
      {"ab\xfc\xfc", 4, "ab\xfc"},
  };
  for (const Case& c : cases) {
    const StringEntry entries[] = {{3, c.text.c_str(), c.text.size()}};
    const Module module = {entries, 1, 0};
    char buffer[16];
    EXPECT_EQ(LoadStringA(&module, 3, buffer, c.size), static_cast<int>(c.expected.size()));
    EXPECT_EQ(std::string(buffer), c.expected) << c.text << " " << c.size;
  }
}

TEST(LoadStringTest, AnInnerNulIsCopiedWithTheRest) {
  char buffer[16];
  EXPECT_EQ(LoadStringA(&kModule, 4, buffer, sizeof buffer), 3);
  EXPECT_EQ(std::string(buffer, 4), std::string("x\0y\0", 4));
}

// Every module has the launcher's own sentences: those for the box in the
// player's language, the log's in English, whatever the language; cut, as
// every text is, only between characters.
TEST(LoadStringTest, TheSentencesComeInTheBoxsLanguageAndTheLogsInEnglish) {
  // The runner's own settings must not decide the language.
  EnglishLocale english;
  setenv("LANG", "ru_RU.UTF-8", 1);
  char buffer[256];
  LoadStringA(&kModule, IDS_START_FAILURE, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, SentenceText(TranslationOf("ru"), IDS_START_FAILURE));
  LoadStringA(&kModule, IDS_START_FAILURE + IDS_LOG_SENTENCES, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, SentenceText(English(), IDS_START_FAILURE));
  // "Не" is four bytes: a buffer of four holds three and the NUL.
  EXPECT_EQ(LoadStringA(&kModule, IDS_START_FAILURE, buffer, 4), 2);
  EXPECT_STREQ(buffer, "\xd0\x9d");
  // The watchers' sentences too, and the Linux layer's own, to the last one.
  LoadStringA(&kModule, IDS_REASON_CRASHED, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, SentenceText(TranslationOf("ru"), IDS_REASON_CRASHED));
  LoadStringA(&kModule, IDS_UNKNOWN_MACHINE + IDS_LOG_SENTENCES, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, SentenceText(English(), IDS_UNKNOWN_MACHINE));
  // Nothing that only the Windows program says, and nothing past the list.
  EXPECT_EQ(LoadStringA(&kModule, IDS_INSTALL_RUNTIME, buffer, sizeof buffer), 0);
  EXPECT_EQ(LoadStringA(&kModule, IDS_INSTALL_RUNTIME + IDS_LOG_SENTENCES, buffer, sizeof buffer),
            0);
  EXPECT_EQ(LoadStringA(&kModule, IDS_LOG_SENTENCES - 1, buffer, sizeof buffer), 0);
  EXPECT_EQ(LoadStringA(&kModule, 2 * IDS_LOG_SENTENCES, buffer, sizeof buffer), 0);
}

}  // namespace
