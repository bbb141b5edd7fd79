#include <gtest/gtest.h>

#include "FakeSystem.h"
#include "TextInserts.h"
#include "settings/LaunchSettings.h"
#include "settings/StringTableReader.h"

namespace {

class LaunchSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFake(); }
  Module module_;
};

TEST_F(LaunchSettingsTest, LoadsTheGameCommandAndTitleAndTakesMissingOnesAsEmpty) {
  // The fake leaves the buffer untouched for a missing id, so this also
  // shows that no stale bytes reach the record.
  struct Case {
    std::map<UINT, std::string> strings;
    const char* command;
    const char* title;
  } cases[] = {
      {{{3, ".\\Quorvane"}, {4, "Quorvane"}, {5, "unused"}}, ".\\Quorvane", "Quorvane"},
      {{{4, "Quorvane"}}, "", "Quorvane"},
      {{{3, ".\\Quorvane"}}, ".\\Quorvane", ""},
      {{}, "", ""},
  };
  for (const Case& c : cases) {
    module_.strings = c.strings;
    LaunchSettings settings(&module_);
    EXPECT_EQ(settings.GetGameCommand(), "");
    EXPECT_EQ(settings.GetErrorTitle(), "");
    settings.Load();
    EXPECT_EQ(settings.GetGameCommand(), c.command);
    EXPECT_EQ(settings.GetErrorTitle(), c.title);
  }
}

TEST_F(LaunchSettingsTest, ReaderCutsLongTextsAndStopsAtAnInnerNul) {
  struct Case {
    std::string entry;
    std::string expected;
  } cases[] = {
      {std::string(254, 'a'), std::string(254, 'a')},
      {std::string(255, 'b'), std::string(254, 'b')},
      {std::string(1000, 'c'), std::string(254, 'c')},
      {std::string("before\0after", 12), "before"},
      {std::string("\0after", 6), ""},
      {"  inner  blanks \"quoted\"  ", "  inner  blanks \"quoted\"  "},
      {"Quorvan\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \x80\xff",
       "Quorvan\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \x80\xff"},
  };
  for (const Case& c : cases) {
    module_.strings = {{7, c.entry}};
    LaunchSettings settings(&module_);
    EXPECT_EQ(StringTableReader(settings).Read(7), c.expected) << c.entry.size();
  }
}

TEST_F(LaunchSettingsTest, ReaderFillsInsertsOnceAndInTheTextsOwnOrder) {
  struct Case {
    std::string entry;
    std::vector<std::string> inserts;
    std::string expected;
  } cases[] = {
      {"Could not start \"%1\" from \"%2\": ",
       {"Game", "C:\\Games"},
       "Could not start \"Game\" from \"C:\\Games\": "},
      // A language may name them the other way round.
      {"%2 \xe3\x81\xa7 %1", {"one", "two"}, "two \xe3\x81\xa7 one"},
      // A name that holds an insert's mark stays as it is.
      {"%1 in %2", {"100%2 sure", "%1%"}, "100%2 sure in %1%"},
      // Past the inserts given: nothing; a lone or other % stays.
      {"%1 and %3 at 50% %x %", {"a"}, "a and  at 50% %x %"},
  };
  for (const Case& c : cases) {
    module_.strings = {{16, c.entry}};
    LaunchSettings settings(&module_);
    EXPECT_EQ(StringTableReader(settings).ReadWithInserts(16, c.inserts), c.expected) << c.entry;
  }
}

// The inserts' numbers run from 1 to 9, and a text may name more than it
// is given: each such one is left out, and nothing past the given is read.
// Any other % is the text's own.
TEST_F(LaunchSettingsTest, InsertsPastTheGivenOnesAreLeftOutAndNeverRead) {
  struct Case {
    const char* text;
    size_t count;
    const char* expected;
  } cases[] = {
      {"%1 and %2", 1, "a and "},
      {"%2%2", 1, ""},
      {"%9.", 1, "."},
      {"%9.", 0, "."},
      {"%0 %1", 1, "%0 a"},
      {"%1%0%", 1, "a%0%"},
      {"%2 then %1", 2, "b then a"},
  };
  // The ones past `count` are there, so that a read past it shows.
  const std::string kInserts[] = {"a", "b", "past", "past", "past", "past", "past", "past", "past"};
  for (const Case& c : cases)
    EXPECT_EQ(WithInserts(c.text, kInserts, c.count), c.expected) << c.text << " " << c.count;
}

}  // namespace
