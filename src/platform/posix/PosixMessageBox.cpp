// MessageBoxA on POSIX desktops: a real error box through the first dialog
// tool found on PATH, or the caption and text on standard error.

#include <errno.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/posix/Spawn.h"

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

std::string FindOnPath(const std::string& name) {
  const char* path = getenv("PATH");
  if (path == nullptr) return std::string();
  std::string folders = path;
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(start, end - start);
    if (folder.empty()) folder = ".";
    std::string candidate = folder + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::string();
}

bool WriteAll(int fd, const std::string& data) {
  size_t written = 0;
  while (written < data.size()) {
    ssize_t n = write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// Runs a dialog tool and waits until it ends. `input`, when not null, is fed
// to its standard input. Returns whether the tool put up its box: it ran and
// ended with 0 (OK) or 1 (closed); any other end means it could not.
bool RunDialog(const std::string& tool, const std::vector<std::string>& arguments,
               const std::string* input) {
  int pipe_fds[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input != nullptr) {
    if (pipe(pipe_fds) != 0) return false;
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  }
  pid_t pid = 0;
  int error = SpawnClean(&pid, tool.c_str(), &actions, arguments, false);
  posix_spawn_file_actions_destroy(&actions);
  if (input != nullptr) {
    close(pipe_fds[0]);
    if (error == 0) WriteAll(pipe_fds[1], *input);
    close(pipe_fds[1]);
  }
  if (error != 0) return false;

  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return true;  // gone; it ran as far as we can tell
  }
  return WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1);
}

bool ShowDialog(const std::string& text, const std::string& caption) {
  std::string tool = FindOnPath("zenity");
  if (!tool.empty() &&
      RunDialog(tool, {"zenity", "--error", "--title=" + caption, "--text=" + text, "--no-markup"},
                nullptr))
    return true;

  tool = FindOnPath("kdialog");
  if (!tool.empty()) {
    // kdialog reads backslash escapes in its text.
    std::string escaped;
    for (char c : text) {
      if (c == '\\') escaped += '\\';
      escaped += c;
    }
    if (RunDialog(tool, {"kdialog", "--title", caption, "--error", escaped}, nullptr)) return true;
  }

  tool = FindOnPath("xmessage");
  // The text goes through standard input, where xmessage reads it as it is.
  if (!tool.empty() && RunDialog(tool,
                                 {"xmessage", "-title", caption, "-center", "-buttons", "OK:0",
                                  "-default", "OK", "-file", "-"},
                                 &text))
    return true;
  return false;
}

}  // namespace

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT) {
  const int kOk = 1;
  std::string body = text ? text : "";
  std::string title = caption ? caption : "Error";

  // A write to a closed pipe must not end the launcher, and with SIGCHLD
  // ignored the dialog tool's end could not be waited for.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGCHLD, SIG_DFL);

  if (HasDisplay() && ShowDialog(body, title)) return kOk;
  WriteAll(STDERR_FILENO, (title.empty() ? "" : title + ": ") + body + "\n");
  return kOk;
}
