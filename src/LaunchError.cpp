#include "LaunchError.h"

#include <utility>

LaunchError::LaunchError(std::string text, std::string log_text)
    : text_(std::move(text)), log_text_(std::move(log_text)) {}

std::string LaunchError::GetText() const { return text_; }

std::string LaunchError::GetLogText() const { return log_text_; }
