#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <filesystem>

#include "TempFolder.h"
#include "platform/Platform.h"
#include "platform/linux/box/DialogTools.h"

namespace {

// Stand-in dialog tools, alone on PATH: each records its arguments (and what
// it read on standard input) and ends with the status it was given.
class MessageBoxTest : public ::testing::Test {
 protected:
  // The variables the tests change, each left as it was found: the runner's
  // own locale settings must not decide what a test sees.
  static constexpr const char* kChanged[] = {
      "PATH",     "DISPLAY",     "WAYLAND_DISPLAY", "LANG",        "LC_ALL", "LC_CTYPE",
      "LANGUAGE", "LC_MESSAGES", "STEAM_ZENITY",    "HOST_LC_ALL", "LOCPATH"};
  void SetUp() override {
    for (const char* name : kChanged) {
      const char* value = getenv(name);
      saved_.emplace_back(value != nullptr, value ? value : "");
      unsetenv(name);
    }
    setenv("PATH", tools_.path().c_str(), 1);
    setenv("DISPLAY", ":99", 1);
  }
  void TearDown() override {
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i].first) {
        setenv(kChanged[i], saved_[i].second.c_str(), 1);
      } else {
        unsetenv(kChanged[i]);
      }
    }
  }

  enum Input { kIgnoresInput, kReadsInput };
  // A stand-in that records its arguments, its LC_ALL and, when it reads its
  // input, what it read; then ends with `status`.
  std::string AddTool(const std::string& name, int status = 0, Input input = kIgnoresInput) {
    std::string record = tools_ / (name + ".args");
    return tools_.Write(name,
                        "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + record +
                            "'\n" + "printf '%s' \"$LC_ALL\" > '" + record + ".lc_all'\n" +
                            (input == kReadsInput ? "/bin/cat > '" + record + ".stdin'\n" : "") +
                            "exit " + std::to_string(status) + "\n",
                        0755);
  }
  bool Ran(const std::string& tool) {
    return access((tools_ / (tool + ".args")).c_str(), F_OK) == 0;
  }
  std::vector<std::string> Arguments(const std::string& tool) {
    return SplitNul(ReadFile(tools_ / (tool + ".args")));
  }

  // Shows a box and returns what reached standard error.
  std::string Show(const std::string& text, const char* caption) {
    return Stderr(
        [&] { EXPECT_EQ(MessageBoxA(nullptr, text.c_str(), caption, MB_OK | MB_ICONERROR), 1); });
  }

  // Returns what OutputDebugStringA wrote to standard error for `text`.
  std::string Log(const std::string& text) {
    return Stderr([&] { OutputDebugStringA(text.c_str()); });
  }

  template <typename Call>
  std::string Stderr(Call call) {
    std::string file = tools_ / "stderr";
    fflush(stderr);
    int saved = dup(2);
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 2);
    close(fd);
    call();
    dup2(saved, 2);
    close(saved);
    return ReadFile(file);
  }

  TempFolder tools_;
  std::vector<std::pair<bool, std::string>> saved_;
};

const char kText[] = "Debug : a \"quoted\" <b>bold</b> & back\\slash \\n -x";
const std::string kFffd = "\xef\xbf\xbd";
const std::string kZwsp = "\xe2\x80\x8b";

// zenity takes the text as it is, but for what is not UTF-8 and for places
// to break a long run; the box writes nothing to standard error, which is the
// log's (OutputDebugStringA).
TEST_F(MessageBoxTest, ZenityGetsTheTextAsValidUtf8WithPlacesToBreak) {
  AddTool("zenity");
  AddTool("kdialog");
  // A long name that fits a box is given as it is, so that what a player
  // copies from the box is the name; only a run that fits no box gets a
  // place to break.
  std::string text = std::string(kText) +
                     " /Games/QuorvaneDefinitiveEditionRemastered/x Spiele\xfc " +
                     std::string(130, 'd');
  EXPECT_EQ(Show(text, "Quor \"vane\"\xe9"), "");
  EXPECT_EQ(
      Arguments("zenity"),
      (std::vector<std::string>{"--error", "--title=Quor \"vane\"" + kFffd,
                                std::string("--text=") + kText +
                                    " /Games/QuorvaneDefinitiveEditionRemastered/x Spiele" + kFffd +
                                    " " + std::string(100, 'd') + kZwsp + std::string(30, 'd'),
                                "--no-markup"}));
  EXPECT_FALSE(Ran("kdialog"));

  // A long text gets a wider box, so that it is not taller than the screen.
  Show(std::string(700, 'w') + " words", "Quorvane");
  EXPECT_EQ(Arguments("zenity").back(), "--width=1100");
}

