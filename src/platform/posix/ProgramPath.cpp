#include "platform/posix/ProgramPath.h"

#include <sys/stat.h>

void ToProgramPath(std::string* program, const char* folder, bool* search_path) {
  *search_path = false;
  for (char& c : *program)
    if (c == '\\') c = '/';
  if (program->find('/') != std::string::npos) return;
  std::string local = std::string(folder ? folder : ".") + "/" + *program;
  struct stat status;
  if (stat(local.c_str(), &status) == 0) {
    program->insert(0, "./");
  } else {
    *search_path = true;
  }
}
