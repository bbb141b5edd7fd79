/*
 * Checks that Win32ErrorFromErrno maps errno values to Windows codes, and that FormatMessageA
 * gives each code its expected text ending in \r\n. An errno with no Windows counterpart is
 * flagged with kErrnoErrorFlag and described by its strerror text plus its name. Unknown codes and
 * buffers that are too small yield nothing, and the last error is kept per thread.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "ExpectedTexts.h"
#include "platform/posix/PosixErrors.h"

namespace {

// FormatMessageA returns how many bytes it wrote, so the string holds exactly that text. A size
// above 512 would overrun the local buffer.
std::string Describe(DWORD code, DWORD size = 256) {
  char text[512];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                code, 0, text, size, nullptr);
  return std::string(text, length);
}

TEST(PosixErrorsTest, EachErrnoBecomesItsWindowsCodeWithWindowsText) {
  struct Case {
    int error;
    DWORD code;
    const char* text;
  } cases[] = {
      {ENOENT, ERROR_FILE_NOT_FOUND, kLinuxError2},
      {ENOTDIR, ERROR_PATH_NOT_FOUND, kLinuxError3},
      {EACCES, ERROR_ACCESS_DENIED, kLinuxError5},
      {EPERM, ERROR_ACCESS_DENIED, kLinuxError5},
      {ENOMEM, ERROR_NOT_ENOUGH_MEMORY, kLinuxError8},
      {EINVAL, ERROR_INVALID_PARAMETER, kLinuxError87},
      {ENOEXEC, ERROR_BAD_EXE_FORMAT, kLinuxError193},
      {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE, kLinuxError206},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Win32ErrorFromErrno(c.error), c.code) << c.error;
    // The expected texts come from ExpectedTexts.h and, as in Windows, end in \r\n.
    EXPECT_EQ(Describe(c.code), std::string(c.text) + "\r\n") << c.code;
  }
  EXPECT_EQ(Win32ErrorFromErrno(0), ERROR_SUCCESS);
}

// Windows has no number for these, so support staff look them up by name.
TEST(PosixErrorsTest, AnErrnoWithoutAWindowsCodeKeepsItsOwnTextAndIsNamed) {
  DWORD loop = Win32ErrorFromErrno(ELOOP);
  EXPECT_EQ(loop, kErrnoErrorFlag | ELOOP);
  // The description is built from strerror, so it matches the C library's wording rather than a
  // fixed string.
  EXPECT_EQ(Describe(loop), std::string(strerror(ELOOP)) + " (error ELOOP)\r\n");
}

TEST(PosixErrorsTest, UnknownCodesAndSmallBuffersGiveNoText) {
  EXPECT_EQ(Describe(1234), "");
  EXPECT_EQ(Describe(ERROR_SUCCESS), "");
  // The text and its NUL need one byte more than the text's length.
  std::string text = std::string(kLinuxError2) + "\r\n";
  EXPECT_EQ(Describe(ERROR_FILE_NOT_FOUND, text.size()), "");
  EXPECT_EQ(Describe(ERROR_FILE_NOT_FOUND, text.size() + 1), text);
}

TEST(PosixErrorsTest, TheLastErrorBelongsToEachThread) {
  SetLastError(ERROR_ACCESS_DENIED);
  DWORD seen_by_other = 0;
  std::thread([&] {
    seen_by_other = GetLastError();
    SetLastError(ERROR_FILE_NOT_FOUND);
  }).join();
  // The new thread starts with ERROR_SUCCESS, and its own SetLastError does not leak back to this
  // thread.
  EXPECT_EQ(seen_by_other, ERROR_SUCCESS);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

}  // namespace
