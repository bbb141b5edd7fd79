// Showing a box through the dialog tools of Linux desktops: which tools, in
// which order, each given the text in its own form, and run until dismissed.

#include "platform/linux/box/DialogTools.h"

#include <errno.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/linux/box/WriteAll.h"
#include "platform/linux/process/ProgramPath.h"
#include "platform/linux/process/Spawn.h"
#include "platform/linux/text/DialogText.h"
#include "platform/linux/text/Language.h"

namespace {

// Whether `locale` (for LC_CTYPE; "" for the one that the environment
// names) is there and reads UTF-8, as the C library, and so the tools, will
// take it: a locale can be named that is not installed.
bool IsUtf8Locale(const char* locale) {
  std::string ours = setlocale(LC_CTYPE, nullptr);
  bool utf8 = setlocale(LC_CTYPE, locale) != nullptr && strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  setlocale(LC_CTYPE, ours.c_str());
  return utf8;
}

// The LC_ALL that the tools get, or "" to leave them the player's locale.
// The text is UTF-8, and under a locale that does not read it (C, or one
// that is named but not installed) zenity refuses it and xmessage garbles
// it: such a player's tools run under C.UTF-8. Steam starts games under
// LC_ALL=C and keeps the player's own in HOST_LC_ALL: that one, where it
// reads UTF-8.
std::string ToolLocale() {
  const char* host = getenv("HOST_LC_ALL");
  if (host != nullptr && *host != '\0' && IsUtf8Locale(host)) return host;
  if (IsUtf8Locale("")) return "";
  return "C.UTF-8";
}

// The signals that end a launcher while its box is up.
const int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// The tool whose box is up, while the launcher waits for it; 0 for none.
volatile sig_atomic_t tool_on_screen = 0;

// Ends the tool whose box is up, then the launcher, by the signal that
// came: a Windows box goes with its process, and so does this one.
void EndWithTheTool(int number) {
  pid_t tool = tool_on_screen;
  if (tool > 0) kill(tool, SIGTERM);
  signal(number, SIG_DFL);
  raise(number);
}

// While a box is up, the signals that end the launcher end its tool first:
// those at their default (one that the launcher's parent has it ignore, as
// nohup does SIGHUP, stays so).
void EndTheToolWithTheLauncher() {
  for (int number : kEndingSignals) {
    struct sigaction old;
    if (sigaction(number, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
    struct sigaction end = {};
    end.sa_handler = EndWithTheTool;
    sigaction(number, &end, nullptr);
  }
}

// Runs a dialog tool, found on PATH unless named with a folder (never in the
// current folder, which is the game's), and waits
// until it ends. `input`, when not null, is fed to its standard input.
// Returns whether the tool put up its box: it ran and ended with 0 or 1; any
// other end means it could not.
bool RunDialog(const std::vector<std::string>& arguments, const std::string* input,
               const std::string& locale) {
  int pipe_fds[2] = {-1, -1};
  const std::string& tool = arguments[0];
  std::string file = tool.find('/') == std::string::npos ? FindOnPath(tool) : tool;
  if (file.empty()) return false;
  SpawnOptions options;
  options.standard_streams_only = true;
  if (!locale.empty()) options.environment = {"LC_ALL=" + locale};
  if (input != nullptr) {
    // Close-on-exec, so the tool holds no copy of the write end and sees the
    // end of its input when we close ours.
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) return false;
    options.input = pipe_fds[0];
  }
  // The signals that end the launcher wait while the tool starts, so that
  // one that comes as its box appears finds the tool to end with it.
  sigset_t ending, before;
  sigemptyset(&ending);
  for (int number : kEndingSignals) sigaddset(&ending, number);
  sigprocmask(SIG_BLOCK, &ending, &before);
  pid_t pid = 0;
  int error = Spawn(&pid, file, arguments, options);
  if (error == 0) tool_on_screen = pid;
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (input != nullptr) {
    close(pipe_fds[0]);
    if (error == 0) WriteAll(pipe_fds[1], *input);
    close(pipe_fds[1]);
  }
  if (error != 0) return false;

  int status = 0;
  pid_t ended;
  while ((ended = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
  }
  tool_on_screen = 0;
  return ended == pid && WIFEXITED(status) &&
         (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1);
}

// A box's text, in the form that every tool gets it, and the locale that
// the tools run under.
struct Box {
  std::string text;     // well-formed UTF-8
  std::string caption;  // well-formed UTF-8
  std::string locale;   // the tools' LC_ALL, or "" for the player's
};

// The longest run of columns without a place to break that a box shows
// inside a small screen.
const size_t kLongestRun = 100;

// GTK wraps a label at word boundaries and after folder separators, so a
// long run of letters alone would stretch the box past the screen; a long
// text gets a wider box so that it is not taller than the screen either.
bool ShowWithZenity(const std::string& zenity, const Box& box) {
  std::string shaped = WithBreakOpportunities(box.text, kLongestRun);
  std::vector<std::string> arguments = {zenity, "--error", "--title=" + box.caption,
                                        "--text=" + shaped, "--no-markup"};
  if (shaped.size() > 600) arguments.push_back("--width=1100");
  return RunDialog(arguments, nullptr, box.locale);
}

// Qt would take a folder named like markup for markup; kdialog gets rich
// text that says exactly the text.
bool ShowWithKdialog(const Box& box) {
  std::string rich = KdialogRichText(WithBreakOpportunities(box.text, kLongestRun));
  return RunDialog({"kdialog", "--title", box.caption, "--error", rich}, nullptr, box.locale);
}

// xmessage never wraps, so the text comes wrapped to fit a small screen. It
// reads its text from standard input as it is. Its international mode draws
// UTF-8 with the X font sets.
bool ShowWithXmessage(const Box& box) {
  std::string wrapped = Wrapped(box.text, 90);
  return RunDialog({"xmessage", "-title", box.caption, "-center", "-buttons", "OK:0", "-default",
                    "OK", "-xrm", "*international: true", "-file", "-"},
                   &wrapped, box.locale);
}

}  // namespace

bool ShowDialog(const std::string& text, const std::string& caption) {
  EndTheToolWithTheLauncher();
  // The tools refuse, or garble, what is not UTF-8.
  Box box = {ValidUtf8(text), ValidUtf8(caption), ToolLocale()};
  const char* steam_zenity = getenv("STEAM_ZENITY");
  if (steam_zenity != nullptr && *steam_zenity != '\0' && ShowWithZenity(steam_zenity, box))
    return true;
  return ShowWithZenity("zenity", box) || ShowWithKdialog(box) || ShowWithXmessage(box);
}

std::string_view BoxLanguage() {
  std::string_view language =
      PlayerLanguage([](const char* name) -> const char* { return getenv(name); });
  if (language != "zh_CN" && language != "zh_TW" && language != "ja" && language != "ko")
    return language;
  const char* steam_zenity = getenv("STEAM_ZENITY");
  if ((steam_zenity != nullptr && *steam_zenity != '\0') || !FindOnPath("zenity").empty() ||
      !FindOnPath("kdialog").empty())
    return language;
  return "en";
}
