#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "EnglishLocale.h"
#include "platform/linux/Errors.h"
#include "platform/linux/text/Translations.h"

namespace {

// Windows' codes for two errnos of the table that the launcher itself never
// names.
constexpr DWORD kNotEnoughMemory = 8;
constexpr DWORD kFileNameTooLong = 206;

std::string Describe(DWORD code, DWORD size = 256) {
  char text[512];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0, text, size, nullptr);
  return std::string(text, length);
}

// The codes the core and Windows know by name come from the errnos that mean
// the same; each is described in Windows' words, from its first row.
TEST(ErrorsTest, EachErrnoOfTheTableBecomesItsWindowsCodeWithItsDescription) {
  EnglishLocale english;
  struct Case {
    int error;
    DWORD code;
  } cases[] = {
      {ENOENT, ERROR_FILE_NOT_FOUND},  {ENOTDIR, ERROR_PATH_NOT_FOUND},
      {EACCES, ERROR_ACCESS_DENIED},   {EPERM, ERROR_ACCESS_DENIED},
      {ENOMEM, kNotEnoughMemory},      {EINVAL, ERROR_INVALID_PARAMETER},
      {ENOEXEC, ERROR_BAD_EXE_FORMAT}, {ENAMETOOLONG, kFileNameTooLong},
  };
  for (const Case& c : cases) EXPECT_EQ(Win32ErrorFromErrno(c.error), c.code) << c.error;
  for (const ErrorRow& row : kErrorTable) {
    if (row.error != 0) {
      EXPECT_EQ(Win32ErrorFromErrno(row.error), row.code) << row.error;
    }
    const ErrorRow* first = &row;
    for (const ErrorRow& earlier : kErrorTable) {
      if (earlier.code != row.code) continue;
      first = &earlier;
      break;
    }
    EXPECT_EQ(Describe(row.code), std::string(SentenceText(English(), first->description)) + "\r\n")
        << row.code;
  }
  EXPECT_EQ(Win32ErrorFromErrno(0), ERROR_SUCCESS);
}

// Windows has no number for these, so support staff look them up by name.
TEST(ErrorsTest, AnErrnoWithoutAWindowsCodeKeepsItsOwnTextAndIsNamed) {
  DWORD loop = Win32ErrorFromErrno(ELOOP);
  EXPECT_EQ(loop, APPLICATION_ERROR_MASK | ELOOP);
  EXPECT_EQ(Describe(loop), std::string(strerror(ELOOP)) + ". (error ELOOP)\r\n");
}

TEST(ErrorsTest, UnknownCodesAndSmallBuffersGiveNoText) {
  EXPECT_EQ(Describe(1234), "");
  EXPECT_EQ(Describe(ERROR_SUCCESS), "");
  // The text and its NUL need one byte more than the text's length.
  std::string text = Describe(ERROR_FILE_NOT_FOUND);
  ASSERT_NE(text, "");
  EXPECT_EQ(Describe(ERROR_FILE_NOT_FOUND, text.size()), "");
  EXPECT_EQ(Describe(ERROR_FILE_NOT_FOUND, text.size() + 1), text);
}

}  // namespace
