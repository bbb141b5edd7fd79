// Fuzzes command-line splitting. Any line must split without fault, and a
// list of arguments (the input, NUL-separated) quoted by the Windows rules
// must split back into the same list.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/posix/CommandLine.h"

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
  if (SplitArguments(JoinArguments(arguments)) != arguments) abort();
  return 0;
}
