#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ExpectedTexts.h"
#include "FakeSystem.h"
#include "GameStarter.h"
#include "LaunchError.h"
#include "StringIds.h"
#include "TextTemplate.h"

namespace {

class GameStarterTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFake(); }

  // Runs CheckAndStart on settings loaded from the given texts, with the
  // box's sentences in `player`'s language; returns the raised text, or ""
  // when nothing was raised. The log's text goes to `*log_text`.
  std::string Run(const std::map<UINT, std::string>& strings, Player player = Player::kEnglish,
                  std::string* log_text = nullptr) {
    module_.strings = WithSentences(strings, player);
    LaunchSettings settings(&module_);
    settings.Load();
    GameStarter starter(settings);
    try {
      starter.CheckAndStart();
    } catch (const LaunchError& error) {
      if (log_text != nullptr) *log_text = error.GetLogText();
      return error.GetText();
    }
    return "";
  }

  void FailStart(DWORD code, const std::string& description) {
    Fake().create_process_result = FALSE;
    Fake().create_process_error = code;
    if (!description.empty()) Fake().messages[code] = description;
  }

  Module module_;
};

TEST_F(GameStarterTest, MissingTextsAreReportedInOrderAndNothingStarts) {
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
    EXPECT_TRUE(Fake().foreground_allowed.empty());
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

TEST_F(GameStarterTest, PassesNothingButTheCommandAndReleasesWhatItGets) {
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
  std::vector<HANDLE> closed = Fake().closed_handles;
  std::sort(closed.begin(), closed.end());
  EXPECT_EQ(closed, (std::vector<HANDLE>{FakeProcessHandle(), FakeThreadHandle()}));
  // The game goes to a watcher while its handle is still open.
  EXPECT_EQ(Fake().watched, std::vector<HANDLE>{FakeProcessHandle()});
  EXPECT_EQ(Fake().watched_while_open, std::vector<bool>{true});
}

TEST_F(GameStarterTest, AGameThatCouldNotBeStartedIsNotWatched) {
  FailStart(ERROR_FILE_NOT_FOUND, "The system cannot find the file specified.");
  EXPECT_NE(Run({{3, ".\\Quorvane"}, {4, "Quorvane"}}), "");
  EXPECT_TRUE(Fake().watched.empty());
}

// A launcher renamed to the game's name would start itself again and again:
// it starts nothing and says so. Names are compared first, in any case and
// without ".exe"; only a program named like the launcher is looked at as a
// file (the fake's files are Windows', where case does not matter).
TEST_F(GameStarterTest, ACommandThatNamesTheLauncherItselfStartsNothing) {
  const std::string kOwn = "C:\\Games\\Quorvane\\Quorvane.exe";
  struct Case {
    std::string command;
    std::string module;  // the launcher's own file
    bool itself;
    bool looked_at;
  } cases[] = {
      {".\\Quorvane", kOwn, true, true},
      {".\\quorvane.EXE -x", kOwn, true, true},
      {"Quorvane", kOwn, true, true},
      {"\"C:\\Games\\Quorvane\\Quorvane\"", kOwn, true, true},
      // The launcher started from another folder, with the game in this one.
      {".\\Quorvane", "C:\\Launchers\\Quorvane.exe", false, true},
      {".\\Quorvane", "C:\\Games\\Quorvane\\QuorvaneLauncher.exe", false, false},
      {".\\Quorvane", "", false, false},
  };
  for (const Case& c : cases) {
    ResetFake();
    Fake().module_path = c.module;
    std::string raised = Run({{3, c.command}, {4, "Quorvane"}});
    if (c.itself) {
      EXPECT_EQ(raised, Fill(kStartsItself, {{"COMMAND", c.command},
                                             {"FOLDER", Fake().current_directory},
                                             {"LAUNCHER", c.module}}));
      EXPECT_TRUE(Fake().processes.empty()) << c.command;
    } else {
      EXPECT_EQ(raised, "") << c.command << " " << c.module;
      EXPECT_EQ(Fake().processes.size(), 1u) << c.command;
    }
    EXPECT_EQ(!Fake().searched.empty(), c.looked_at) << c.command << " " << c.module;
  }
}

// Wine looks a program named without an extension up as written, so a
// folder of the game's name hides Quorvane.exe: a start that fails as not
// found or denied is tried once more with ".exe" named, the command line as
// it was. The first failure is the one told.
TEST_F(GameStarterTest, AProgramWithAFolderAndNoExtensionIsTriedOnceMoreWithExe) {
  struct Case {
    std::string command;
    std::vector<DWORD> errors;  // of each call
    std::string retried_as;     // the second call's application name, "" for none
    std::string raised;         // the code in the failure text, "" for a start
  } cases[] = {
      {".\\Quorvane", {ERROR_FILE_NOT_FOUND, ERROR_SUCCESS}, ".\\Quorvane.exe", ""},
      {".\\Quorvane -x", {ERROR_PATH_NOT_FOUND, ERROR_SUCCESS}, ".\\Quorvane.exe", ""},
      {"\"C:\\Games\\Quor vane\" -x",
       {ERROR_ACCESS_DENIED, ERROR_SUCCESS},
       "C:\\Games\\Quor vane.exe",
       ""},
      {"./Quor.d/game", {ERROR_FILE_NOT_FOUND, ERROR_SUCCESS}, "./Quor.d/game.exe", ""},
      // The second try fails too: the first failure is told.
      {".\\Quorvane", {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED}, ".\\Quorvane.exe", "2"},
      // No folder, an extension, or another failure: no second try.
      {"Quorvane", {ERROR_FILE_NOT_FOUND}, "", "2"},
      {".\\Quorvane.exe", {ERROR_FILE_NOT_FOUND}, "", "2"},
      {".\\Quorvane", {ERROR_BAD_EXE_FORMAT}, "", "193"},
  };
  for (const Case& c : cases) {
    ResetFake();
    Fake().create_process_errors = c.errors;
    Fake().create_process_result = FALSE;
    Fake().create_process_error = ERROR_INVALID_PARAMETER;  // a third call would show it
    std::string raised = Run({{3, c.command}, {4, "Quorvane"}});
    ASSERT_EQ(Fake().processes.size(), c.retried_as.empty() ? 1u : 2u) << c.command;
    EXPECT_TRUE(Fake().processes[0].application_name_null);
    if (!c.retried_as.empty()) {
      EXPECT_EQ(Fake().processes[1].application_name, c.retried_as);
      EXPECT_EQ(Fake().processes[1].command_text, c.command);
    }
    if (c.raised.empty()) {
      EXPECT_EQ(raised, "") << c.command;
      EXPECT_EQ(Fake().foreground_allowed, std::vector<DWORD>{FakeSystem::kProcessId});
    } else {
      EXPECT_NE(raised.find("(error " + c.raised + ")"), std::string::npos) << raised;
    }
  }
}

TEST_F(GameStarterTest, HandsTheForegroundToTheStartedGameOnly) {
  EXPECT_EQ(Run({{3, ".\\Quorvane"}, {4, "Quorvane"}}), "");
  EXPECT_EQ(Fake().foreground_allowed, std::vector<DWORD>{FakeSystem::kProcessId});

  ResetFake();
  FailStart(ERROR_FILE_NOT_FOUND, "");
  EXPECT_NE(Run({{3, ".\\Quorvane"}, {4, "Quorvane"}}), "");
  EXPECT_TRUE(Fake().foreground_allowed.empty());
  EXPECT_TRUE(Fake().closed_handles.empty());
}

// A name as the failure text shows it: the bidirectional controls of the
// cases written out.
std::string Shown(std::string name) {
  const std::pair<std::string, std::string> kShown[] = {{"\xe2\x80\xae", "<U+202E>"},
                                                        {"\xe2\x81\xa6", "<U+2066>"},
                                                        {"\xd8\x9c", "<U+061C>"},
                                                        {"\xe2\x80\x8f", "<U+200F>"}};
  for (const auto& [control, shown] : kShown)
    for (size_t at; (at = name.find(control)) != std::string::npos;)
      name.replace(at, control.size(), shown);
  return name;
}

TEST_F(GameStarterTest, AGameThatCannotStartIsReportedWithTheFolderAndTheSystemsText) {
  const std::string kNotFound = "The system cannot find the file specified.";
  const std::string kNotFoundInChinese =
      "\xe7\xb3\xbb\xe7\xbb\x9f\xe6\x89\xbe\xe4\xb8\x8d\xe5\x88\xb0\xe6\x96\x87\xe4\xbb\xb6\xe3\x80"
      "\x82";
  struct Case {
    std::string command;
    bool folder_known;
    std::string folder;
    DWORD code;
    std::string description;  // as FormatMessageA gives it; "" for none
    std::string reason;       // as the failure text says it
  } cases[] = {
      {".\\Quorvane", true, "C:\\Games\\Quorvane", ERROR_FILE_NOT_FOUND, kNotFound + "\r\n",
       kNotFound},
      {"game", true, "/" + std::string(400, 'd'), 1234, "", "error 1234"},
      {".\\Quorvane", true, "C:\\Spiele \xc3\xbc\\\xe3\x82\xb2", ERROR_SHARING_VIOLATION,
       "The process cannot access the file.\r\n", "The process cannot access the file."},
      // A one-byte folder is still a folder.
      {".\\Quorvane", true, "/", ERROR_FILE_NOT_FOUND, kNotFound + "\r\n", kNotFound},
      // One that cannot be told (it was deleted) is called unknown.
      {".\\Quorvane", false, "", ERROR_FILE_NOT_FOUND, kNotFound + "\r\n", kNotFound},
      // The system's text names the program: the command's first token.
      {"\"C:\\Program Files\\Q\\game.exe\" -x", true, "C:\\Q", ERROR_BAD_EXE_FORMAT,
       "%1 is not a valid Win32 application.\r\n",
       "C:\\Program Files\\Q\\game.exe is not a valid Win32 application."},
      // Bidirectional controls in the names are shown, not obeyed, so they
      // cannot reorder the rest of the text.
      {".\\Quor\xe2\x80\xaevane", true, "C:\\a\xe2\x81\xa6\xd8\x9c\xe2\x80\x8f",
       ERROR_BAD_EXE_FORMAT, "%1 is not a valid Win32 application.\r\n",
       ".\\Quor<U+202E>vane is not a valid Win32 application."},
      // A reason in Chinese ends with a full-width stop, which holds the
      // space after it: the code follows with no blank.
      {".\\Quorvane", true, "C:\\Q", ERROR_FILE_NOT_FOUND, kNotFoundInChinese + "\r\n",
       kNotFoundInChinese},
      // A code that is not the system's own has no number to show; its
      // description names it.
      {"game", true, "/g", APPLICATION_ERROR_MASK | 40,
       "Too many levels of symbolic links (error ELOOP)\r\n",
       "Too many levels of symbolic links (error ELOOP)"},
  };
  for (const Case& c : cases) {
    ResetFake();
    Fake().current_directory_known = c.folder_known;
    Fake().current_directory = c.folder;
    FailStart(c.code, c.description);
    std::vector<std::pair<std::string, std::string>> values = {{"COMMAND", Shown(c.command)},
                                                               {"FOLDER", Shown(c.folder)},
                                                               {"REASON", c.reason},
                                                               {"CODE", std::to_string(c.code)}};
    std::string expected =
        Fill(c.folder_known ? kStartFailureInFolder : kStartFailureUnknownFolder, values);
    if (c.code & APPLICATION_ERROR_MASK) expected.erase(expected.rfind(" (error "));
    if (c.reason == kNotFoundInChinese) expected.erase(expected.rfind(" (error "), 1);
    EXPECT_EQ(Run({{3, c.command}, {4, "Quorvane"}}), expected) << c.folder;
  }
}

// Where the system's text does not say what to do, a sentence follows the
// code: in the box in the player's language, in the log in English. The
// codes are written as numbers, as Windows gives them.
TEST_F(GameStarterTest, SomeRefusalsAreFollowedByWhatThePlayerCanDo) {
  struct Case {
    DWORD code;
    UINT sentence;        // the box's, 0 for none
    const char* english;  // the log's
  } cases[] = {
      {740, IDS_ADVICE_ELEVATION, kAdviceElevation},
      {225, IDS_ADVICE_QUARANTINE, kAdviceQuarantine},
      {4551, IDS_ADVICE_APP_CONTROL, kAdviceAppControl},
      {1260, IDS_ADVICE_ADMIN_POLICY, kAdviceAdminPolicy},
      {5, IDS_ADVICE_ACCESS_DENIED, kAdviceAccessDenied},
      {206, IDS_ADVICE_PATH_TOO_LONG, kAdvicePathTooLong},
      // The system's text says enough.
      {2, 0, ""},
      {193, 0, ""},
      {1223, 0, ""},
  };
  for (const Case& c : cases) {
    ResetFake();
    FailStart(c.code, "Reason.");
    std::string log;
    std::string box = Run({{3, ".\\Quorvane"}, {4, "Quorvane"}}, Player::kJapanese, &log);
    std::string told = Fill(kStartFailureInFolder, {{"COMMAND", ".\\Quorvane"},
                                                    {"FOLDER", "C:\\Games\\Quorvane"},
                                                    {"REASON", "Reason."},
                                                    {"CODE", std::to_string(c.code)}});
    std::string end = "(error " + std::to_string(c.code) + ")";
    if (c.sentence != 0) {
      told += std::string(" ") + c.english;
      end += " " + module_.strings.at(c.sentence);
    }
    EXPECT_EQ(log, told) << c.code;
    ASSERT_GE(box.size(), end.size()) << box;
    EXPECT_EQ(box.substr(box.size() - end.size()), end) << c.code;
    // Only a game that asks for administrator rights is handed over.
    EXPECT_EQ(Fake().elevated_starts.size(), c.code == 740 ? 1u : 0u) << c.code;
  }
}

// A game that asks to be run as administrator is started again as
// Explorer starts it: the program, and the rest of the command line as its
// parameters. Once it runs the launcher tells nothing, and watches the game
// where Windows hands its process back.
TEST_F(GameStarterTest, AGameThatAsksForAdministratorRightsIsHandedOver) {
  struct Case {
    std::string command;
    std::string program;
    std::string parameters;
    bool handle;  // whether Windows hands the game's process back
  } cases[] = {
      {".\\Quorvane", ".\\Quorvane", "", true},
      {"\"C:\\My Game\\Game.exe\"  -x \"a b\" ", "C:\\My Game\\Game.exe", "-x \"a b\" ", true},
      {".\\Quorvane -windowed", ".\\Quorvane", "-windowed", false},
  };
  for (const Case& c : cases) {
    ResetFake();
    FailStart(740, "The requested operation requires elevation.");
    Fake().start_elevated_result = TRUE;
    Fake().start_elevated_gives_handle = c.handle;
    EXPECT_EQ(Run({{3, c.command}, {4, "Quorvane"}}), "") << c.command;
    ASSERT_EQ(Fake().elevated_starts.size(), 1u);
    EXPECT_EQ(Fake().elevated_starts[0].program, c.program);
    EXPECT_EQ(Fake().elevated_starts[0].parameters, c.parameters);
    std::vector<HANDLE> handed =
        c.handle ? std::vector<HANDLE>{FakeElevatedHandle()} : std::vector<HANDLE>{};
    EXPECT_EQ(Fake().watched, handed) << c.command;
    EXPECT_EQ(Fake().watched_while_open, std::vector<bool>(handed.size(), true));
    EXPECT_EQ(Fake().closed_handles, handed) << c.command;
  }
}

// When the player says no, or the game cannot be started so either, the
// box tells of the first refusal, with its sentence.
TEST_F(GameStarterTest, AHandOverThatFailsTellsOfTheElevationTheGameAsksFor) {
  for (DWORD error : {1223u, ERROR_FILE_NOT_FOUND}) {
    ResetFake();
    FailStart(740, "The requested operation requires elevation.");
    Fake().start_elevated_error = error;
    std::string log;
    Run({{3, ".\\Quorvane"}, {4, "Quorvane"}}, Player::kEnglish, &log);
    EXPECT_EQ(
        log, Fill(kStartFailureInFolder, {{"COMMAND", ".\\Quorvane"},
                                          {"FOLDER", "C:\\Games\\Quorvane"},
                                          {"REASON", "The requested operation requires elevation."},
                                          {"CODE", "740"}}) +
                 " " + kAdviceElevation);
    EXPECT_EQ(Fake().elevated_starts.size(), 1u);
    EXPECT_TRUE(Fake().watched.empty());
  }
}

}  // namespace
