// The program's start on POSIX systems: hands WinMain the compiled-in string
// table as the module, and the arguments as one Windows-style command line.

#include <string>
#include <vector>

#include "platform/posix/CommandLine.h"
#include "platform/posix/Module.h"

int main(int argc, char** argv) {
  std::string command_line = JoinArguments(std::vector<std::string>(argv + 1, argv + argc));
  return WinMain(&kOwnModule, nullptr, &command_line[0], SW_SHOWDEFAULT);
}