TEST_F(MessageBoxTest, KdialogGetsRichTextThatSaysExactlyTheText) {
  AddTool("kdialog");
  Show("<h1>Big &amp; <s>\"x\"\n  two  \\n", "");
  EXPECT_EQ(Arguments("kdialog"),
            (std::vector<std::string>{"--title", "", "--error",
                                      "<qt><p style=\"white-space:pre-wrap\">&lt;h1&gt;Big "
                                      "&amp;amp; &lt;s&gt;&quot;x&quot;\n  two  \\\\n</p></qt>"}));
}

// xmessage never wraps: it gets the text wrapped, on standard input, and
// draws UTF-8 in its international mode.
TEST_F(MessageBoxTest, XmessageReadsTheTextWrapped) {
  AddTool("xmessage", 0, kReadsInput);
  Show(std::string(kText) + " " + std::string(100, 'x'), "Quorvane");
  EXPECT_EQ(
      Arguments("xmessage"),
      (std::vector<std::string>{"-title", "Quorvane", "-center", "-buttons", "OK:0", "-default",
                                "OK", "-xrm", "*international: true", "-file", "-"}));
  EXPECT_EQ(ReadFile(tools_ / "xmessage.args.stdin"),
            std::string(kText) + "\n" + std::string(90, 'x') + "\n" + std::string(10, 'x'));
}

// The text is UTF-8: under a locale that is not, zenity would refuse it and
// xmessage garble it, so every tool then runs under C.UTF-8.
TEST_F(MessageBoxTest, EveryToolRunsUnderAUtf8Locale) {
  // A UTF-8 locale of another name, installed for this test alone.
  std::string locales = tools_ / "locales";
  bool own_locale = std::filesystem::exists("/usr/lib/locale/C.utf8");
  if (own_locale) {
    std::filesystem::create_directories(locales);
    std::filesystem::copy("/usr/lib/locale/C.utf8", locales + "/xx_QV.utf8",
                          std::filesystem::copy_options::recursive);
    setenv("LOCPATH", locales.c_str(), 1);
  }
  struct Case {
    const char* lang;
    const char* lc_all;       // null: unset
    const char* host_lc_all;  // Steam's copy of the player's LC_ALL
    const char* expected;     // the tools' LC_ALL
  } cases[] = {
      {"C", nullptr, nullptr, "C.UTF-8"},
      {"", nullptr, nullptr, "C.UTF-8"},
      {"C.UTF-8", nullptr, nullptr, ""},
      // Named, but not installed: the C library would fall back to C.
      {"de_DE.UTF-8", nullptr, nullptr, "C.UTF-8"},
      {"C.UTF-8", "C", nullptr, "C.UTF-8"},
      {"C", "C", "xx_QV.UTF-8", own_locale ? "xx_QV.UTF-8" : "C.UTF-8"},
      {"C", "C", "de_DE.UTF-8", "C.UTF-8"},
      {"xx_QV.UTF-8", nullptr, nullptr, own_locale ? "" : "C.UTF-8"},
  };
  for (const char* tool : {"zenity", "kdialog", "xmessage"}) {
    for (const Case& c : cases) {
      AddTool(tool, 0, kReadsInput);
      setenv("LANG", c.lang, 1);
      c.lc_all ? setenv("LC_ALL", c.lc_all, 1) : unsetenv("LC_ALL");
      c.host_lc_all ? setenv("HOST_LC_ALL", c.host_lc_all, 1) : unsetenv("HOST_LC_ALL");
      Show("text", "Quorvane");
      EXPECT_EQ(ReadFile(tools_ / (tool + std::string(".args.lc_all"))), c.expected)
          << tool << " " << c.lang << " " << (c.lc_all ? c.lc_all : "-") << " "
          << (c.host_lc_all ? c.host_lc_all : "-");
      unlink((tools_ / tool).c_str());
    }
  }
}

