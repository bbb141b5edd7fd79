#pragma once

#include <string>

#include "SupportLog.h"
#include "settings/LaunchSettings.h"

// Tells a failure of the launcher that `settings` describes: `log_text`, in
// English, through OutputDebugStringA first, as "title: text" (the text
// alone under an empty title), since the box may never be seen; then the
// same line, with `where`, into the support log; then, when `box`, `text` in
// the error box under the title, its last line naming the log where one was
// written.
void TellFailure(const LaunchSettings& settings, const std::string& text,
                 const std::string& log_text, LogEntry where, bool box = true);
