// Finding the one file that a command names.

#include "platform/linux/process/ProgramPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

// `token` is a copy, so turning backslashes into slashes leaves the caller's string as it was.
std::string ProgramFile(std::string token, bool* on_path) {
  *on_path = false;
  for (char& c : token)
    if (c == '\\') c = '/';
  if (token.empty() || token.find('/') != std::string::npos) return token;
  struct stat status;
  // Any entry counts here, a folder too. The "./" gives the result a folder, like the names
  // returned above.
  if (stat(token.c_str(), &status) == 0) return "./" + token;
  std::string file = FindOnPath(token);
  *on_path = !file.empty();
  return file;
}

std::string FindOnPath(const std::string& name) {
  const char* path = getenv("PATH");
  std::string folders = path != nullptr ? path : "/bin:/usr/bin";
  std::string first_file;
  size_t start = 0;
  // The `<=` lets a trailing colon yield one last empty entry. For example, "/usr/bin:" tries
  // "/usr/bin/x" and then "./x".
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(start, end - start);
    std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
    struct stat status;
    if (stat(candidate.c_str(), &status) == 0) {
      // A regular file that can be executed wins at once. Any other match is only kept if it is
      // the first one found.
      if (S_ISREG(status.st_mode) && access(candidate.c_str(), X_OK) == 0) return candidate;
      if (first_file.empty()) first_file = candidate;
    }
    start = end + 1;
  }
  return first_file;
}
