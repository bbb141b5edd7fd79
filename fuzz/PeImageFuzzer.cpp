// Fuzzes the reading of a program file's headers, imports and exports. The
// first byte picks the budget, the rest is the file. Any file must read
// without fault, and never cost more than its budget: reads, bytes read,
// names kept and their bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/windows/PeImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  PeBudget budget;
  if (data[0] & 1) {
    // A small budget, so that running out is tried everywhere.
    budget.reads = 1 + data[0] % 16;
    budget.bytes = 64 + (data[0] >> 1) * 97;
    budget.names = data[0] % 8;
    budget.name_bytes = data[0] % 64;
    budget.entries = data[0] % 32;
  }
  const PeBudget given = budget;
  const uint8_t* file = data + 1;
  size_t file_size = size - 1;
  size_t reads = 0, bytes = 0;
  PeImage image;
  image.Parse(
      [&](uint64_t offset, void* buffer, size_t length) -> size_t {
        ++reads;
        bytes += length;
        if (offset >= file_size) return 0;
        size_t available = file_size - static_cast<size_t>(offset);
        size_t copied = length < available ? length : available;
        memcpy(buffer, file + offset, copied);
        return copied;
      },
      &budget);
  size_t names = 0, name_bytes = 0;
  for (const PeImport& import : image.GetImports()) {
    names += 1 + import.functions.size();
    name_bytes += import.dll.size();
    for (const std::string& function : import.functions) name_bytes += function.size();
  }
  if (reads > given.reads || bytes > given.bytes || names > given.names ||
      name_bytes > given.name_bytes || reads != given.reads - budget.reads ||
      bytes != given.bytes - budget.bytes)
    abort();
  return 0;
}
