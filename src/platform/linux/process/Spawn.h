#pragma once

// Starting a program file as a new process, with what it inherits from us
// chosen: its session, signals, descriptors and environment.

#include <sys/types.h>

#include <string>
#include <vector>

// How Spawn starts a process.
struct SpawnOptions {
  // Start it in a session of its own, so that no terminal of ours is its
  // controlling terminal and a hang-up there does not reach it.
  bool own_session = false;
  // Give it this descriptor as standard input instead of ours.
  int input = -1;
  // Give it this descriptor as standard output instead of ours.
  int output = -1;
  // Give it `output` as standard error too.
  bool errors_to_output = false;
  // Give it no descriptor of ours but the standard three. Ours are marked
  // close-on-exec for this: none reaches a program this process starts later.
  bool standard_streams_only = false;
  // NAME=VALUE entries that it gets in place of ours of that name.
  std::vector<std::string> environment;
};

// Starts the program file `program` (a path, never looked up) with `arguments` and this process's
// environment and returns at once. The process starts with no signal blocked and with SIGPIPE and
// SIGCHLD at their default; every other disposition is inherited, as exec leaves it (so a nohup'd
// launcher starts a nohup'd game). Returns 0, or the errno of the failure.
int Spawn(pid_t* pid, const std::string& program, const std::vector<std::string>& arguments,
          const SpawnOptions& options);
