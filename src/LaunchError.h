#pragma once

#include <string>

// The launcher's one failure type: a complete, user-readable text that the
// entry shows in its error box, in the player's language, and the same in
// English for the log. Copies own their texts.
class LaunchError {
 public:
  LaunchError(std::string text, std::string log_text);

  // A copy of the text, unchanged.
  std::string GetText() const;

  // A copy of the English text, unchanged.
  std::string GetLogText() const;

 private:
  std::string text_;
  std::string log_text_;
};
