#pragma once

#include <string>

#include "platform/Platform.h"

// Tells a failure: `log_text`, in English, through OutputDebugStringA first,
// as "title: text" (the text alone under an empty title), since the box may
// never be seen; then, when `box`, `text` in the error box under `title`.
inline void TellFailure(const std::string& title, const std::string& text,
                        const std::string& log_text, bool box = true) {
  std::string line = (title.empty() ? "" : title + ": ") + log_text;
  OutputDebugStringA(line.c_str());
  if (box) MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}
