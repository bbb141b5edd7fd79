#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "TempFolder.h"
#include "platform/Platform.h"

namespace {

// Runs in a fresh folder that holds a copy of the stand-in game, which
// records how it was started and then waits at a gate (a FIFO) until the
// test lets it go.
class PosixProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder_.path().c_str()), 0);
    folder_.Write("game", ReadFile(STAND_IN_GAME), 0755);
    setenv("STAND_IN_RECORD", (folder_ / "record").c_str(), 1);
    std::string gate = folder_ / "gate";
    ASSERT_EQ(mkfifo(gate.c_str(), 0600), 0);
    // Read and write, so neither this open nor the game's waits for the other.
    gate_ = open(gate.c_str(), O_RDWR);
    ASSERT_GE(gate_, 0);
    setenv("STAND_IN_GATE", gate.c_str(), 1);
  }
  void TearDown() override {
    close(gate_);
    EXPECT_EQ(chdir(old_cwd_), 0);
    free(old_cwd_);
    unsetenv("STAND_IN_GATE");
  }

  // Starts `command` in `folder` (null: ours); returns the pid, or 0 with
  // the error in `error`.
  pid_t Start(std::string command, DWORD* error = nullptr, const char* folder = nullptr) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder, &startup,
                        &info)) {
      if (error) *error = GetLastError();
      return 0;
    }
    return static_cast<pid_t>(info.dwProcessId);
  }

  // Lets the stand-in game through its gate and waits for it to end.
  void Finish(pid_t pid) {
    ASSERT_EQ(write(gate_, "x", 1), 1);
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
  int gate_ = -1;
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

TEST_F(PosixProcessTest, HonoursTheFolderItIsGiven) {
  ASSERT_EQ(mkdir((folder_ / "elsewhere").c_str(), 0755), 0);
  folder_.Write("elsewhere/other", ReadFile(STAND_IN_GAME), 0755);
  for (const char* command : {"other", ".\\other"}) {
    pid_t pid = Start(command, nullptr, (folder_ / "elsewhere").c_str());
    ASSERT_GT(pid, 0) << command;
    Finish(pid);
    EXPECT_EQ(Record("cwd"), std::vector<std::string>{folder_ / "elsewhere"}) << command;
  }
  DWORD error = 0;
  EXPECT_EQ(Start("game", &error, (folder_ / "missing").c_str()), 0);
  EXPECT_EQ(error, ERROR_FILE_NOT_FOUND);
}

// The game is held at its gate until the end, so a CreateProcessA that waited
// for it would never return.
TEST_F(PosixProcessTest, ReturnsWhileTheGameRunsInASessionOfItsOwn) {
  pid_t pid = Start(".\\game");
  ASSERT_GT(pid, 0);
  EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "the game has already ended";
  Finish(pid);
  EXPECT_EQ(Record("sid"), std::vector<std::string>{std::to_string(pid)});
  EXPECT_NE(getsid(0), pid);
}

TEST_F(PosixProcessTest, TheGameKeepsChosenSignalDispositionsButNotSigpipeOrSigchld) {
  int ignored[] = {SIGHUP, SIGINT, SIGPIPE, SIGCHLD};
  struct sigaction ignore = {}, saved[4];
  ignore.sa_handler = SIG_IGN;
  for (int i = 0; i < 4; ++i) sigaction(ignored[i], &ignore, &saved[i]);
  sigset_t block, old_mask;
  sigemptyset(&block);
  sigaddset(&block, SIGUSR1);
  sigprocmask(SIG_BLOCK, &block, &old_mask);

  pid_t pid = Start(".\\game");

  // Restored while the game waits at its gate, so that it can be waited for.
  sigprocmask(SIG_SETMASK, &old_mask, nullptr);
  for (int i = 0; i < 4; ++i) sigaction(ignored[i], &saved[i], nullptr);
  ASSERT_GT(pid, 0);
  Finish(pid);
  EXPECT_EQ(Record("sigblk"), std::vector<std::string>{"0000000000000000"});
  std::vector<std::string> recorded = Record("sigign");
  ASSERT_EQ(recorded.size(), 1u);
  // glibc's posix_spawn starts every child with its two internal signals (32
  // and 33) ignored, whatever it is asked; the C library in the game owns them.
  unsigned long long mask = std::stoull(recorded[0], nullptr, 16) & ~0x180000000ull;
  EXPECT_EQ(mask, (1ull << (SIGHUP - 1)) | (1ull << (SIGINT - 1))) << recorded[0];
}

TEST_F(PosixProcessTest, FailuresGiveWindowsErrorCodes) {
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
  }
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

TEST(PosixCurrentDirectoryTest, ADeletedFolderCannotBeTold) {
  char* old_cwd = getcwd(nullptr, 0);
  {
    TempFolder gone;
    ASSERT_EQ(chdir(gone.path().c_str()), 0);
  }
  char buffer[64];
  EXPECT_EQ(GetCurrentDirectoryA(0, nullptr), 0u);
  EXPECT_EQ(GetCurrentDirectoryA(sizeof buffer, buffer), 0u);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(chdir(old_cwd), 0);
  free(old_cwd);
}

}  // namespace
