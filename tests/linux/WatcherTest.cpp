#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <map>

#include "EarlyEndReport.h"
#include "EnglishLocale.h"
#include "ExpectedTexts.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "platform/linux/EarlyEndOf.h"
#include "platform/linux/Module.h"
#include "platform/linux/process/CommandLine.h"
#include "platform/linux/process/Watcher.h"
#include "platform/linux/text/Translations.h"
#include "settings/LaunchSettings.h"

namespace {

// The text for what the watcher saw of a game started by `command`, as the
// launcher words it: at `id_offset`, the log's English unless a test asks
// for the player's language (0). `*box` says whether the end gets a box.
std::string Worded(const GameStatus& status, const std::string& command, bool* box,
                   UINT id_offset = IDS_LOG_SENTENCES) {
  const StringEntry entries[] = {{IDS_GAME_COMMAND, command.c_str(), command.size()}};
  const Module module = {entries, 1, 0};
  LaunchSettings settings(&module);
  settings.Load();
  EarlyEnd end;
  *box = false;
  if (!EarlyEndOf(status, &end)) return "";
  *box = end.box;
  return EarlyEndReport(settings).Describe(end, id_offset);
}

// The report is made in the watcher, a process of its own: it goes to a
// file. Each test's command is the name of its game's file.
std::string report_file;
void RecordReport(const GameStatus& status) {
  bool box = false;
  std::string text = Worded(status, status.file.substr(status.file.rfind('/') + 1), &box);
  std::ofstream(report_file, std::ios::app) << (box ? "box: " : "line: ") << text << "\n";
}

// `text` with each %NAME% replaced.
std::string Fill(std::string text, const std::map<std::string, std::string>& values) {
  for (const auto& [name, value] : values) {
    std::string key = "%" + name + "%";
    for (size_t at; (at = text.find(key)) != std::string::npos;)
      text.replace(at, key.size(), value);
  }
  return text;
}

// `program` (an ELF file's bytes) asking for a version of the C library
// that no system has: its first "GLIBC_2.<n>" becomes "GLIBC_9.<n>", as a
// game built on a newer system asks for one that this system lacks. The
// version it asks for in `*version`.
std::string WithUnknownGlibcVersion(std::string program, std::string* version) {
  size_t at = program.find("GLIBC_2.");
  while (at != std::string::npos && !isdigit(static_cast<unsigned char>(program[at + 8])))
    at = program.find("GLIBC_2.", at + 1);
  if (at == std::string::npos) return program;
  program[at + 6] = '9';
  *version = program.substr(at, program.find('\0', at) - at);
  return program;
}

std::string Box(const std::string& command, const std::string& how, const std::string& reason) {
  return "box: " + Fill(kEarlyEnd, {{"COMMAND", command}, {"HOW", how}, {"REASON", reason}}) + "\n";
}

// Runs the watcher for real over games that end in each way a game can end
// as it starts: what it reports, and that it ends as the game did.
TEST(WatcherTest, TellsOfAGameThatEndsAsItStartsInTheWayThatFits) {
  TempFolder folder;
  report_file = folder / "report";
  folder.Write("game", ReadFile(STAND_IN_GAME), 0755);
  folder.Write("needs-library", ReadFile(STAND_IN_GAME_WITH_LIBRARY), 0755);
  folder.Write("missing-command", "#!/bin/sh\nno-such-command-7f3a\n", 0755);
  folder.Write("runs-no-exec", "#!/bin/sh\n: > \"$0.data\"\nchmod 644 \"$0.data\"\n\"$0.data\"\n",
               0755);
  folder.Write("env-crlf", "#!/usr/bin/env sh\r\necho hi\r\n", 0755);
  folder.Write("option-crlf", "#!/bin/sh -e\r\necho hi\r\n", 0755);
  std::string version;
  folder.Write("newer-glibc", WithUnknownGlibcVersion(ReadFile(STAND_IN_GAME), &version), 0755);
  ASSERT_NE(version, "");
  // A start script that runs the game without exec, as most do.
  folder.Write("starts-game", "#!/bin/sh\n\"$(dirname \"$0\")/game\" \"$@\"\n", 0755);
  setenv("STAND_IN_RECORD", (folder / "record").c_str(), 1);

  struct Case {
    const char* game;
    const char* variable;  // how the stand-in game ends, or null
    const char* value;
    int status;  // the game's, and so the watcher's: 128 + a signal
    std::string report;
    int window = kEarlyEndWindowSeconds;  // the watcher's, in seconds
  } cases[] = {
      {"game", nullptr, nullptr, 0, ""},
      {"needs-library", nullptr, nullptr, 127,
       Box("needs-library", "exit status 127",
           Fill(kEarlyEndLibrary, {{"LIBRARY", "libquorvanestandin.so"}}))},
      {"missing-command", nullptr, nullptr, 127,
       Box("missing-command", "exit status 127", kEarlyEndCommandMissing)},
      {"runs-no-exec", nullptr, nullptr, 126,
       Box("runs-no-exec", "exit status 126", kEarlyEndMayNotRun)},
      {"env-crlf", nullptr, nullptr, 127,
       Box("env-crlf", "exit status 127", kEarlyEndWindowsLineEndings)},
      // The loader ends with 1 for a version that the system's library lacks.
      {"newer-glibc", nullptr, nullptr, 1,
       Box("newer-glibc", "exit status 1",
           Fill(kEarlyEndVersion, {{"LIBRARY", "libc.so.6"}, {"VERSION", version}}))},
      {"option-crlf", nullptr, nullptr, 2,
       Box("option-crlf", "exit status 2", kEarlyEndWindowsLineEndings)},
      {"game", "STAND_IN_EXIT", "126", 126, Box("game", "exit status 126", kEarlyEndMayNotRun)},
      {"game", "STAND_IN_SIGNAL", "4", 128 + SIGILL, Box("game", "SIGILL", kEarlyEndProcessor)},
      {"game", "STAND_IN_SIGNAL", "11", 128 + SIGSEGV, Box("game", "SIGSEGV", kEarlyEndCrash)},
      {"game", "STAND_IN_SIGNAL", "7", 128 + SIGBUS, Box("game", "SIGBUS", kEarlyEndCrash)},
      {"game", "STAND_IN_SIGNAL", "8", 128 + SIGFPE, Box("game", "SIGFPE", kEarlyEndCrash)},
      {"game", "STAND_IN_SIGNAL", "6", 128 + SIGABRT, Box("game", "SIGABRT", kEarlyEndCrash)},
      // Its shell tells of the game's end as 128 + the signal.
      {"starts-game", "STAND_IN_SIGNAL", "4", 128 + SIGILL,
       Box("starts-game", "exit status 132", kEarlyEndProcessor)},
      {"starts-game", "STAND_IN_SIGNAL", "11", 128 + SIGSEGV,
       Box("starts-game", "exit status 139", kEarlyEndCrash)},
      {"starts-game", "STAND_IN_SIGNAL", "7", 128 + SIGBUS,
       Box("starts-game", "exit status 135", kEarlyEndCrash)},
      {"starts-game", "STAND_IN_SIGNAL", "8", 128 + SIGFPE,
       Box("starts-game", "exit status 136", kEarlyEndCrash)},
      {"starts-game", "STAND_IN_SIGNAL", "6", 128 + SIGABRT,
       Box("starts-game", "exit status 134", kEarlyEndCrash)},
      {"starts-game", "STAND_IN_SIGNAL", "15", 128 + SIGTERM,
       "line: " + Fill(kEarlyEndNoBox, {{"COMMAND", "starts-game"}, {"HOW", "exit status 143"}}) +
           "\n"},
      // Games end at once for reasons of their own: a line, but no box.
      {"game", "STAND_IN_EXIT", "1", 1,
       "line: " + Fill(kEarlyEndNoBox, {{"COMMAND", "game"}, {"HOW", "exit status 1"}}) + "\n"},
      // The line names the window that the watcher watched.
      {"game", "STAND_IN_EXIT", "1", 1,
       "line: " + Fill(kEarlyEndNoBoxOneSecond, {{"COMMAND", "game"}, {"HOW", "exit status 1"}}) +
           "\n",
       1},
      {"game", "STAND_IN_EXIT", "1", 1,
       "line: \"game\" ended within 2 seconds of its start (exit status 1).\n", 2},
      // A program's own status of 139 is its own affair.
      {"game", "STAND_IN_EXIT", "139", 139,
       "line: " + Fill(kEarlyEndNoBox, {{"COMMAND", "game"}, {"HOW", "exit status 139"}}) + "\n"},
      {"game", "STAND_IN_SIGNAL", "15", 128 + SIGTERM,
       "line: " + Fill(kEarlyEndNoBox, {{"COMMAND", "game"}, {"HOW", "SIGTERM"}}) + "\n"},
  };
  for (const Case& c : cases) {
    unlink(report_file.c_str());
    if (c.variable) setenv(c.variable, c.value, 1);
    pid_t game = 0;
    std::string file = folder / c.game;
    int error = SpawnWatched(&game, file, {c.game}, SpawnOptions(), RecordReport, c.window);
    if (c.variable) unsetenv(c.variable);
    ASSERT_EQ(error, 0) << c.game;
    int status = 0;
    ASSERT_GT(waitpid(-1, &status, 0), 0);
    EXPECT_TRUE(WIFEXITED(status)) << c.game;
    EXPECT_EQ(WEXITSTATUS(status), c.status) << c.game << " " << (c.value ? c.value : "");
    EXPECT_EQ(access(report_file.c_str(), F_OK) == 0 ? ReadFile(report_file) : "", c.report)
        << c.game << " " << (c.value ? c.value : "");
  }
  unsetenv("STAND_IN_RECORD");
}

// The watcher stays for its window and no longer, and the launcher's window
// is longer than a short one: two games wait at their gates, one watched
// for two seconds and one for the launcher's window. Once the first watcher
// has gone, its game still at the gate, the second still tells of its
// game's crash.
TEST(WatcherTest, TheWatcherStaysForItsWindowAndNoLonger) {
  TempFolder folder;
  report_file = folder / "report";
  std::string file = folder.Write("game", ReadFile(STAND_IN_GAME), 0755);
  std::string gates[2] = {folder / "gate-short", folder / "gate-long"};
  int holders[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(mkfifo(gates[i].c_str(), 0600), 0);
    holders[i] = open(gates[i].c_str(), O_RDWR);
    ASSERT_GE(holders[i], 0);
  }
  pid_t game = 0;
  setenv("STAND_IN_RECORD", (folder / "record-short").c_str(), 1);
  setenv("STAND_IN_GATE", gates[0].c_str(), 1);
  ASSERT_EQ(SpawnWatched(&game, file, {"game"}, SpawnOptions(), RecordReport, 2), 0);
  setenv("STAND_IN_RECORD", (folder / "record-long").c_str(), 1);
  setenv("STAND_IN_GATE", gates[1].c_str(), 1);
  setenv("STAND_IN_SIGNAL", "11", 1);
  ASSERT_EQ(SpawnWatched(&game, file, {"game"}, SpawnOptions(), RecordReport), 0);
  for (const char* name : {"STAND_IN_RECORD", "STAND_IN_GATE", "STAND_IN_SIGNAL"}) unsetenv(name);

  // Each game's parent is its watcher, as its record says once it runs.
  auto watcher_of = [&](const std::string& record) {
    for (int i = 0; i < 60000 && access(record.c_str(), F_OK) != 0; ++i) usleep(1000);
    std::vector<std::string> fields = SplitNul(ReadFile(record));
    for (size_t i = 0; i + 1 < fields.size(); i += 2)
      if (fields[i] == "ppid") return static_cast<pid_t>(std::stoi(fields[i + 1]));
    return pid_t{0};
  };
  pid_t short_watcher = watcher_of(folder / "record-short");
  pid_t long_watcher = watcher_of(folder / "record-long");
  ASSERT_GT(short_watcher, 0);
  ASSERT_GT(long_watcher, 0);
  int status = 0;
  ASSERT_EQ(waitpid(short_watcher, &status, 0), short_watcher);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_NE(access((folder / "record-short.finished").c_str(), F_OK), 0)
      << "the watcher went when its game did, not when its window closed";
  EXPECT_NE(access(report_file.c_str(), F_OK), 0) << "a game still running was reported";

  ASSERT_EQ(write(holders[1], "x", 1), 1);
  ASSERT_EQ(waitpid(long_watcher, &status, 0), long_watcher);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGSEGV) << status;
  EXPECT_EQ(ReadFile(report_file), Box("game", "SIGSEGV", kEarlyEndCrash));
  ASSERT_EQ(write(holders[0], "x", 1), 1);
  for (int holder : holders) close(holder);
}

