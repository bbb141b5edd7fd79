#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <map>

#include "ExpectedTexts.h"
#include "TempFolder.h"
#include "platform/linux/process/CommandLine.h"
#include "platform/linux/process/Watcher.h"

namespace {

// The report is made in the watcher, a process of its own: it goes to a file.
std::string report_file;
void RecordReport(const EarlyEnd& end) {
  bool box = false;
  std::string text = DescribeEarlyEnd(end, English(), &box);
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
  // A start script that runs the game without exec, as most do.
  folder.Write("starts-game", "#!/bin/sh\n\"$(dirname \"$0\")/game\" \"$@\"\n", 0755);
  setenv("STAND_IN_RECORD", (folder / "record").c_str(), 1);

  struct Case {
    const char* game;
    const char* variable;  // how the stand-in game ends, or null
    const char* value;
    int status;  // the game's, and so the watcher's: 128 + a signal
    std::string report;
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
      {"option-crlf", nullptr, nullptr, 2,
       Box("option-crlf", "exit status 2", kEarlyEndWindowsLineEndings)},
      {"game", "STAND_IN_EXIT", "126", 126, Box("game", "exit status 126", kEarlyEndMayNotRun)},
      {"game", "STAND_IN_SIGNAL", "4", 128 + SIGILL, Box("game", "SIGILL", kEarlyEndProcessor)},
      {"game", "STAND_IN_SIGNAL", "11", 128 + SIGSEGV, Box("game", "SIGSEGV", kEarlyEndCrash)},
      {"game", "STAND_IN_SIGNAL", "7", 128 + SIGBUS, Box("game", "SIGBUS", kEarlyEndCrash)},
      {"game", "STAND_IN_SIGNAL", "6", 128 + SIGABRT, Box("game", "SIGABRT", kEarlyEndCrash)},
      // Its shell tells of the game's end as 128 + the signal.
      {"starts-game", "STAND_IN_SIGNAL", "4", 128 + SIGILL,
       Box("starts-game", "exit status 132", kEarlyEndProcessor)},
      {"starts-game", "STAND_IN_SIGNAL", "11", 128 + SIGSEGV,
       Box("starts-game", "exit status 139", kEarlyEndCrash)},
      {"starts-game", "STAND_IN_SIGNAL", "15", 128 + SIGTERM,
       "line: " + Fill(kEarlyEndNoBox, {{"COMMAND", "starts-game"}, {"HOW", "exit status 143"}}) +
           "\n"},
      // Games end at once for reasons of their own: a line, but no box.
      {"game", "STAND_IN_EXIT", "1", 1,
       "line: " + Fill(kEarlyEndNoBox, {{"COMMAND", "game"}, {"HOW", "exit status 1"}}) + "\n"},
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
    int error = SpawnWatched(&game, file, {c.game}, SpawnOptions(), c.game, RecordReport);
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

// A command or a library name cannot reverse the rest of the text.
TEST(WatcherTest, BidirectionalControlsInNamesAreShownNotObeyed) {
  bool box = false;
  EXPECT_EQ(
      DescribeEarlyEnd(
          {".\\Quor\xe2\x80\xaevane", "/no/such/file", 127 << 8, {"lib\xe2\x81\xa7x.so"}},
          English(), &box),
      Fill(kEarlyEnd, {{"COMMAND", ".\\Quor<U+202E>vane"},
                       {"HOW", "exit status 127"},
                       {"REASON", Fill(kEarlyEndLibrary, {{"LIBRARY", "lib<U+2067>x.so"}})}}));
  EXPECT_TRUE(box);
}

// Only glibc's loader lists a program's libraries without running it; any
// other would run the game. A script has no loader at all.
TEST(WatcherTest, AsksOnlyGlibcsLoaderForMissingLibraries) {
  TempFolder folder;
  std::string game = folder.Write("needs-library", ReadFile(STAND_IN_GAME_WITH_LIBRARY), 0755);
  EXPECT_EQ(MissingLibraries(game, {game}, SpawnOptions()),
            std::vector<std::string>{"libquorvanestandin.so"});
  // The same program asking for its loader under a name that is not
  // glibc's: a link, of the same length, to glibc's loader.
  std::string program = ReadFile(STAND_IN_GAME_WITH_LIBRARY);
  size_t at = program.find("/ld-linux");
  ASSERT_NE(at, std::string::npos);
  while (at > 0 && program[at - 1] != '\0') --at;
  std::string loader = program.substr(at, program.find('\0', at) - at);
  std::string other = "/tmp/qv" + std::to_string(getpid());
  ASSERT_LE(other.size(), loader.size());
  other.resize(loader.size(), 'x');
  ASSERT_EQ(symlink(loader.c_str(), other.c_str()), 0) << other;
  program.replace(at, loader.size(), other);
  std::string renamed = folder.Write("other-loader", program, 0755);
  EXPECT_EQ(MissingLibraries(renamed, {renamed}, SpawnOptions()), std::vector<std::string>{});
  unlink(other.c_str());

  std::string script = folder.Write("script", "#!/bin/sh\ntouch \"$0.ran\"\n", 0755);
  EXPECT_EQ(MissingLibraries(script, {script}, SpawnOptions()), std::vector<std::string>{});
  EXPECT_NE(access((script + ".ran").c_str(), F_OK), 0) << "the script ran";
}

}  // namespace
