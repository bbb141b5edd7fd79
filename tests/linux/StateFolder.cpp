// The launcher's support log, where these tests make the layer tell of a
// failure, goes to a folder beside the test program, never to the runner's
// home: set before any test runs.

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

const bool kStateFolderSet = [] {
  char program[4096];
  ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  std::string folder = length > 0 ? std::string(program, static_cast<size_t>(length)) : "/tmp/x";
  folder = folder.substr(0, folder.rfind('/')) + "/state";
  setenv("XDG_STATE_HOME", folder.c_str(), 1);
  return true;
}();

}  // namespace
