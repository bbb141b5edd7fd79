/*
 * Checks that ErrorLine joins caption and text into one newline-ended line, escaping control and
 * bidirectional characters and replacing malformed UTF-8 with U+FFFD.
 */
#include <gtest/gtest.h>

#include "platform/linux/text/ErrorLine.h"

namespace {

TEST(ErrorLineTest, IsOneLineWhoseControlCharactersAreEscaped) {
  EXPECT_EQ(ErrorLine("a\x1b[31mred\x7f\n\tb\r\x01 \xc2\x9b"
                      "c \xc3\xbc \xfc",
                      "Quor\nvane"),
            "Quor\\nvane: a\\x1b[31mred\\x7f\\n\\tb\\r\\x01 \\u009bc \xc3\xbc \xef\xbf\xbd\n");
  // An empty caption leaves out the prefix and its colon.
  EXPECT_EQ(ErrorLine("no caption", ""), "no caption\n");
  // Bidirectional controls, which would reorder the rest of the line.
  EXPECT_EQ(ErrorLine("a\xe2\x80\xae b\xe2\x81\xa9", "Q\xd8\x9c"), "Q\\u061c: a\\u202e b\\u2069\n");
}

}  // namespace
