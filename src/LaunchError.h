#pragma once

#include <string>

// The launcher's one failure type: a complete, user-readable text that the
// entry shows in its error box. Copies own their text.
class LaunchError {
 public:
  explicit LaunchError(std::string text);

  // A copy of the text, unchanged.
  std::string GetText() const;

 private:
  std::string text_;
};