// A command or a library name cannot reverse the rest of the text.
TEST(WatcherTest, BidirectionalControlsInNamesAreShownNotObeyed) {
  bool box = false;
  EXPECT_EQ(
      Worded({"/no/such/file", 127 << 8, {"lib\xe2\x81\xa7x.so"}, {}, "", ""},
             ".\\Quor\xe2\x80\xaevane", &box),
      Fill(kEarlyEnd, {{"COMMAND", ".\\Quor<U+202E>vane"},
                       {"HOW", "exit status 127"},
                       {"REASON", Fill(kEarlyEndLibrary, {{"LIBRARY", "lib<U+2067>x.so"}})}}));
  EXPECT_TRUE(box);
}

// The watcher's box and line carry the title as the launcher reads it for
// its own box: cut to 254 bytes.
TEST(WatcherTest, TheReportsTitleIsReadAsTheLaunchersIs) {
  std::string title(300, 'T');
  const StringEntry entries[] = {{IDS_ERROR_TITLE, title.c_str(), title.size()}};
  const Module module = {entries, 1, 0};
  const Module* own = program_module;
  program_module = &module;
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  testing::internal::CaptureStderr();
  ReportEarlyEnd({"/no/such/file", SIGSEGV, {}, {}, "", ""});
  std::string line = testing::internal::GetCapturedStderr();
  program_module = own;
  EXPECT_EQ(line.substr(0, line.find(':')), std::string(254, 'T'));
}

