#include <gtest/gtest.h>

#include "FakeSystem.h"
#include "GameStarter.h"
#include "LaunchError.h"

namespace {

const char kTitleMissing[] =
    "Debug : The \"Error Message Title\" string was not found. The program must be "
    "re-compiled with this string supplied";
const char kCommandMissing[] =
    "Debug : The \"Path to Executable\" string was not found. The program must be "
    "re-compiled with this string supplied";

class GameStarterTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFake(); }

  // Runs CheckAndStart on settings loaded from the given texts; returns the
  // raised text, or "" when nothing was raised.
  std::string Run(const std::map<UINT, std::string>& strings) {
    module_.strings = strings;
    LaunchSettings settings(&module_);
    settings.Load();
    GameStarter starter(settings);
    try {
      starter.CheckAndStart();
    } catch (const LaunchError& error) {
      return error.GetText();
    }
    return "";
  }

  Module module_;
};

TEST_F(GameStarterTest, MissingTextsAreReportedInOrderAndNothingStarts) {
  EXPECT_EQ(sizeof kTitleMissing - 1, 113u);
  EXPECT_EQ(sizeof kCommandMissing - 1, 112u);
  struct Case {
    std::map<UINT, std::string> strings;
    const char* expected;
  } cases[] = {
      {{{3, ".\\Quorvane"}}, kTitleMissing}, {{{3, ".\\Quorvane"}, {4, ""}}, kTitleMissing},
      {{{4, "Quorvane"}}, kCommandMissing},  {{}, kTitleMissing},
      {{{3, ""}, {4, ""}}, kTitleMissing},
  };
  for (const Case& c : cases) {
    ResetFake();
    EXPECT_EQ(Run(c.strings), c.expected);
    EXPECT_TRUE(Fake().processes.empty());
  }
}

TEST_F(GameStarterTest, StartsTheGameWithExactlyTheStoredCommand) {
  for (std::string command : {".\\Quorvane", " ", "\"C:\\Program Files\\Game\\game.exe\" -x  y "}) {
    ResetFake();
    EXPECT_EQ(Run({{3, command}, {4, " "}}), "");
    ASSERT_EQ(Fake().processes.size(), 1u);
    const CreateProcessCall& call = Fake().processes[0];
    EXPECT_EQ(call.command_text, command);
    EXPECT_TRUE(call.command_line_writable);
  }
}

TEST_F(GameStarterTest, PassesNothingButTheCommandAndClosesBothHandles) {
  EXPECT_EQ(Run({{3, ".\\Quorvane"}, {4, "Quorvane"}}), "");
  ASSERT_EQ(Fake().processes.size(), 1u);
  const CreateProcessCall& call = Fake().processes[0];
  EXPECT_TRUE(call.application_name_null);
  EXPECT_TRUE(call.process_attributes_null);
  EXPECT_TRUE(call.thread_attributes_null);
  EXPECT_EQ(call.inherit_handles, FALSE);
  EXPECT_EQ(call.creation_flags, 0u);
  EXPECT_TRUE(call.environment_null);
  EXPECT_TRUE(call.current_directory_null);
  EXPECT_EQ(call.startup_info.cb, sizeof(STARTUPINFOA));
  EXPECT_TRUE(call.startup_info_zero_but_cb);
  PROCESS_INFORMATION zero = {};
  EXPECT_EQ(memcmp(&call.process_info_before, &zero, sizeof zero), 0);
  EXPECT_EQ(Fake().get_last_error_calls, 0);
  EXPECT_EQ(Fake().closed_handles, (std::vector<HANDLE>{reinterpret_cast<HANDLE>(0x104),
                                                        reinterpret_cast<HANDLE>(0x100)}));
}

TEST_F(GameStarterTest, AGameThatCannotStartIsReportedWithTheSystemsText) {
  Fake().create_process_result = FALSE;
  Fake().create_process_error = ERROR_FILE_NOT_FOUND;
  Fake().messages[ERROR_FILE_NOT_FOUND] = "The system cannot find the file specified.\r\n";
  EXPECT_EQ(Run({{3, ".\\Quorvane"}, {4, "Quorvane"}}),
            "Could not start \".\\Quorvane\" from the folder \"C:\\Games\\Quorvane\": The system "
            "cannot find the file specified. (error 2)");
  EXPECT_EQ(Fake().get_last_error_calls, 1);
  EXPECT_TRUE(Fake().closed_handles.empty());
}

TEST_F(GameStarterTest, AnUnknownCodeFallsBackToItsNumberAndLongFoldersAreKept) {
  Fake().create_process_result = FALSE;
  Fake().create_process_error = 1234;
  Fake().current_directory = "/" + std::string(400, 'd');
  EXPECT_EQ(Run({{3, "game"}, {4, "Quorvane"}}), "Could not start \"game\" from the folder \"" +
                                                     Fake().current_directory +
                                                     "\": error 1234 (error 1234)");
}

}  // namespace
