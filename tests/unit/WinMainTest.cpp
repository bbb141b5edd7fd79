#include <gtest/gtest.h>

#include "ExpectedTexts.h"
#include "FakeSystem.h"
#include "StringIds.h"
#include "TextTemplate.h"

namespace {

constexpr char kNotFound[] = "The system cannot find the file specified.";

class WinMainTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFake(); }

  int Run(const std::map<UINT, std::string>& strings, LPSTR command_line = nullptr,
          int show = SW_SHOWDEFAULT) {
    module_.strings = WithSentences(strings);
    return WinMain(&module_, nullptr, command_line, show);
  }

  Module module_;
};

TEST_F(WinMainTest, ANormalRunStartsTheGameShowsNoBoxAndReturnsZero) {
  EXPECT_EQ(Run({{3, ".\\Quorvane"}, {4, "Quorvane"}}), 0);
  ASSERT_EQ(Fake().processes.size(), 1u);
  EXPECT_EQ(Fake().processes[0].command_text, ".\\Quorvane");
  EXPECT_TRUE(Fake().boxes.empty());
  EXPECT_TRUE(Fake().log_entries.empty());
}

// A failure goes to the support log, with the folder and the command, and
// its box names the log last, in the player's language; where no log could
// be written, the box is as it was.
TEST_F(WinMainTest, AFailureIsLoggedAndItsBoxNamesTheLog) {
  std::string text = Fill(kStartFailureInFolder, {{"COMMAND", ".\\Quorvane"},
                                                  {"FOLDER", "C:\\Games\\Quorvane"},
                                                  {"REASON", kNotFound},
                                                  {"CODE", "2"}});
  for (std::string log : {"C:\\Users\\p\\AppData\\Local\\Quorvane\\launcher.log", ""}) {
    ResetFake();
    Fake().log_path = log;
    Fake().create_process_result = FALSE;
    Fake().create_process_error = ERROR_FILE_NOT_FOUND;
    Fake().messages[ERROR_FILE_NOT_FOUND] = std::string(kNotFound) + "\r\n";
    Run({{3, ".\\Quorvane"}, {4, "Quorvane"}, {IDS_LOG_DETAILS, "Einzelheiten: %1"}});
    ASSERT_EQ(Fake().boxes.size(), 1u);
    EXPECT_EQ(Fake().boxes[0].text, log.empty() ? text : text + "\n\nEinzelheiten: " + log);
    ASSERT_EQ(Fake().log_entries.size(), 1u);
    const std::string& entry = Fake().log_entries[0];
    EXPECT_NE(entry.find("\nFolder: C:\\Games\\Quorvane\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nCommand: .\\Quorvane\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nFailure: Quorvane: " + text + "\n"), std::string::npos) << entry;
  }
}

TEST_F(WinMainTest, EachFailureShowsOneErrorBoxUnderTheLoadedTitleAndReturnsZero) {
  struct Case {
    std::map<UINT, std::string> strings;
    bool start_fails;
    std::string caption;
    std::string text;
  } cases[] = {
      {{{3, ".\\Quorvane"}}, false, "", kTitleMissing},
      {{{4, "Quorvane"}}, false, "Quorvane", kCommandMissing},
      {{}, false, "", kTitleMissing},
      {{{3, ".\\Quorvane"}, {4, "Quorvane"}},
       true,
       "Quorvane",
       Fill(kStartFailureInFolder, {{"COMMAND", ".\\Quorvane"},
                                    {"FOLDER", "C:\\Games\\Quorvane"},
                                    {"REASON", kNotFound},
                                    {"CODE", "2"}})},
  };
  for (const Case& c : cases) {
    ResetFake();
    if (c.start_fails) {
      Fake().create_process_result = FALSE;
      Fake().create_process_error = ERROR_FILE_NOT_FOUND;
      Fake().messages[ERROR_FILE_NOT_FOUND] = std::string(kNotFound) + "\r\n";
    }
    EXPECT_EQ(Run(c.strings), 0);
    // A failed start of .\Quorvane is tried once more, as .\Quorvane.exe.
    ASSERT_EQ(Fake().boxes.size(), 1u) << c.text;
    const MessageBoxCall& box = Fake().boxes[0];
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_FALSE(box.text_null);
    EXPECT_EQ(box.text, c.text);
    EXPECT_FALSE(box.caption_null);
    EXPECT_EQ(box.caption, c.caption);
    EXPECT_EQ(box.type, 0x10u);
    EXPECT_EQ(Fake().processes.size(), c.start_fails ? 2u : 0u);
    // The same text goes to the log first, under the title.
    EXPECT_EQ(Fake().debug_output,
              std::vector<std::string>{(c.caption.empty() ? "" : c.caption + ": ") + c.text});
  }
}

