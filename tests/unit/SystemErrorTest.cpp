#include <gtest/gtest.h>

#include "FakeSystem.h"
#include "SystemError.h"

namespace {

TEST(SystemErrorTest, TrimsTheLineBreakAndFallsBackToTheNumber) {
  struct Case {
    const char* description;  // as FormatMessageA gives it; null for none
    const char* expected;
  } cases[] = {
      {"Access is denied.\r\n", "Access is denied."},
      {"Blanks before the break.  \r\n", "Blanks before the break."},
      {"Only a newline.\n", "Only a newline."},
      {"No line break.", "No line break."},
      {"Inner\r\nbreak kept.\r\n", "Inner\r\nbreak kept."},
      {" \r\n", "error 77"},
      {nullptr, "error 77"},
  };
  for (const Case& c : cases) {
    ResetFake();
    if (c.description) Fake().messages[77] = c.description;
    EXPECT_EQ(DescribeSystemError(77), c.expected) << (c.description ? c.description : "none");
  }
}

}  // namespace