// A box names the first five missing libraries and counts the rest, so
// that it still fits on a screen; one more it names, so that the count is
// never 1, which most languages word apart from the other numbers. A list
// named whole joins its last name with the language's "and".
TEST(WatcherTest, ALongListOfMissingLibrariesIsCutAndAWholeOneEndsWithAnd) {
  // English as the log has it; the others as the player's language.
  EnglishLocale english;
  struct Case {
    size_t count;
    const Translation& words;
    const char* lang;  // the player's LANG, or null for the log's English
    std::string names;
  } cases[] = {
      {7, English(), nullptr, "\"l1.so\", \"l2.so\", \"l3.so\", \"l4.so\", \"l5.so\" and 2 more"},
      {6, English(), nullptr,
       "\"l1.so\", \"l2.so\", \"l3.so\", \"l4.so\", \"l5.so\" and \"l6.so\""},
      {5, English(), nullptr, "\"l1.so\", \"l2.so\", \"l3.so\", \"l4.so\" and \"l5.so\""},
      {2, English(), nullptr, "\"l1.so\" and \"l2.so\""},
      {7, TranslationOf("fr"), "fr_FR.UTF-8",
       "«\u00a0l1.so\u00a0», «\u00a0l2.so\u00a0», «\u00a0l3.so\u00a0», «\u00a0l4.so\u00a0», "
       "«\u00a0l5.so\u00a0» et 2 autres"},
      {2, TranslationOf("fr"), "fr_FR.UTF-8", "«\u00a0l1.so\u00a0» et «\u00a0l2.so\u00a0»"},
      {7, TranslationOf("pl"), "pl_PL.UTF-8",
       "„l1.so”, „l2.so”, „l3.so”, „l4.so”, „l5.so” i 2 innych"},
      {3, TranslationOf("pl"), "pl_PL.UTF-8", "„l1.so”, „l2.so” i „l3.so”"},
      // Chinese and Japanese leave out the blanks of their word for "and"
      // beside their quote marks; Korean keeps them.
      {3, TranslationOf("zh_CN"), "zh_CN.UTF-8", "“l1.so”、“l2.so”和“l3.so”"},
      {2, TranslationOf("zh_TW"), "zh_TW.UTF-8", "「l1.so」和「l2.so」"},
      {2, TranslationOf("ja"), "ja_JP.UTF-8", "「l1.so」と「l2.so」"},
      {2, TranslationOf("ko"), "ko_KR.UTF-8", "\"l1.so\" 및 \"l2.so\""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> missing;
    for (size_t i = 1; i <= c.count; ++i) missing.push_back("l" + std::to_string(i) + ".so");
    bool box = false;
    if (c.lang != nullptr) setenv("LANG", c.lang, 1);
    std::string text = Worded({"/no/such/file", 127 << 8, missing, {}, "", ""}, "game", &box,
                              c.lang != nullptr ? 0 : IDS_LOG_SENTENCES);
    unsetenv("LANG");
    EXPECT_EQ(text, Words(c.words, IDS_STOPPED_AT_START, {"game", "exit status 127"}) +
                        Words(c.words, IDS_REASON_LIBRARIES_MISSING, {c.names}))
        << c.words.language << " " << c.count;
  }
}

// Only the system's glibc loader is asked, with the program as its
// argument: it lists what is missing and runs none of the program's code. A
// loader of the program's own is never run, even named like glibc's; a
// script has no loader at all.
TEST(WatcherTest, AsksOnlyTheSystemsGlibcLoaderWhatIsMissing) {
  TempFolder folder;
  std::string game = folder.Write("needs-library", ReadFile(STAND_IN_GAME_WITH_LIBRARY), 0755);
  LoaderReport report = AskTheLoader(game, SpawnOptions());
  EXPECT_EQ(report.libraries, std::vector<std::string>{"libquorvanestandin.so"});
  EXPECT_TRUE(report.versions.empty());
  std::string version;
  std::string newer =
      folder.Write("newer", WithUnknownGlibcVersion(ReadFile(STAND_IN_GAME), &version), 0644);
  report = AskTheLoader(newer, SpawnOptions());
  EXPECT_TRUE(report.libraries.empty());
  EXPECT_EQ(report.versions,
            (std::vector<std::pair<std::string, std::string>>{{"libc.so.6", version}}));

  // The same program asking for a loader of its own, named like glibc's: a
  // program that leaves a mark when it runs, at a path of the same length.
  std::string program = ReadFile(STAND_IN_GAME_WITH_LIBRARY);
  size_t at = program.find("/ld-linux");
  ASSERT_NE(at, std::string::npos);
  while (at > 0 && program[at - 1] != '\0') --at;
  std::string loader = program.substr(at, program.find('\0', at) - at);
  std::string own = "/tmp/ld-linux-" + std::to_string(getpid());
  ASSERT_LE(own.size(), loader.size());
  own.resize(loader.size(), 'x');
  std::string mark = folder / "loader-ran";
  { std::ofstream(own) << ReadFile(LEAVE_MARK); }
  ASSERT_EQ(chmod(own.c_str(), 0755), 0);
  program.replace(at, loader.size(), own);
  std::string renamed = folder.Write("own-loader", program, 0755);
  setenv("LEAVE_MARK", mark.c_str(), 1);
  report = AskTheLoader(renamed, SpawnOptions());
  unsetenv("LEAVE_MARK");
  EXPECT_TRUE(report.libraries.empty() && report.versions.empty());
  EXPECT_NE(access(mark.c_str(), F_OK), 0) << "the game's own loader ran";
  unlink(own.c_str());

  std::string script = folder.Write("script", "#!/bin/sh\ntouch \"$0.ran\"\n", 0755);
  report = AskTheLoader(script, SpawnOptions());
  EXPECT_TRUE(report.libraries.empty() && report.versions.empty());
  EXPECT_NE(access((script + ".ran").c_str(), F_OK), 0) << "the script ran";
}

}  // namespace
