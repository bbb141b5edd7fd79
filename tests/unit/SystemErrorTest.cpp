#include <gtest/gtest.h>

#include "FakeSystem.h"
#include "SystemError.h"

namespace {

TEST(SystemErrorTest, TrimsTheLineBreakFillsTheInsertsAndFallsBackToTheNumber) {
  struct Case {
    const char* description;  // as FormatMessageA has it; null for none
    const char* expected;
  } cases[] = {
      {"Access is denied.\r\n", "Access is denied."},
      {"Blanks before the break.  \r\n", "Blanks before the break."},
      {"Only a newline.\n", "Only a newline."},
      {"No line break.", "No line break."},
      {"Inner\r\nbreak kept.\r\n", "Inner\r\nbreak kept."},
      {"%1 is not a valid Win32 application.\r\n",
       ".\\Quor vane is not a valid Win32 application."},
      {"Insert %2 into drive %1.\r\n", "Insert  into drive .\\Quor vane."},
      {" \r\n", "error 77"},
      {nullptr, "error 77"},
  };
  for (const Case& c : cases) {
    ResetFake();
    if (c.description) Fake().messages[77] = c.description;
    EXPECT_EQ(DescribeSystemError(77, ".\\Quor vane"), c.expected)
        << (c.description ? c.description : "none");
    // The system's default language: a named one fails where the system has
    // no text in it.
    EXPECT_EQ(Fake().format_languages, std::vector<DWORD>{0});
  }
}

}  // namespace
