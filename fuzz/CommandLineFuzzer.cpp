// Fuzzes command-line splitting. Any line must split without fault, and a
// list of arguments (the input, NUL-separated) quoted by the Windows rules
// must split back into the same list.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/linux/process/CommandLine.h"

namespace {

// `arguments` quoted by the Microsoft C runtime's rules and joined with
// blanks: what a program that passes them on would write.
std::string Joined(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    if (!line.empty()) line += ' ';
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) {
      line += argument;
      continue;
    }
    line += '"';
    size_t backslashes = 0;
    for (char c : argument) {
      if (c == '\\') {
        ++backslashes;
        continue;
      }
      // Backslashes count as escapes only before a quote: double those.
      line.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
      backslashes = 0;
      line += c;
    }
    line.append(backslashes * 2, '\\');  // they precede the closing quote
    line += '"';
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> split = SplitCommandLine(text);
  if (split.empty()) abort();

  std::vector<std::string> arguments;
  if (size > 0) {
    size_t start = 0;
    for (size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
      arguments.push_back(text.substr(start, end - start));
    arguments.push_back(text.substr(start));
  }
  // After a program token, the quoted arguments split back into themselves.
  std::vector<std::string> again = SplitCommandLine("game " + Joined(arguments));
  if (std::vector<std::string>(again.begin() + 1, again.end()) != arguments) abort();
  return 0;
}
