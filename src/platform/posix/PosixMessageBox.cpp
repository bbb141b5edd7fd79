// MessageBoxA on POSIX desktops: the caption and text always go to standard
// error as one line, where a desktop session's journal keeps them, and a real
// error box comes from the first dialog tool that can show one.

#include <errno.h>
#include <fcntl.h>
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

// "caption: text", or the text alone under an empty caption, on one line.
std::string LogLine(const std::string& text, const std::string& caption) {
  std::string line = (caption.empty() ? "" : caption + ": ") + text;
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  return line + "\n";
}

// The launcher's signal settings while it runs dialog tools. A tool that
// ends without reading its input must not end the launcher through SIGPIPE,
// and with SIGCHLD ignored the tool's end could not be waited for. Spawn
// resets both in every process it starts, so they reach no other program.
void SetSignalsForDialogs() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGCHLD, SIG_DFL);
}

// Runs a dialog tool, found on PATH, and waits until it ends. `input`, when
// not null, is fed to its standard input. Returns whether the tool put up its
// box: it ran and ended with 0 (OK) or 1 (closed); any other end means it
// could not.
bool RunDialog(const std::vector<std::string>& arguments, const std::string* input) {
  int pipe_fds[2] = {-1, -1};
  SpawnOptions options;
  options.search_path = true;
  if (input != nullptr) {
    // Close-on-exec, so the tool holds no copy of the write end and sees the
    // end of its input when we close ours.
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) return false;
    options.input = pipe_fds[0];
  }
  pid_t pid = 0;
  int error = Spawn(&pid, arguments[0], arguments, options);
  if (input != nullptr) {
    close(pipe_fds[0]);
    if (error == 0) WriteAll(pipe_fds[1], *input);
    close(pipe_fds[1]);
  }
  if (error != 0) return false;

  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1);
}

bool ShowDialog(const std::string& text, const std::string& caption) {
  if (RunDialog({"zenity", "--error", "--title=" + caption, "--text=" + text, "--no-markup"},
                nullptr))
    return true;

  // kdialog reads backslash escapes in its text.
  std::string escaped;
  for (char c : text) {
    if (c == '\\') escaped += '\\';
    escaped += c;
  }
  if (RunDialog({"kdialog", "--title", caption, "--error", escaped}, nullptr)) return true;

  // The text goes through standard input, where xmessage reads it as it is.
  return RunDialog({"xmessage", "-title", caption, "-center", "-buttons", "OK:0", "-default", "OK",
                    "-file", "-"},
                   &text);
}

}  // namespace

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT) {
  const int kOk = 1;
  std::string body = text ? text : "";
  std::string title = caption ? caption : "Error";

  // Written first: a box can fail in ways that look like success (a display
  // that is gone makes zenity end as if closed), and the line is what remains.
  WriteAll(STDERR_FILENO, LogLine(body, title));
  SetSignalsForDialogs();
  if (HasDisplay()) ShowDialog(body, title);
  return kOk;
}
