#include "LaunchError.h"

#include <utility>

LaunchError::LaunchError(std::string text) : text_(std::move(text)) {}

std::string LaunchError::GetText() const { return text_; }
