// The watcher: starts the game, reports the start, and watches its first
// seconds.

#include "platform/linux/process/Watcher.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "Lines.h"
#include "platform/linux/process/Descriptors.h"
#include "platform/linux/process/FileKind.h"

namespace {

// What the watcher tells the launcher: the start's errno, and the game's id.
struct StartResult {
  int error;
  pid_t pid;
};

// Milliseconds from now until `deadline`, at least 0.
int MillisecondsUntil(const timespec& deadline) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  long long ms =
      (deadline.tv_sec - now.tv_sec) * 1000LL + (deadline.tv_nsec - now.tv_nsec) / 1000000;
  return ms < 0 ? 0 : static_cast<int>(ms);
}

timespec SecondsFromNow(int seconds) {
  timespec deadline;
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += seconds;
  return deadline;
}

// The current folder, "" where it cannot be told (a deleted one).
std::string CurrentFolder() {
  std::vector<char> path(4096);
  while (getcwd(path.data(), path.size()) == nullptr) {
    if (errno != ERANGE) return "";
    path.resize(path.size() * 2);
  }
  return path.data();
}

// The set that holds SIGCHLD alone.
sigset_t ChildSignal() {
  sigset_t child;
  sigemptyset(&child);
  sigaddset(&child, SIGCHLD);
  return child;
}

// Waits until child `pid` ends or `deadline` passes, with SIGCHLD blocked and
// at its default; returns whether it ended, with its wait status.
bool WaitUntil(pid_t pid, const timespec& deadline, int* status) {
  sigset_t child = ChildSignal();
  while (true) {
    pid_t done = waitpid(pid, status, WNOHANG);
    if (done == pid) return true;
    if (done < 0 && errno != EINTR) return false;
    int ms = MillisecondsUntil(deadline);
    if (ms == 0) return false;
    timespec wait = {ms / 1000, (ms % 1000) * 1000000L};
    sigtimedwait(&child, nullptr, &wait);
  }
}

// The watcher's life, in the process forked for it: never returns.
[[noreturn]] void Watch(int report_fd, const std::string& program,
                        const std::vector<std::string>& arguments, const SpawnOptions& options,
                        OnEarlyEnd report, int window_seconds) {
  // A terminal that closes during the window must not end the watcher. And
  // nothing of the launcher's but the standard streams stays open here: a
  // pipe end that the launcher's parent waits on must close when the
  // launcher ends, as the game holds none either.
  setsid();
  CloseFromBut(STDERR_FILENO + 1, report_fd);
  // With SIGCHLD ignored (a parent's choice that we inherit) the game's end
  // could not be seen; blocked, it waits to be taken. Spawn gives the game
  // its own settings back.
  signal(SIGCHLD, SIG_DFL);
  sigset_t child = ChildSignal();
  sigprocmask(SIG_BLOCK, &child, nullptr);

  // The game's folder as the game starts in it, for the report: a player
  // may delete it, or an uninstaller, while the game fails.
  std::string folder = CurrentFolder();
  StartResult result = {0, 0};
  result.error = Spawn(&result.pid, program, arguments, options);
  timespec deadline = SecondsFromNow(window_seconds);
  while (write(report_fd, &result, sizeof result) < 0 && errno == EINTR) {
  }
  close(report_fd);
  if (result.error != 0) _exit(0);
  // From here on the watcher needs standard error alone, for its line: one
  // that held the launcher's output would keep `out=$(launcher)`, or a store
  // client reading the launcher's output to its end, waiting for the window.
  int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (nothing >= 0) {
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);
    close(nothing);
  }

  int status = 0;
  if (!WaitUntil(result.pid, deadline, &status)) _exit(0);  // it runs: all is well
  GameStatus seen = {program, status, {}, {}, "", folder, window_seconds};
  // The loader ends with 127 when a library is missing, and with 1 when a
  // library lacks a symbol version (a game built on a newer system).
  if (WIFEXITED(status) && (WEXITSTATUS(status) == 127 || WEXITSTATUS(status) == 1)) {
    LoaderReport loader = AskTheLoader(program, options);
    seen.missing_libraries = loader.libraries;
    seen.missing_versions = loader.versions;
    seen.loader_words = loader.words;
  }
  if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) report(seen);
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

}  // namespace

