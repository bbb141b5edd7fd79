/* The floor for the launcher's cost: a program that does nothing but start
 * the game with one posix_spawn and exit. */
#include <spawn.h>

extern char** environ;

int main(void) {
  char* argv[] = {".\\Quorvane", 0};
  pid_t pid;
  return posix_spawn(&pid, "./Quorvane", 0, 0, argv, environ);
}
