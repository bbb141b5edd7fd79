#include "platform/posix/ProgramPath.h"

#include <sys/stat.h>

std::string ProgramPath(std::string token, const char* folder, bool* search_path) {
  *search_path = false;
  for (char& c : token)
    if (c == '\\') c = '/';
  if (token.find('/') != std::string::npos) return token;
  std::string local = std::string(folder ? folder : ".") + "/" + token;
  struct stat status;
  if (stat(local.c_str(), &status) == 0) return "./" + token;
  *search_path = true;
  return token;
}
