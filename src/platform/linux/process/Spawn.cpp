// Starting a program file with posix_spawn, or fork and exec where a
// sandbox refuses what posix_spawn uses.

#include "platform/linux/process/Spawn.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "platform/linux/process/Descriptors.h"

extern char** environ;

namespace {

// Fills in the attributes and file actions for `options`; returns 0 or the
// error of the first step that failed.
int Prepare(const SpawnOptions& options, posix_spawnattr_t* attributes,
            posix_spawn_file_actions_t* actions) {
  // Runtimes such as Python's and Node's often leave SIGPIPE and SIGCHLD
  // ignored by accident, and a program expects both at their default. Any
  // other disposition is the parent's deliberate choice and is kept.
  sigset_t none, reset;
  sigemptyset(&none);
  sigemptyset(&reset);
  sigaddset(&reset, SIGPIPE);
  sigaddset(&reset, SIGCHLD);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  if (options.own_session) flags |= POSIX_SPAWN_SETSID;

  int error = posix_spawnattr_setsigmask(attributes, &none);
  if (error == 0) error = posix_spawnattr_setsigdefault(attributes, &reset);
  if (error == 0) error = posix_spawnattr_setflags(attributes, flags);
  if (error == 0 && options.input >= 0)
    error = posix_spawn_file_actions_adddup2(actions, options.input, STDIN_FILENO);
  if (error == 0 && options.output >= 0)
    error = posix_spawn_file_actions_adddup2(actions, options.output, STDOUT_FILENO);
  if (error == 0 && options.output >= 0 && options.errors_to_output)
    error = posix_spawn_file_actions_adddup2(actions, options.output, STDERR_FILENO);
  // Marking this process's own descriptors close-on-exec costs one system
  // call and no allocation, where a file action costs both; this process has
  // no later use for them in a child. (glibc's closefrom file action would
  // need /proc on kernels before 5.9.)
  if (error == 0 && options.standard_streams_only) MarkCloseOnExecFrom(STDERR_FILENO + 1);
  return error;
}

// Starts `program` as posix_spawn would, with fork and exec: for sandboxes
// whose filter answers clone3, which posix_spawn uses, with EPERM (older
// container profiles do), where glibc falls back to clone only on ENOSYS.
// Returns 0, or the errno of the failure.
int ForkAndExec(pid_t* pid, const std::string& program, char** argv, char** environment,
                const SpawnOptions& options) {
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return errno;
  pid_t child = fork();
  if (child < 0) {
    int error = errno;
    close(report[0]);
    close(report[1]);
    return error;
  }
  if (child == 0) {
    if (options.own_session) setsid();
    signal(SIGPIPE, SIG_DFL);
    signal(SIGCHLD, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (options.input >= 0) dup2(options.input, STDIN_FILENO);
    if (options.output >= 0) dup2(options.output, STDOUT_FILENO);
    if (options.output >= 0 && options.errors_to_output) dup2(options.output, STDERR_FILENO);
    execve(program.c_str(), argv, environment);
    int error = errno;
    while (write(report[1], &error, sizeof error) < 0 && errno == EINTR) {
    }
    _exit(127);
  }
  close(report[1]);
  int error = 0;
  ssize_t n;
  while ((n = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  if (n != static_cast<ssize_t>(sizeof error)) error = 0;  // the pipe closed at exec
  if (error != 0) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return error;
  }
  *pid = child;
  return 0;
}

// This process's environment with `options.environment`'s entries in place
// of ours of their names, built in `entries`.
char** Environment(const SpawnOptions& options, std::vector<char*>* entries) {
  for (const std::string& entry : options.environment)
    entries->push_back(const_cast<char*>(entry.c_str()));
  for (char** entry = environ; *entry != nullptr; ++entry) {
    bool replaced = false;
    for (const std::string& own : options.environment)
      replaced = replaced || strncmp(*entry, own.c_str(), own.find('=') + 1) == 0;
    if (!replaced) entries->push_back(*entry);
  }
  entries->push_back(nullptr);
  return entries->data();
}

}  // namespace

int Spawn(pid_t* pid, const std::string& program, const std::vector<std::string>& arguments,
          const SpawnOptions& options) {
  // A game's command has few arguments: their list then lives on the stack,
  // and a start allocates nothing for it.
  char* few[16];
  std::vector<char*> many;
  char** argv = few;
  if (arguments.size() >= sizeof few / sizeof few[0]) {
    many.resize(arguments.size() + 1);
    argv = many.data();
  }
  for (size_t i = 0; i < arguments.size(); ++i) argv[i] = const_cast<char*>(arguments[i].c_str());
  argv[arguments.size()] = nullptr;

  posix_spawnattr_t attributes;
  int error = posix_spawnattr_init(&attributes);
  if (error != 0) return error;
  posix_spawn_file_actions_t actions;
  error = posix_spawn_file_actions_init(&actions);
  if (error != 0) {
    posix_spawnattr_destroy(&attributes);
    return error;
  }

  std::vector<char*> changed;
  char** environment = options.environment.empty() ? environ : Environment(options, &changed);

  error = Prepare(options, &attributes, &actions);
  if (error == 0) {
    error = posix_spawn(pid, program.c_str(), &actions, &attributes, argv, environment);
    if (error == EPERM) error = ForkAndExec(pid, program, argv, environment, options);
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return error;
}
