// MessageBoxA on Linux desktops: a real error box from the first dialog tool
// that can show one; and OutputDebugStringA, which writes one line to
// standard error, where a desktop session's journal keeps it.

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
  SetSignalsForDialogs();
  if (HasDisplay()) ShowDialog(body, title);
  return kOk;
}

void OutputDebugStringA(LPCSTR text) {
  SetSignalsForDialogs();
  WriteAll(STDERR_FILENO, ErrorLine(text ? text : "", ""));
}
