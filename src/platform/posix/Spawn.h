#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <string>
#include <vector>

// Starts `path` with `arguments` and this process's environment, with every
// signal at its default disposition and none blocked, whatever this process
// was given. With `search_path`, a path without a slash is looked up on PATH.
// Returns 0 or the errno of the failure, as posix_spawn does.
int SpawnClean(pid_t* pid, const char* path, const posix_spawn_file_actions_t* actions,
               const std::vector<std::string>& arguments, bool search_path);
