#include <gtest/gtest.h>

#include "FakeSystem.h"
#include "platform/SystemError.h"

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

// A % in the program's name or in the system's text is no insert: the
// name is put in once, and nothing is read past the inserts.
TEST(SystemErrorTest, APercentSignInTheNameOrTheTextStaysAsItIs) {
  struct Case {
    const char* description;
    const char* program;
    const char* expected;
  } cases[] = {
      {"%1 is not a valid Win32 application.\r\n", "100%1game",
       "100%1game is not a valid Win32 application."},
      {"%1 is not a valid Win32 application.\r\n", "%2%99%",
       "%2%99% is not a valid Win32 application."},
      {"Disk 100% full.\r\n", ".\\Quorvane", "Disk 100% full."},
      {"Insert %12 and %99 of %1.\r\n", "x", "Insert  and  of x."},
  };
  for (const Case& c : cases) {
    ResetFake();
    Fake().messages[77] = c.description;
    EXPECT_EQ(DescribeSystemError(77, c.program), c.expected) << c.description << c.program;
  }
}

// A description longer than a line (a platform layer's explanation of a
// file) keeps its reason: a larger buffer is taken, and one that is longer
// still is cut between characters.
TEST(SystemErrorTest, ALongDescriptionIsKeptAndCutBetweenCharacters) {
  ResetFake();
  std::string long_text = "Not found. " + std::string(3000, 'x');
  Fake().messages[2] = long_text;
  EXPECT_EQ(DescribeSystemError(2, "x"), long_text);
  ResetFake();
  // "ä" is two bytes: the cut falls inside the last one that fits.
  std::string longer;
  while (longer.size() < kLongestDescription + 100) longer += "\xc3\xa4";
  Fake().messages[2] = longer;
  std::string described = DescribeSystemError(2, "x");
  EXPECT_EQ(described, longer.substr(0, kLongestDescription) + "\xe2\x80\xa6");
}

}  // namespace
