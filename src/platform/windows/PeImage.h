#pragma once

// What a Windows program or DLL says of itself in its headers, read from
// its file and never loaded: the machine it is built for, the DLLs that it
// imports with the functions it takes from each by name, and the names it
// exports.

#include <cstdint>
#include <string>
#include <vector>

// The DLL `dll`, as an import names it, and the functions taken from it by
// name (those taken by number are left out).
struct PeImport {
  std::string dll;
  std::vector<std::string> functions;
};

class PeImage {
 public:
  // Reads the file at `path` (a UTF-8 name). Returns false, leaving the
  // image empty, for a file that cannot be read or is no program. A damaged
  // file reads as far as its headers allow; every count and name is bounded.
  bool Read(const std::string& path);

  // IMAGE_FILE_MACHINE_AMD64, _I386, _ARM64, ...
  uint16_t GetMachine() const;
  const std::vector<PeImport>& GetImports() const;
  // Whether the image exports `function` by name.
  bool Exports(const std::string& function) const;

 private:
  uint16_t machine_ = 0;
  std::vector<PeImport> imports_;
  std::vector<std::string> exports_;
};

// A machine's name, as the texts show it ("64-bit x86").
std::string PeMachineName(uint16_t machine);
