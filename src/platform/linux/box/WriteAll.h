#pragma once

// Writing a whole buffer to a descriptor.

#include <errno.h>
#include <unistd.h>

#include <string>

// Writes all of `data` to `fd`, going on after interruptions. Returns false
// when a write fails (the reader has gone, say).
inline bool WriteAll(int fd, const std::string& data) {
  size_t written = 0;
  while (written < data.size()) {
    ssize_t n = write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}