// The box speaks the player's language, and the log English, whatever the
// player's language: the sentence from the log's own ids, and the system's
// text in English where the system has it.
TEST_F(WinMainTest, TheBoxSpeaksThePlayersLanguageAndTheLogEnglish) {
  std::map<UINT, std::string> german = {
      {3, ".\\Quorvane"},
      {4, "Quorvane"},
      {IDS_START_FAILURE,
       "\xe2\x80\x9e%1\xe2\x80\x9c konnte nicht aus \xe2\x80\x9e%2\xe2\x80\x9c "
       "gestartet werden: "}};
  std::string english = Fill(kStartFailureInFolder, {{"COMMAND", ".\\Quorvane"},
                                                     {"FOLDER", "C:\\Games\\Quorvane"},
                                                     {"REASON", kNotFound},
                                                     {"CODE", "2"}});
  for (bool has_english : {true, false}) {
    ResetFake();
    Fake().create_process_result = FALSE;
    Fake().create_process_error = ERROR_FILE_NOT_FOUND;
    Fake().messages[ERROR_FILE_NOT_FOUND] = "Datei nicht gefunden\r\n";
    if (has_english)
      Fake().english_messages[ERROR_FILE_NOT_FOUND] = std::string(kNotFound) + "\r\n";
    Run(german);
    ASSERT_EQ(Fake().boxes.size(), 1u);
    EXPECT_EQ(Fake().boxes[0].text,
              "\xe2\x80\x9e.\\Quorvane\xe2\x80\x9c konnte nicht aus "
              "\xe2\x80\x9e"
              "C:\\Games\\Quorvane\xe2\x80\x9c gestartet werden: Datei nicht gefunden (error 2)");
    std::string log = has_english ? english
                                  : Fill(kStartFailureInFolder, {{"COMMAND", ".\\Quorvane"},
                                                                 {"FOLDER", "C:\\Games\\Quorvane"},
                                                                 {"REASON", "Datei nicht gefunden"},
                                                                 {"CODE", "2"}});
    EXPECT_EQ(Fake().debug_output, std::vector<std::string>{"Quorvane: " + log});
  }
}

TEST_F(WinMainTest, TheCommandLineAndShowHintChangeNothing) {
  char arguments[] = "--game=other.exe \"C:\\evil.exe\" /x";
  for (bool fails : {false, true}) {
    std::map<UINT, std::string> strings = {{3, ".\\Quorvane"}};
    if (!fails) strings[4] = "Quorvane";
    ResetFake();
    Run(strings);
    FakeSystem plain = Fake();
    ResetFake();
    EXPECT_EQ(Run(strings, arguments, 0), 0);
    ASSERT_EQ(Fake().processes.size(), plain.processes.size());
    if (!fails) {
      EXPECT_EQ(Fake().processes[0].command_text, plain.processes[0].command_text);
    }
    ASSERT_EQ(Fake().boxes.size(), plain.boxes.size());
    if (fails) {
      EXPECT_EQ(Fake().boxes[0].text, plain.boxes[0].text);
    }
  }
}

}  // namespace
