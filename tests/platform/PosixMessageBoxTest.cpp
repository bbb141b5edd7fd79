#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>

#include "TempFolder.h"
#include "platform/Platform.h"

namespace {

// Stand-in dialog tools, alone on PATH: each records its arguments (and what
// it read on standard input) and ends with the status it was given.
class PosixMessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_path_ = getenv("PATH");
    setenv("PATH", tools_.path().c_str(), 1);
    setenv("DISPLAY", ":99", 1);
    unsetenv("WAYLAND_DISPLAY");
  }
  void TearDown() override {
    setenv("PATH", old_path_.c_str(), 1);
    unsetenv("DISPLAY");
  }

  enum Input { kIgnoresInput, kReadsInput };
  void AddTool(const std::string& name, int status = 0, Input input = kIgnoresInput) {
    std::string record = tools_ / (name + ".args");
    tools_.Write(name,
                 "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + record + "'\n" +
                     (input == kReadsInput ? "/bin/cat > '" + record + ".stdin'\n" : "") + "exit " +
                     std::to_string(status) + "\n",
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
    std::string file = tools_ / "stderr";
    fflush(stderr);
    int saved = dup(2);
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 2);
    close(fd);
    EXPECT_EQ(MessageBoxA(nullptr, text.c_str(), caption, MB_OK | MB_ICONERROR), 1);
    dup2(saved, 2);
    close(saved);
    return ReadFile(file);
  }

  TempFolder tools_;
  std::string old_path_;
};

const char kText[] = "Debug : a \"quoted\" <b>bold</b> & back\\slash \\n -x";

TEST_F(PosixMessageBoxTest, ZenityGetsTheTextAndCaptionExactlyAndTheLineStillGoesToStandardError) {
  AddTool("zenity");
  AddTool("kdialog");
  EXPECT_EQ(Show(kText, "Quor \"vane\""), std::string("Quor \"vane\": ") + kText + "\n");
  EXPECT_EQ(Arguments("zenity"),
            (std::vector<std::string>{"--error", "--title=Quor \"vane\"",
                                      std::string("--text=") + kText, "--no-markup"}));
  EXPECT_FALSE(Ran("kdialog"));
}

TEST_F(PosixMessageBoxTest, KdialogGetsItsBackslashesDoubled) {
  AddTool("kdialog");
  Show("a\\b\\\\c", "");
  EXPECT_EQ(Arguments("kdialog"),
            (std::vector<std::string>{"--title", "", "--error", "a\\\\b\\\\\\\\c"}));
}

TEST_F(PosixMessageBoxTest, XmessageReadsTheTextFromStandardInput) {
  AddTool("xmessage", 0, kReadsInput);
  Show(kText, "Quorvane");
  EXPECT_EQ(Arguments("xmessage"),
            (std::vector<std::string>{"-title", "Quorvane", "-center", "-buttons", "OK:0",
                                      "-default", "OK", "-file", "-"}));
  EXPECT_EQ(ReadFile(tools_ / "xmessage.args.stdin"), kText);
}

TEST_F(PosixMessageBoxTest, AToolThatCannotShowItsBoxGivesWayToTheNext) {
  AddTool("zenity", 255);
  AddTool("kdialog", 255);
  AddTool("xmessage", 1, kReadsInput);  // 1: the box was closed
  EXPECT_EQ(Show("text", "caption"), "caption: text\n");
  EXPECT_TRUE(Ran("zenity"));
  EXPECT_TRUE(Ran("kdialog"));
  EXPECT_EQ(ReadFile(tools_ / "xmessage.args.stdin"), "text");
}

TEST_F(PosixMessageBoxTest, WithoutADisplayOrAToolOnlyTheLineIsWritten) {
  EXPECT_EQ(Show("no tool", "Quorvane"), "Quorvane: no tool\n");
  EXPECT_EQ(Show("no caption", ""), "no caption\n");
  EXPECT_EQ(Show("two\nlines\r\n", "Quor\nvane"), "Quor vane: two lines  \n");
  AddTool("zenity");
  unsetenv("DISPLAY");
  EXPECT_EQ(Show("no display", "Quorvane"), "Quorvane: no display\n");
  EXPECT_FALSE(Ran("zenity"));
}

// A parent may start the launcher with SIGCHLD ignored; the launcher must
// still see how its tool ended, and show no second box.
TEST_F(PosixMessageBoxTest, OneBoxEvenWhenSigchldWasIgnored) {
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
TEST_F(PosixMessageBoxTest, AToolThatLeavesItsInputUnreadDoesNotEndTheLauncher) {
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

}  // namespace