// A tool that shows its box (ending with 0 for OK or 1 for closed) is the
// one box; one that cannot (any other end) gives way to the next. Steam's
// runtime points STEAM_ZENITY at the host's zenity, tried first.
TEST_F(MessageBoxTest, TheFirstToolThatShowsItsBoxIsTheOnlyOne) {
  struct Case {
    const char* steam;  // STEAM_ZENITY's tool, or null for none
    int steam_status, zenity_status, kdialog_status;
    std::vector<std::string> ran;
  } cases[] = {
      {nullptr, 0, 0, 0, {"zenity"}},
      {nullptr, 0, 1, 0, {"zenity"}},
      {nullptr, 0, 255, 1, {"zenity", "kdialog"}},
      {nullptr, 0, 255, 255, {"zenity", "kdialog", "xmessage"}},
      {"steam-zenity", 0, 0, 0, {"steam-zenity"}},
      {"steam-zenity", 1, 0, 0, {"steam-zenity"}},
      {"steam-zenity", 255, 0, 0, {"steam-zenity", "zenity"}},
  };
  for (const Case& c : cases) {
    for (const char* tool : {"steam-zenity", "zenity", "kdialog", "xmessage"})
      unlink((tools_ / (tool + std::string(".args"))).c_str());
    AddTool("zenity", c.zenity_status);
    AddTool("kdialog", c.kdialog_status);
    AddTool("xmessage", 1, kReadsInput);
    std::string steam = AddTool("steam-zenity", c.steam_status);
    if (c.steam) setenv("STEAM_ZENITY", steam.c_str(), 1);
    Show("text", "caption");
    unsetenv("STEAM_ZENITY");
    std::vector<std::string> ran;
    for (const char* tool : {"steam-zenity", "zenity", "kdialog", "xmessage"})
      if (Ran(tool)) ran.push_back(tool);
    EXPECT_EQ(ran, c.ran) << (c.steam ? "steam " : "") << c.zenity_status << " "
                          << c.kdialog_status;
  }
}

// The log's line is one line of valid UTF-8, with or without a box.
TEST_F(MessageBoxTest, TheLogLineIsOneLineThatCannotDriveATerminal) {
  EXPECT_EQ(Log("Quorvane: no tool"), "Quorvane: no tool\n");
  EXPECT_EQ(Log("Quor\nvane: two\nlines\r\n"), "Quor\\nvane: two\\nlines\\r\\n\n");
  EXPECT_EQ(Log("Q: /g/\x1b]0;owned\x07\x1b[2J\x7f\xe9"),
            "Q: /g/\\x1b]0;owned\\x07\\x1b[2J\\x7f" + kFffd + "\n");
  AddTool("zenity");
  unsetenv("DISPLAY");
  EXPECT_EQ(Show("no display", "Quorvane"), "");
  EXPECT_FALSE(Ran("zenity"));
}

// xmessage's fonts have no Chinese, Japanese or Korean: where it is the only
// tool, a player of those languages gets the box in English rather than in
// squares; other scripts it draws.
TEST_F(MessageBoxTest, ABoxInChineseJapaneseOrKoreanNeedsAToolThatDrawsIt) {
  struct Case {
    const char* lang;
    std::vector<std::string> tools;
    bool steam_zenity;
    const char* language;
  } cases[] = {
      {"zh_CN.UTF-8", {"xmessage"}, false, "en"},
      {"ja_JP.UTF-8", {}, false, "en"},
      {"ko_KR.UTF-8", {"xmessage"}, false, "en"},
      {"zh_TW.UTF-8", {"xmessage"}, true, "zh_TW"},
      {"zh_CN.UTF-8", {"xmessage", "zenity"}, false, "zh_CN"},
      {"ja_JP.UTF-8", {"kdialog"}, false, "ja"},
      {"ru_RU.UTF-8", {"xmessage"}, false, "ru"},
      {"pl_PL.UTF-8", {}, false, "pl"},
  };
  for (const Case& c : cases) {
    for (const char* tool : {"zenity", "kdialog", "xmessage", "steam-zenity"})
      unlink((tools_ / tool).c_str());
    for (const std::string& tool : c.tools) AddTool(tool);
    if (c.steam_zenity) setenv("STEAM_ZENITY", AddTool("steam-zenity").c_str(), 1);
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(BoxLanguage(), c.language) << c.lang << " " << c.tools.size();
    unsetenv("STEAM_ZENITY");
  }
}

