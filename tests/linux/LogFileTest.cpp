// The support log's file: its turns, its bound, whole entries, and what may
// be found at its path.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "linux/TempFolder.h"
#include "platform/Platform.h"
#include "platform/linux/LogFile.h"

namespace {

const std::string kEntry = std::string(300, 'e') + "\n\n";
const uint64_t kLimit = 4096;

// A process of its own that holds the lock on `path` (as another launcher
// inside its append, or any tool that locks the file), until released.
class LockHolder {
 public:
  explicit LockHolder(const std::string& path) {
    int locked[2], release[2];
    if (pipe(locked) != 0 || pipe(release) != 0) abort();
    pid_ = fork();
    if (pid_ == 0) {
      close(locked[0]);
      close(release[1]);
      int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0600);
      char byte = flock(fd, LOCK_EX) == 0 ? 'L' : 'F';
      if (write(locked[1], &byte, 1) != 1) _exit(1);
      if (read(release[0], &byte, 1) < 0) _exit(1);  // until released, or the test is gone
      _exit(0);
    }
    close(locked[1]);
    close(release[0]);
    release_ = release[1];
    char byte = 0;
    locked_ = read(locked[0], &byte, 1) == 1 && byte == 'L';
    close(locked[0]);
  }
  ~LockHolder() {
    close(release_);
    waitpid(pid_, nullptr, 0);
  }
  bool locked() const { return locked_; }

 private:
  pid_t pid_;
  int release_;
  bool locked_;
};

// Whether another process holds the lock on `path` still.
bool LockIsHeld(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY);
  bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);
  return held;
}

// What the function gives back when called in a process of its own under
// `limit` bytes of file size (RLIMIT_FSIZE): "written", "not written", or
// how the process ended otherwise. The signal SIGXFSZ is left at its
// default, which ends a process, and must be so again after the call.
std::string AppendUnderSizeLimit(const std::string& path, rlim_t limit) {
  pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_DFL);
    rlimit size = {limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(3);
    bool written = AppendToLogFile(path, kEntry, 1 << 20, 1000);
    struct sigaction after;
    sigaction(SIGXFSZ, nullptr, &after);
    if (after.sa_handler != SIG_DFL) _exit(4);
    _exit(written ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  switch (WEXITSTATUS(status)) {
    case 0:
      return "written";
    case 1:
      return "not written";
    case 4:
      return "SIGXFSZ left changed";
    default:
      return "exit " + std::to_string(WEXITSTATUS(status));
  }
}

// Another process holds the lock for as long as it likes: the entry goes in
// without a turn once the wait is over, while the lock is still held, and a
// full log is not moved aside by a launcher that does not have its turn.
TEST(LogFileTest, ALockHeldElsewhereDelaysTheEntryOnlyUpToTheBound) {
  struct Case {
    const char* name;
    std::string before;
  } cases[] = {
      {"a log with room", "an earlier entry\n\n"},
      {"a full log", std::string(kLimit - 10, 'x')},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    std::string log = folder.Write("launcher.log", c.before, 0600);
    LockHolder holder(log);
    ASSERT_TRUE(holder.locked()) << c.name;
    EXPECT_TRUE(AppendToLogFile(log, kEntry, kLimit, 50)) << c.name;
    EXPECT_TRUE(LockIsHeld(log)) << c.name;
    EXPECT_EQ(ReadFile(log), c.before + kEntry) << c.name;
    EXPECT_NE(access((log + ".1").c_str(), F_OK), 0) << c.name;
  }
}

// A limit on file sizes (ulimit -f) below what the log would reach: the
// write fails, or is cut short and taken back, and neither ends the
// process; the log is as it was.
TEST(LogFileTest, AFileSizeLimitLeavesTheLogWholeAndTheProcessAlive) {
  struct Case {
    const char* name;
    size_t before;
    rlim_t limit;
  } cases[] = {
      {"the log already past the limit", 2000, 1000},
      {"the limit inside the entry", 1000, 1000 + kEntry.size() / 2},
      {"the limit at the log's end", 1000, 1000},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    std::string before = std::string(c.before - 2, 'x') + "\n\n";
    std::string log = folder.Write("launcher.log", before, 0600);
    EXPECT_EQ(AppendUnderSizeLimit(log, c.limit), "not written") << c.name;
    EXPECT_EQ(ReadFile(log), before) << c.name;
  }
  // And with room under the limit, the entry goes in.
  TempFolder folder;
  std::string log = folder.Write("launcher.log", "x\n\n", 0600);
  EXPECT_EQ(AppendUnderSizeLimit(log, 3 + kEntry.size()), "written");
  EXPECT_EQ(ReadFile(log), "x\n\n" + kEntry);
}

// A full log whose ".1" cannot be replaced (a folder of that name) still
// takes the entry, past its bound; once the move can be made, it is.
TEST(LogFileTest, AFullLogThatCannotBeMovedAsideStillTakesTheEntry) {
  TempFolder folder;
  std::string full(kLimit - 10, 'x');
  std::string log = folder.Write("launcher.log", full, 0600);
  ASSERT_EQ(mkdir((log + ".1").c_str(), 0700), 0);
  EXPECT_TRUE(AppendToLogFile(log, kEntry, kLimit, 1000));
  EXPECT_EQ(ReadFile(log), full + kEntry);

  ASSERT_EQ(rmdir((log + ".1").c_str()), 0);
  EXPECT_TRUE(AppendToLogFile(log, kEntry, kLimit, 1000));
  EXPECT_EQ(ReadFile(log + ".1"), full + kEntry);
  EXPECT_EQ(ReadFile(log), kEntry);
}

// A named pipe at the log's path, with or without a reader, takes nothing
// and keeps nothing waiting: an open of it would block without a reader,
// and a write with one.
TEST(LogFileTest, ANamedPipeAtTheLogsPathIsLeftAlone) {
  for (bool reader : {false, true}) {
    TempFolder folder;
    std::string log = folder / "launcher.log";
    ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
    int fd = reader ? open(log.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    EXPECT_FALSE(AppendToLogFile(log, kEntry, kLimit, 1000)) << reader;
    if (reader) {
      char byte;
      EXPECT_EQ(read(fd, &byte, 1), 0) << "the pipe's reader got the entry";
      close(fd);
    }
  }
}

// What the log makes is the player's alone, whatever the umask lets
// through: the folders 0700, the file 0600.
TEST(LogFileTest, WhatTheLogMakesIsThePlayersAlone) {
  TempFolder folder;
  const char* was = getenv("XDG_STATE_HOME");
  std::string kept = was != nullptr ? was : "";
  setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
  mode_t mask = umask(0);
  std::string log = AppendToLog("Quorvane Test", kEntry, kLimit);
  umask(mask);
  if (was != nullptr)
    setenv("XDG_STATE_HOME", kept.c_str(), 1);
  else
    unsetenv("XDG_STATE_HOME");
  ASSERT_EQ(log, folder / "state/quorvane test/launcher.log");
  struct Case {
    std::string path;
    mode_t mode;
  } cases[] = {
      {folder / "state", S_IFDIR | 0700},
      {folder / "state/quorvane test", S_IFDIR | 0700},
      {log, S_IFREG | 0600},
  };
  for (const Case& c : cases) {
    struct stat status;
    ASSERT_EQ(lstat(c.path.c_str(), &status), 0) << c.path;
    EXPECT_EQ(status.st_mode, c.mode) << c.path;
  }
}

}  // namespace