int SpawnWatched(pid_t* pid, const std::string& program, const std::vector<std::string>& arguments,
                 const SpawnOptions& options, OnEarlyEnd report, int window_seconds) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return Spawn(pid, program, arguments, options);
  // A watcher that dies before its report (the OOM killer, a debugger)
  // leaves its game, should it have started one, an orphan: taken in by this
  // process until the report is read, so that it can be found.
  int was_subreaper = 0;
  prctl(PR_GET_CHILD_SUBREAPER, &was_subreaper);
  if (!was_subreaper) prctl(PR_SET_CHILD_SUBREAPER, 1);
  auto done_taking_in = [&] {
    if (!was_subreaper) prctl(PR_SET_CHILD_SUBREAPER, 0);
  };
  // The launcher has one thread, so the child may go on as a whole program
  // (glibc allows only async-signal-safe calls after the bare _Fork).
  pid_t watcher = fork();
  if (watcher < 0) {
    done_taking_in();
    close(fds[0]);
    close(fds[1]);
    return Spawn(pid, program, arguments, options);
  }
  if (watcher == 0) {
    close(fds[0]);
    Watch(fds[1], program, arguments, options, report, window_seconds);
  }
  close(fds[1]);
  StartResult result = {ECHILD, 0};
  ssize_t n;
  while ((n = read(fds[0], &result, sizeof result)) < 0 && errno == EINTR) {
  }
  if (n != static_cast<ssize_t>(sizeof result)) {
    // The watcher ended without a word: the start is not known from it, and
    // must not be told as a failure of the game. Its game, if it started
    // one, is this process's child now; without one, the game is started
    // here, unwatched.
    close(fds[0]);
    while (waitpid(watcher, nullptr, 0) < 0 && errno == EINTR) {
    }
    siginfo_t adopted = {};
    bool started = waitid(P_ALL, 0, &adopted, WEXITED | WNOHANG | WNOWAIT) == 0;
    done_taking_in();
    if (!started) return Spawn(pid, program, arguments, options);
    *pid = adopted.si_pid;  // 0 while it runs: known to be there, not by its id
    return 0;
  }
  done_taking_in();
  if (result.error != 0) {
    close(fds[0]);
    // It ends at once; it is not left as a zombie while a box is up.
    while (waitpid(watcher, nullptr, 0) < 0 && errno == EINTR) {
    }
    // At the limit of processes (RLIMIT_NPROC), the watcher took the place
    // that the game needed: without a watcher, the game may start.
    if (result.error == EAGAIN) return Spawn(pid, program, arguments, options);
    return result.error;
  }
  close(fds[0]);
  *pid = result.pid;
  return 0;
}

LoaderReport AskTheLoader(const std::string& file, const SpawnOptions& options) {
  LoaderReport report;
  std::string loader = ProgramLoader(file);
  std::string base = loader.substr(loader.rfind('/') + 1);
  std::string folder = loader.substr(0, loader.size() - base.size());
  bool system_folder =
      folder == "/lib/" || folder == "/lib64/" || folder == "/usr/lib/" || folder == "/usr/lib64/";
  if (!system_folder || base.compare(0, 8, "ld-linux") != 0) return report;

  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return report;
  SpawnOptions trace = options;
  trace.own_session = false;
  trace.output = fds[1];
  trace.errors_to_output = true;  // where it tells of missing versions
  trace.environment.push_back("LD_TRACE_LOADED_OBJECTS=1");
  pid_t pid = 0;
  int error = Spawn(&pid, loader, {loader, file}, trace);
  close(fds[1]);
  std::string listing;
  if (error == 0) {
    // Bounded: the loader answers at once, and its list is short.
    const size_t kMaxOutput = 64 * 1024;
    timespec deadline = SecondsFromNow(5);
    char buffer[4096];
    pollfd readable = {fds[0], POLLIN, 0};
    while (listing.size() < kMaxOutput) {
      int ready = poll(&readable, 1, MillisecondsUntil(deadline));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) break;
      ssize_t n = read(fds[0], buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      listing.append(buffer, static_cast<size_t>(n));
    }
    kill(pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  close(fds[0]);

  // Lines such as "\tlibSDL2-2.0.so.0 => not found", and "./Quorvane:
  // /lib/x86_64-linux-gnu/libc.so.6: version `GLIBC_2.34' not found
  // (required by ./Quorvane)".
  for (const std::string& line : Lines(listing)) {
    size_t arrow = line.find(" => not found");
    if (arrow != std::string::npos) {
      size_t name = line.find_first_not_of(" \t");
      report.libraries.push_back(line.substr(name, arrow - name));
      report.words += line + "\n";
      continue;
    }
    size_t version = line.find(": version `");
    size_t quote = line.find("' not found", version);
    if (version == std::string::npos || quote == std::string::npos) continue;
    report.words += line + "\n";
    size_t library = line.rfind(": ", version - 1);
    library = library == std::string::npos ? 0 : library + 2;
    std::string path = line.substr(library, version - library);
    std::string name = path.substr(path.rfind('/') + 1);
    std::string needed = line.substr(version + 11, quote - version - 11);
    bool known = false;
    for (const auto& seen : report.versions)
      known = known || (seen.first == name && seen.second == needed);
    if (!known) report.versions.emplace_back(name, needed);
  }
  return report;
}
