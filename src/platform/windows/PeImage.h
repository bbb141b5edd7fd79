#pragma once

// What a Windows program or DLL says of itself in its headers, read from
// its file and never loaded: the machine it is built for, the DLLs that it
// imports with the functions it takes from each by name, and the names it
// exports. Pure reading: it builds and runs on any system.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The DLL `dll`, as an import names it, and the functions taken from it by
// name (those taken by number are left out).
struct PeImport {
  std::string dll;
  std::vector<std::string> functions;
};

// What reading images may cost, all told: every image read with the same
// budget draws on it, and an image whose reading would overdraw it stops
// there, with what it has read (PeImage::IsComplete is then false). With
// the defaults, reading costs at most 4,096 reads of at most 32 MiB of the
// files, and keeps at most 262,144 names of at most 16 MiB; the tables
// walked are bounded by the entries counted. No real game's DLLs come near.
struct PeBudget {
  size_t reads = 4096;
  size_t bytes = 32u << 20;
  size_t names = 262144;
  size_t name_bytes = 16u << 20;
  size_t entries = 1u << 20;  // import descriptors, thunks and export names walked
};

class PeImage {
 public:
  // Reads `size` bytes at `offset` of the file into `buffer`; returns how
  // many it read (fewer at the file's end).
  using ReadAt = std::function<size_t(uint64_t offset, void* buffer, size_t size)>;

  // Reads the file at `path` (a UTF-8 name), drawing on `budget`. Returns
  // false, leaving the image empty, for a file that cannot be read or is no
  // program. A damaged file reads as far as its headers allow.
  bool Read(const std::string& path, PeBudget* budget);
  // The same, of a file's bytes as `read_at` gives them.
  bool Parse(const ReadAt& read_at, PeBudget* budget);

  // IMAGE_FILE_MACHINE_AMD64, _I386, _ARM64, ...
  uint16_t GetMachine() const;
  const std::vector<PeImport>& GetImports() const;
  // Whether the image exports `function` by name.
  bool Exports(const std::string& function) const;
  // Whether the imports and exports were read whole: false when the budget
  // ran out first.
  bool IsComplete() const;

 private:
  uint16_t machine_ = 0;
  std::vector<PeImport> imports_;
  std::vector<std::string> exports_;
  bool complete_ = false;
};

// A machine's name, as the texts show it ("64-bit x86").
std::string PeMachineName(uint16_t machine);
