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
      // A system text beyond ASCII, whose bytes are negative as chars: only
      // the line break goes (Chinese "The system cannot find the file.").
      {"\xe7\xb3\xbb\xe7\xbb\x9f\xe6\x89\xbe\xe4\xb8\x8d\xe5\x88\xb0\xe6\x96\x87\xe4\xbb\xb6"
       "\xe3\x80\x82\r\n",
       "\xe7\xb3\xbb\xe7\xbb\x9f\xe6\x89\xbe\xe4\xb8\x8d\xe5\x88\xb0\xe6\x96\x87\xe4\xbb\xb6"
       "\xe3\x80\x82"},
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
