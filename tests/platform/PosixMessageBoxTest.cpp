#include <fcntl.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/Platform.h"

namespace {

// Stand-in dialog tools on PATH: each records its arguments (and what it
// read on standard input) and ends with $TOOL_STATUS.
class PosixMessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_path_ = getenv("PATH");
    setenv("PATH", tools_.path().c_str(), 1);
    setenv("DISPLAY", ":99", 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("TOOL_STATUS");
  }
  void TearDown() override {
    setenv("PATH", old_path_.c_str(), 1);
    unsetenv("DISPLAY");
  }

  void AddTool(const std::string& name, bool reads_input = false) {
    std::string record = tools_ / (name + ".args");
    tools_.Write(name,
                 "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + record + "'\n" +
                     (reads_input ? "/bin/cat > '" + record + ".stdin'\n" : "") +
                     "exit ${TOOL_STATUS:-0}\n",
                 0755);
  }
  std::vector<std::string> Arguments(const std::string& tool) {
    return SplitNul(ReadFile(tools_ / (tool + ".args")));
  }

  // Shows a box and returns what reached standard error.
  std::string Show(const char* text, const char* caption) {
    std::string file = tools_ / "stderr";
    fflush(stderr);
    int saved = dup(2);
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 2);
    close(fd);
    EXPECT_EQ(MessageBoxA(nullptr, text, caption, MB_OK | MB_ICONERROR), 1);
    dup2(saved, 2);
    close(saved);
    return ReadFile(file);
  }

  TempFolder tools_;
  std::string old_path_;
};

const char kText[] = "Debug : a \"quoted\" <b>bold</b> & back\\slash \\n -x";

TEST_F(PosixMessageBoxTest, ZenityGetsTheTextAndCaptionExactly) {
  AddTool("zenity");
  AddTool("xmessage", true);
  EXPECT_EQ(Show(kText, "Quor \"vane\""), "");
  EXPECT_EQ(Arguments("zenity"),
            (std::vector<std::string>{"--error", "--title=Quor \"vane\"",
                                      std::string("--text=") + kText, "--no-markup"}));
  EXPECT_NE(access((tools_ / "xmessage.args").c_str(), F_OK), 0);
}

TEST_F(PosixMessageBoxTest, KdialogGetsItsBackslashesDoubled) {
  AddTool("kdialog");
  EXPECT_EQ(Show("a\\b\\\\c", ""), "");
  EXPECT_EQ(Arguments("kdialog"),
            (std::vector<std::string>{"--title", "", "--error", "a\\\\b\\\\\\\\c"}));
}

TEST_F(PosixMessageBoxTest, XmessageReadsTheTextFromStandardInput) {
  AddTool("xmessage", true);
  EXPECT_EQ(Show(kText, "Quorvane"), "");
  std::vector<std::string> arguments = Arguments("xmessage");
  ASSERT_GE(arguments.size(), 2u);
  EXPECT_EQ(arguments[0], "-title");
  EXPECT_EQ(arguments[1], "Quorvane");
  EXPECT_EQ(ReadFile(tools_ / "xmessage.args.stdin"), kText);
}

TEST_F(PosixMessageBoxTest, AToolThatCannotShowItsBoxGivesWayToTheNext) {
  AddTool("zenity");
  setenv("TOOL_STATUS", "255", 1);
  EXPECT_EQ(Show("text", "caption"), "caption: text\n");
  EXPECT_EQ(Arguments("zenity").size(), 4u);
}

TEST_F(PosixMessageBoxTest, WithoutADisplayOrAToolTheBoxGoesToStandardError) {
  EXPECT_EQ(Show("no tool", "Quorvane"), "Quorvane: no tool\n");
  EXPECT_EQ(Show("no caption", ""), "no caption\n");
  AddTool("zenity");
  unsetenv("DISPLAY");
  EXPECT_EQ(Show("no display", "Quorvane"), "Quorvane: no display\n");
  EXPECT_NE(access((tools_ / "zenity.args").c_str(), F_OK), 0);
}

}  // namespace
