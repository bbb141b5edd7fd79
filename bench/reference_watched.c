/* The least that a launcher with a watcher can do: fork a watcher, which
 * starts the game with one posix_spawn, tells the launcher over a pipe that
 * it has, and waits for the game; the launcher exits once it has read that.
 * The floor of the launcher's wall time. */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

int main(void) {
  int report[2];
  if (pipe(report) != 0) return 1;
  pid_t watcher = fork();
  if (watcher < 0) return 1;
  if (watcher == 0) {
    close(report[0]);
    char* argv[] = {".\\Quorvane", 0};
    pid_t game;
    int error = posix_spawn(&game, "./Quorvane", 0, 0, argv, environ);
    if (write(report[1], &error, sizeof error) != sizeof error) _exit(1);
    close(report[1]);
    if (error == 0) waitpid(game, 0, 0);
    _exit(0);
  }
  close(report[1]);
  int error = 1;
  if (read(report[0], &error, sizeof error) != sizeof error) return 1;
  return error;
}
