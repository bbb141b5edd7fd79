#include <gtest/gtest.h>

#include "FakeSystem.h"
#include "settings/LaunchSettings.h"
#include "settings/StringTableReader.h"

namespace {

class LaunchSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFake(); }
  Module module_;
};

TEST_F(LaunchSettingsTest, LoadReadsCommandThenTitleWithA255ByteBuffer) {
  module_.strings = {{3, ".\\Quorvane"}, {4, "Quorvane"}, {5, "unused"}};
  LaunchSettings settings(&module_);
  settings.Load();
  EXPECT_EQ(settings.GetGameCommand(), ".\\Quorvane");
  EXPECT_EQ(settings.GetErrorTitle(), "Quorvane");
  EXPECT_EQ(Fake().loaded_ids, (std::vector<UINT>{3, 4}));
  EXPECT_EQ(Fake().load_sizes, (std::vector<int>{255, 255}));
}

TEST_F(LaunchSettingsTest, MissingIdsLoadAsEmptyTexts) {
  // The fake leaves the buffer untouched for a missing id, so this also
  // shows that no stale bytes reach the record.
  for (auto strings :
       {std::map<UINT, std::string>{{4, "Quorvane"}},
        std::map<UINT, std::string>{{3, ".\\Quorvane"}}, std::map<UINT, std::string>{}}) {
    module_.strings = strings;
    LaunchSettings settings(&module_);
    settings.Load();
    EXPECT_EQ(settings.GetGameCommand(), strings.count(3) ? ".\\Quorvane" : "");
    EXPECT_EQ(settings.GetErrorTitle(), strings.count(4) ? "Quorvane" : "");
  }
}

TEST_F(LaunchSettingsTest, TextsAreEmptyBeforeLoadAndHandedOutAsCopies) {
  module_.strings = {{3, "game"}, {4, "title"}};
  LaunchSettings settings(&module_);
  EXPECT_EQ(settings.GetGameCommand(), "");
  EXPECT_EQ(settings.GetErrorTitle(), "");
  EXPECT_TRUE(Fake().loaded_ids.empty());

  settings.Load();
  std::string command = settings.GetGameCommand();
  command[0] = 'X';
  EXPECT_EQ(settings.GetGameCommand(), "game");

  LaunchSettings copy = settings;
  EXPECT_EQ(copy.GetInstance(), &module_);
  EXPECT_EQ(copy.GetGameCommand(), "game");
  EXPECT_EQ(copy.GetErrorTitle(), "title");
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
      {"\xe9t\xe9 \x80\xff", "\xe9t\xe9 \x80\xff"},
  };
  for (const Case& c : cases) {
    module_.strings = {{7, c.entry}};
    LaunchSettings settings(&module_);
    EXPECT_EQ(StringTableReader(settings).Read(7), c.expected) << c.entry.size();
  }
}

}  // namespace
