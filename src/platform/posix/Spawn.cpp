#include "platform/posix/Spawn.h"

#include <signal.h>

extern char** environ;

int SpawnClean(pid_t* pid, const char* path, const posix_spawn_file_actions_t* actions,
               const std::vector<std::string>& arguments, bool search_path) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  int error = search_path ? posix_spawnp(pid, path, actions, &attributes, argv.data(), environ)
                          : posix_spawn(pid, path, actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  return error;
}
