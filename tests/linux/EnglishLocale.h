#pragma once

#include <stdlib.h>

#include <string>
#include <utility>
#include <vector>

// While it lives, the variables that choose the launcher's language are
// unset, so that a test that means English gets English whatever the
// runner's own locale; they are put back as they were when it goes.
class EnglishLocale {
 public:
  EnglishLocale() {
    for (const char* name : kNames) {
      const char* value = getenv(name);
      saved_.emplace_back(value != nullptr, value != nullptr ? value : "");
      unsetenv(name);
    }
  }
  ~EnglishLocale() {
    for (size_t i = 0; i < saved_.size(); ++i)
      saved_[i].first ? setenv(kNames[i], saved_[i].second.c_str(), 1) : unsetenv(kNames[i]);
  }
  EnglishLocale(const EnglishLocale&) = delete;
  EnglishLocale& operator=(const EnglishLocale&) = delete;

 private:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG",
                                           "HOST_LC_ALL"};
  std::vector<std::pair<bool, std::string>> saved_;
};
