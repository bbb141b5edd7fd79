#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "TempFolder.h"
#include "platform/Platform.h"
#include "platform/posix/PosixErrors.h"

namespace {

// Runs in a fresh folder that holds a copy of the stand-in game.
class PosixProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder_.path().c_str()), 0);
    folder_.Write("game", ReadFile(STAND_IN_GAME), 0755);
    setenv("STAND_IN_RECORD", (folder_ / "record").c_str(), 1);
  }
  void TearDown() override {
    EXPECT_EQ(chdir(old_cwd_), 0);
    free(old_cwd_);
    unsetenv("STAND_IN_SLEEP_MS");
  }

  // Starts `command`; returns the pid, or 0 with the error in `error`.
  pid_t Start(std::string command, DWORD* error = nullptr) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
      if (error) *error = GetLastError();
      return 0;
    }
    return static_cast<pid_t>(info.dwProcessId);
  }

  // Waits for the stand-in game to end.
  void Finish(pid_t pid) {
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  // The values that the stand-in game recorded under `key`.
  std::vector<std::string> Record(const std::string& key) {
    std::vector<std::string> fields = SplitNul(ReadFile(folder_ / "record")), values;
    for (size_t i = 0; i + 1 < fields.size(); i += 2)
      if (fields[i] == key) values.push_back(fields[i + 1]);
    return values;
  }

  TempFolder folder_;
  char* old_cwd_ = nullptr;
};

TEST_F(PosixProcessTest, StartsTheProgramWithItsArgumentsFolderAndEnvironment) {
  pid_t pid = Start(".\\game first \"second arg\" a\\\\\\\"b \"\"");
  ASSERT_GT(pid, 0);
  Finish(pid);
  EXPECT_EQ(Record("arg"),
            (std::vector<std::string>{".\\game", "first", "second arg", "a\\\"b", ""}));
  // The record path came through the environment; the folder is ours.
  EXPECT_EQ(Record("cwd"), std::vector<std::string>{folder_.path()});
}

TEST_F(PosixProcessTest, FindsQuotedPathsWithBlanksAndBareNamesInTheCurrentFolder) {
  ASSERT_EQ(mkdir((folder_ / "my games").c_str(), 0755), 0);
  folder_.Write("my games/the game", ReadFile(STAND_IN_GAME), 0755);
  pid_t pid = Start("\".\\my games\\the game\" x");
  ASSERT_GT(pid, 0);
  Finish(pid);
  EXPECT_EQ(Record("arg"), (std::vector<std::string>{".\\my games\\the game", "x"}));

  pid = Start("game");  // not on PATH, but here
  ASSERT_GT(pid, 0);
  Finish(pid);
  EXPECT_EQ(Record("arg"), std::vector<std::string>{"game"});
}

TEST_F(PosixProcessTest, ReturnsWithoutWaitingAndGivesTheGameACleanSignalState) {
  setenv("STAND_IN_SLEEP_MS", "1500", 1);
  sigset_t block, old_mask;
  sigemptyset(&block);
  sigaddset(&block, SIGUSR1);
  sigprocmask(SIG_BLOCK, &block, &old_mask);
  struct sigaction ignore = {}, old_pipe = {}, old_child = {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &old_pipe);
  sigaction(SIGCHLD, &ignore, &old_child);

  pid_t pid = Start(".\\game");

  sigprocmask(SIG_SETMASK, &old_mask, nullptr);
  sigaction(SIGPIPE, &old_pipe, nullptr);
  sigaction(SIGCHLD, &old_child, nullptr);
  ASSERT_GT(pid, 0);
  EXPECT_NE(access((folder_ / "record.finished").c_str(), F_OK), 0) << "waited for the game";
  // With SIGCHLD ignored the child was reaped by the system; poll for its end.
  for (int i = 0; i < 100 && access((folder_ / "record.finished").c_str(), F_OK) != 0; ++i)
    usleep(50000);
  EXPECT_EQ(Record("sigblk"), std::vector<std::string>{"0000000000000000"});
  // glibc's posix_spawn starts every child with its two internal signals (32
  // and 33) ignored, whatever it is asked; the C library in the game owns them.
  std::vector<std::string> ignored = Record("sigign");
  ASSERT_EQ(ignored.size(), 1u);
  EXPECT_EQ(std::stoull(ignored[0], nullptr, 16) & ~0x180000000ull, 0u) << ignored[0];
}

TEST_F(PosixProcessTest, FailuresGiveWindowsErrorCodesWithDescriptions) {
  ASSERT_EQ(mkdir((folder_ / "folder").c_str(), 0755), 0);
  folder_.Write("not-executable", ReadFile(STAND_IN_GAME), 0644);
  folder_.Write("text", "just some words\n", 0755);
  struct Case {
    const char* command;
    DWORD code;
  } cases[] = {
      {".\\missing", ERROR_FILE_NOT_FOUND}, {"missing-everywhere-7f3a", ERROR_FILE_NOT_FOUND},
      {"", ERROR_FILE_NOT_FOUND},           {"   ", ERROR_FILE_NOT_FOUND},
      {".\\folder", ERROR_ACCESS_DENIED},   {".\\not-executable", ERROR_ACCESS_DENIED},
      {".\\text", ERROR_BAD_EXE_FORMAT},    {".\\text\\game", ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    DWORD error = 0;
    EXPECT_EQ(Start(c.command, &error), 0) << c.command;
    EXPECT_EQ(error, c.code) << c.command;
    char text[256];
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, text, sizeof text, nullptr);
    ASSERT_GT(length, 2u);
    EXPECT_EQ(std::string(text + length - 2), "\r\n");
  }
}

TEST(PosixErrorsTest, MapsErrnoAndDescribesWhatHasNoWindowsCode) {
  EXPECT_EQ(Win32ErrorFromErrno(EPERM), ERROR_ACCESS_DENIED);
  EXPECT_EQ(Win32ErrorFromErrno(ENOMEM), ERROR_NOT_ENOUGH_MEMORY);
  DWORD loop = Win32ErrorFromErrno(ELOOP);
  EXPECT_EQ(loop, kErrnoErrorFlag | ELOOP);
  char text[256];
  DWORD length = FormatMessageA(0, nullptr, loop, 0, text, sizeof text, nullptr);
  EXPECT_EQ(std::string(text, length), std::string(strerror(ELOOP)) + "\r\n");
  EXPECT_EQ(FormatMessageA(0, nullptr, 1234, 0, text, sizeof text, nullptr), 0u);
  EXPECT_EQ(FormatMessageA(0, nullptr, ERROR_FILE_NOT_FOUND, 0, text, 10, nullptr), 0u);
}

TEST(PosixCurrentDirectoryTest, ReportsTheSizeNeededThenTheFolder) {
  char path[4096];
  std::string cwd = getcwd(path, sizeof path);
  DWORD needed = GetCurrentDirectoryA(0, nullptr);
  EXPECT_EQ(needed, cwd.size() + 1);
  std::vector<char> buffer(needed);
  EXPECT_EQ(GetCurrentDirectoryA(needed, buffer.data()), cwd.size());
  EXPECT_EQ(std::string(buffer.data()), cwd);
}

}  // namespace