// A box needs a display: an X one, or a Wayland one without Xwayland, where
// the tools draw through Wayland. A DISPLAY that is set but empty names none.
TEST_F(MessageBoxTest, AToolRunsWhenAnXOrAWaylandDisplayIsNamed) {
  struct Case {
    const char* display;  // null: unset
    const char* wayland;
    bool shown;
  } cases[] = {
      {":99", nullptr, true}, {nullptr, "wayland-0", true}, {"", "wayland-0", true},
      {"", nullptr, false},   {nullptr, nullptr, false},    {"", "", false},
  };
  for (const Case& c : cases) {
    unlink((tools_ / "zenity.args").c_str());
    AddTool("zenity");
    auto set = [](const char* name, const char* value) {
      value ? setenv(name, value, 1) : unsetenv(name);
    };
    set("DISPLAY", c.display);
    set("WAYLAND_DISPLAY", c.wayland);
    Show("text", "caption");
    EXPECT_EQ(Ran("zenity"), c.shown)
        << (c.display ? c.display : "unset") << " " << (c.wayland ? c.wayland : "unset");
  }
}

// A parent may start the launcher with SIGCHLD ignored; the launcher must
// still see how its tool ended, and show no second box.
TEST_F(MessageBoxTest, OneBoxEvenWhenSigchldWasIgnored) {
  AddTool("zenity");
  AddTool("kdialog");
  struct sigaction ignore = {}, saved;
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGCHLD, &ignore, &saved);
  Show("text", "caption");
  sigaction(SIGCHLD, &saved, nullptr);
  EXPECT_TRUE(Ran("zenity"));
  EXPECT_FALSE(Ran("kdialog"));
}

// A text larger than a pipe holds, to a tool that ends without reading it:
// the launcher's write fails, and the launcher must live on.
TEST_F(MessageBoxTest, AToolThatLeavesItsInputUnreadDoesNotEndTheLauncher) {
  AddTool("xmessage", 0, kIgnoresInput);
  std::string text(1 << 20, 't');
  EXPECT_EXIT(
      {
        signal(SIGPIPE, SIG_DFL);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        MessageBoxA(nullptr, text.c_str(), "caption", MB_OK | MB_ICONERROR);
        exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(Ran("xmessage"));
}

// A standard error that no one reads (a journal stream that restarted) must
// not end the launcher before its box.
TEST_F(MessageBoxTest, AStandardErrorWithoutAReaderDoesNotEndTheLauncher) {
  AddTool("zenity");
  EXPECT_EXIT(
      {
        signal(SIGPIPE, SIG_DFL);
        int fds[2];
        if (pipe(fds) != 0) _exit(10);
        close(fds[0]);
        dup2(fds[1], 2);
        MessageBoxA(nullptr, "text", "caption", MB_OK | MB_ICONERROR);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(Ran("zenity"));
}

// A launcher that is ended while its box is up ends the box's tool first,
// as a Windows box goes with its process; an ignored signal stays ignored.
TEST_F(MessageBoxTest, ALauncherThatIsEndedTakesItsBoxWithIt) {
  std::string pid_file = tools_ / "tool.pid";
  tools_.Write("zenity",
               "#!/bin/sh\necho $$ > '" + pid_file + ".new'\n/bin/mv '" + pid_file + ".new' '" +
                   pid_file + "'\nexec /bin/sleep 600\n",
               0755);
  for (int number : {SIGTERM, SIGHUP, SIGINT}) {
    unlink(pid_file.c_str());
    fflush(nullptr);
    pid_t launcher = fork();
    if (launcher == 0) {
      signal(number, SIG_DFL);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 2);
      MessageBoxA(nullptr, "text", "caption", MB_OK | MB_ICONERROR);
      _exit(0);
    }
    // The box is up once the tool has said who it is.
    for (int i = 0; i < 60000 && access(pid_file.c_str(), F_OK) != 0; ++i) usleep(1000);
    pid_t tool = std::stoi(ReadFile(pid_file));
    int tool_fd = static_cast<int>(syscall(SYS_pidfd_open, tool, 0));
    if (tool_fd < 0) {
      // Without pidfd_open (before Linux 5.3, or a sandbox's filter) the
      // tool's end cannot be seen without a clock: say so, not pass.
      kill(launcher, SIGKILL);
      waitpid(launcher, nullptr, 0);
      kill(tool, SIGKILL);
      GTEST_SKIP() << "pidfd_open is refused here: " << strerror(errno);
    }
    ASSERT_EQ(kill(launcher, number), 0);
    int status = 0;
    ASSERT_EQ(waitpid(launcher, &status, 0), launcher);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == number) << number << " " << status;
    // The tool's end makes its pidfd readable; the limit only keeps a broken
    // test from hanging.
    pollfd ended = {tool_fd, POLLIN, 0};
    EXPECT_EQ(poll(&ended, 1, 30000), 1) << "the box outlived the launcher, " << number;
    close(tool_fd);
    kill(tool, SIGKILL);
  }
}

}  // namespace
