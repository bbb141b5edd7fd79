// AppendToLog and SystemDescription on Linux: the support log under the
// player's state folder (the XDG base directories), and the kernel and the
// distribution that it names.

#include "platform/linux/LogFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "AsciiLower.h"
#include "Lines.h"
#include "platform/Platform.h"
#include "platform/linux/process/FileKind.h"

namespace {

// Makes the folder `path`, and those above it that are missing, for the
// player alone, as their programs' state is; whether it is a folder then.
bool MakeFolders(const std::string& path) {
  for (size_t end = 1; end <= path.size(); ++end) {
    if (end < path.size() && path[end] != '/') continue;
    if (mkdir(path.substr(0, end).c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The log at `path`, opened to append and created where missing: never a
// symbolic link, nor anything but a regular file (a named pipe there would
// block the watcher, a device take the entry). -1 otherwise.
int OpenToAppend(const std::string& path) {
  int fd =
      open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

// Whether `fd` is still the file at `path`: another launcher may have moved
// it aside since it was opened.
bool IsStillAt(int fd, const std::string& path) {
  struct stat open_file, named;
  return fstat(fd, &open_file) == 0 && lstat(path.c_str(), &named) == 0 &&
         open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

timespec Now() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now;
}

long long NanosecondsUntil(const timespec& deadline) {
  timespec now = Now();
  return (deadline.tv_sec - now.tv_sec) * 1000000000LL + (deadline.tv_nsec - now.tv_nsec);
}

// Locks `fd` for this launcher's turn, tried without blocking until
// `deadline`: whatever holds the lock (a launcher stopped inside its append
// by Ctrl-Z, a tool that locks the file, a lost lock on NFS) could hold it
// for ever, and the box waits for the log. Whether it is this launcher's
// turn. A file system that has no such locks has no turns to wait for.
bool TakeTurn(int fd, const timespec& deadline) {
  long long pause = 1000000;  // 1 ms, doubled up to 64 ms
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    long long left = NanosecondsUntil(deadline);
    if (left <= 0) return false;
    timespec wait = {0, static_cast<long>(pause < left ? pause : left)};
    nanosleep(&wait, nullptr);
    if (pause < 64000000) pause *= 2;
  }
  return true;
}

// Appends `entry` to `fd`, which held `size` bytes, in one write, so that an
// entry is whole whatever else appends; whether it was. A write cut short (a
// disk that fills, a limit on file sizes) is taken back, where the file
// holds nothing but what it held and this part: no half entry stays for the
// next to be glued to. A limit on file sizes (ulimit -f) would also send
// SIGXFSZ, which ends a process: it is ignored meanwhile, so the write fails
// with EFBIG instead, and put back as it was.
bool AppendWhole(int fd, const std::string& entry, off_t size) {
  struct sigaction ignore = {}, before;
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  bool ignoring = sigaction(SIGXFSZ, &ignore, &before) == 0;
  ssize_t written;
  do {
    written = write(fd, entry.data(), entry.size());
  } while (written < 0 && errno == EINTR);
  if (ignoring) sigaction(SIGXFSZ, &before, nullptr);
  if (written == static_cast<ssize_t>(entry.size())) return true;
  struct stat status;
  if (written > 0 && fstat(fd, &status) == 0 && status.st_size == size + written)
    while (ftruncate(fd, size) != 0 && errno == EINTR) {
    }
  return false;
}

// The value of `key` in an os-release file's text, its quotes taken off.
std::string OsReleaseValue(const std::string& text, const std::string& key) {
  for (const std::string& line : Lines(text)) {
    if (line.compare(0, key.size() + 1, key + "=") != 0) continue;
    std::string value = line.substr(key.size() + 1);
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
      value = value.substr(1, value.size() - 2);
    std::string unescaped;
    for (size_t i = 0; i < value.size(); ++i) {
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      unescaped += value[i];
    }
    return unescaped;
  }
  return "";
}

}  // namespace

bool AppendToLogFile(const std::string& path, const std::string& entry, uint64_t limit,
                     int turn_milliseconds) {
  timespec deadline = Now();
  deadline.tv_sec += turn_milliseconds / 1000;
  deadline.tv_nsec += (turn_milliseconds % 1000) * 1000000L;
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_nsec -= 1000000000L;
    ++deadline.tv_sec;
  }
  // Launchers that fail at once take turns, by a lock on the log: each
  // checks, in its turn, that the file is still the log and has room, and
  // moves a full one aside before it writes. A few turns at most: each one
  // that comes back has found a log moved aside by another.
  for (int turn = 0; turn < 4; ++turn) {
    int fd = OpenToAppend(path);
    if (fd < 0) return false;
    bool in_turn = TakeTurn(fd, deadline);
    struct stat status;
    if (!IsStillAt(fd, path) || fstat(fd, &status) != 0) {
      close(fd);
      continue;
    }
    // Without its turn a launcher moves nothing aside, which could be the
    // fresh log of one that has it. A move that cannot be made (a folder
    // named "launcher.log.1") leaves the entry to go in past the bound: the
    // next entry tries the move again.
    if (in_turn && status.st_size > 0 &&
        static_cast<uint64_t>(status.st_size) + entry.size() > limit &&
        rename(path.c_str(), (path + ".1").c_str()) == 0) {
      close(fd);
      continue;
    }
    bool whole = AppendWhole(fd, entry, status.st_size);
    close(fd);
    return whole;
  }
  return false;
}

std::string AppendToLog(const std::string& name, const std::string& entry, uint64_t limit) {
  // $XDG_STATE_HOME where it is an absolute path (a relative one is to be
  // ignored), else ~/.local/state.
  std::string state;
  const char* xdg = getenv("XDG_STATE_HOME");
  const char* home = getenv("HOME");
  if (xdg != nullptr && xdg[0] == '/')
    state = xdg;
  else if (home != nullptr && home[0] == '/')
    state = std::string(home) + "/.local/state";
  else
    return "";
  std::string folder = state + "/" + AsciiLower(name);
  if (!MakeFolders(folder)) return "";
  std::string path = folder + "/launcher.log";
  return AppendToLogFile(path, entry, limit, static_cast<int>(kLogTurnMilliseconds)) ? path : "";
}

std::string SystemDescription() {
  std::string system;
  struct utsname names;
  if (uname(&names) == 0)
    system = std::string(names.sysname) + " " + names.release + " " + names.machine;
  for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
    if (access(file, R_OK) != 0) continue;
    std::string pretty = OsReleaseValue(File(file).Read(0, 64 * 1024), "PRETTY_NAME");
    if (!pretty.empty()) system += (system.empty() ? "" : "; ") + pretty;
    break;
  }
  return system;
}
