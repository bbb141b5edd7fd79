// Marking and closing descriptors, with or without close_range.

#include "platform/linux/process/Descriptors.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Calls `action` for each open descriptor from `first` up to the limit on
// open descriptors: poll() marks those that are not open POLLNVAL, a batch
// at a time, where /proc may not be there to list them.
template <typename Action>
void ForEachOpen(int first, Action action) {
  rlimit limit;
  rlim_t end = getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 1024;
  if (end == RLIM_INFINITY || end > (1u << 20)) end = 1u << 20;
  const int kBatch = 256;
  pollfd batch[kBatch];
  for (rlim_t start = first; start < end; start += kBatch) {
    int count = end - start < kBatch ? static_cast<int>(end - start) : kBatch;
    for (int i = 0; i < count; ++i) batch[i] = {static_cast<int>(start) + i, 0, 0};
    if (poll(batch, count, 0) < 0) return;
    for (int i = 0; i < count; ++i)
      if ((batch[i].revents & POLLNVAL) == 0) action(batch[i].fd);
  }
}

}  // namespace

void MarkCloseOnExecFrom(int first) {
  // Linux 5.11 and later: one call.
  if (close_range(first, ~0u, CLOSE_RANGE_CLOEXEC) == 0) return;
  ForEachOpen(first, [](int fd) { fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC); });
}

void CloseFromBut(int first, int kept) {
  bool closed = kept < first ? close_range(first, ~0u, 0) == 0
                             : (kept == first || close_range(first, kept - 1, 0) == 0) &&
                                   close_range(kept + 1, ~0u, 0) == 0;
  if (closed) return;
  ForEachOpen(first, [kept](int fd) {
    if (fd != kept) close(fd);
  });
}
