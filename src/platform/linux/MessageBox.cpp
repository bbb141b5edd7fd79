// MessageBoxA on Linux desktops: the caption and text always go to standard
// error as one line, where a desktop session's journal keeps them, and a real
// error box comes from the first dialog tool that can show one.

#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/Platform.h"
#include "platform/linux/box/DialogTools.h"
#include "platform/linux/box/WriteAll.h"
#include "platform/linux/text/ErrorLine.h"

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// The launcher's signal settings for a box. A standard error or a tool that
// has no reader (a journal stream that restarted, a tool that ends without
// reading its input) must not end the launcher through SIGPIPE, and with
// SIGCHLD ignored the tool's end could not be waited for. Spawn resets both
// in every process it starts, so they reach no other program.
void SetSignalsForDialogs() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGCHLD, SIG_DFL);
}

}  // namespace

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT) {
  const int kOk = 1;
  std::string body = text ? text : "";
  std::string title = caption ? caption : "Error";

  // Written first: a box can fail in ways that look like success (a display
  // that is gone makes zenity end as if closed), and the line is what remains.
  SetSignalsForDialogs();
  WriteAll(STDERR_FILENO, ErrorLine(body, title));
  if (HasDisplay()) ShowDialog(body, title);
  return kOk;
}
