// Starting a program file with posix_spawn.

#include "platform/linux/process/Spawn.h"

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cstring>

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
  // Marking this process's own descriptors close-on-exec costs one system
  // call and no allocation, where a file action costs both; this process has
  // no later use for them in a child. Kernels before 5.11 lack the flag, and
  // the file action does it there.
  if (error == 0 && options.standard_streams_only &&
      close_range(STDERR_FILENO + 1, ~0u, CLOSE_RANGE_CLOEXEC) != 0)
    error = posix_spawn_file_actions_addclosefrom_np(actions, STDERR_FILENO + 1);
  return error;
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
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return error;
}
