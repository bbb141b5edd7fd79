#pragma once

#include <string>

#include "platform/Platform.h"

// The system's description of error `code`, without the line break that
// ends it, or "error <code>" when the system has none.
std::string DescribeSystemError(DWORD code);
