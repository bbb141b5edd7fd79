// GetModuleFileNameA, SearchPathA and IsSameFile on Linux: the launcher's
// own file, the file that a command starts, and whether the two are one.

#include <sys/stat.h>
#include <unistd.h>
#include <sys/auxv.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/CurrentDirectory.h"
#include "platform/Platform.h"
#include "platform/linux/process/ProgramPath.h"

namespace {

// `path` (folders separated by / or \) as an absolute path, from the current
// folder for a relative one, with its "." and ".." steps taken by name: a
// path is worked out, not looked up. "" when the current folder cannot be
// told.
std::string FullPath(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  if (path.empty() || path[0] != '/') {
    std::string folder = CurrentDirectory();
    if (folder.empty()) return "";
    path = folder + "/" + path;
  }
  std::vector<std::string> steps;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string step = path.substr(start, end - start);
    if (step == "..") {
      if (!steps.empty()) steps.pop_back();
    } else if (!step.empty() && step != ".") {
      steps.push_back(step);
    }
    start = end + 1;
  }
  std::string full;
  for (const std::string& step : steps) full += "/" + step;
  return full.empty() ? "/" : full;
}

}  // namespace

// Every module here is the program itself: its file is the one that was
// run, by the path that was given (the launcher never changes its folder).
DWORD GetModuleFileNameA(HINSTANCE, LPSTR buffer, DWORD size) {
  if (buffer == nullptr || size == 0) return 0;
  const char* run = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
  if (run == nullptr) return 0;
  // A program started by its full path (from a desktop entry or a store
  // client) has it already, at no cost; one started by a relative path has
  // it worked out.
  std::string worked_out;
  if (run[0] != '/') {
    worked_out = FullPath(run);
    if (worked_out.empty()) return 0;
    run = worked_out.c_str();
  }
  size_t full = strlen(run);
  size_t length = full < size ? full : size - 1;
  memcpy(buffer, run, length);
  buffer[length] = '\0';
  return length == full ? static_cast<DWORD>(length) : size;
}

DWORD SearchPathA(LPCSTR, LPCSTR name, LPCSTR, DWORD size, LPSTR buffer, LPSTR* file_part) {
  if (file_part != nullptr) *file_part = nullptr;
  if (name == nullptr || *name == '\0') return 0;
  // The one search that starting a program makes, so that both find the
  // same file.
  bool on_path = false;
  std::string file = ProgramFile(name, &on_path);
  if (file.empty() || access(file.c_str(), F_OK) != 0) return 0;
  if (buffer == nullptr || size <= file.size()) return static_cast<DWORD>(file.size() + 1);
  memcpy(buffer, file.c_str(), file.size() + 1);
  return static_cast<DWORD>(file.size());
}

BOOL IsSameFile(LPCSTR first, LPCSTR second) {
  // A Windows command names folders with "\".
  std::string one = first, other = second;
  for (std::string* path : {&one, &other})
    for (char& c : *path)
      if (c == '\\') c = '/';
  struct stat a, b;
  return stat(one.c_str(), &a) == 0 && stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}
