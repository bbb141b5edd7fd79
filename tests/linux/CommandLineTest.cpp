#include <gtest/gtest.h>

#include "platform/linux/process/CommandLine.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, SplitsLikeCreateProcessAndTheMicrosoftRuntime) {
  struct Case {
    const char* line;
    Args expected;
  } cases[] = {
      {".\\Quorvane", {".\\Quorvane"}},
      {"  \t.\\Quorvane  ", {".\\Quorvane"}},
      {"game\targ", {"game", "arg"}},
      // The program ends at the closing quote; blanks inside it stay.
      {"\"C:\\Program Files\\game.exe\" -w 1", {"C:\\Program Files\\game.exe", "-w", "1"}},
      {"\"unterminated path", {"unterminated path"}},
      {"", {""}},
      // Examples from Microsoft's "Parsing C++ command-line arguments".
      {"p \"a b c\" d e", {"p", "a b c", "d", "e"}},
      {"p \"ab\\\"c\" \"\\\\\" d", {"p", "ab\"c", "\\", "d"}},
      {"p a\\\\\\b d\"e f\"g h", {"p", "a\\\\\\b", "de fg", "h"}},
      {"p a\\\\\\\"b c d", {"p", "a\\\"b", "c", "d"}},
      {"p a\\\\\\\\\"b c\" d e", {"p", "a\\\\b c", "d", "e"}},
      {"p a\"b\"\" c d", {"p", "ab\" c d"}},
      // Empty and unterminated quotes, trailing backslashes.
      {"p \"\" x", {"p", "", "x"}},
      {"p \"open ended", {"p", "open ended"}},
      {"p trail\\\\", {"p", "trail\\\\"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.expected) << c.line;
}

}  // namespace
