#include "platform/windows/PeImage.h"

#include <cstdio>
#include <memory>

#include "HexNumber.h"

namespace {

// Bounds that no real program comes near, so that a crafted file cannot keep
// the watcher busy: DLLs imported, functions from one, names exported, and
// the length of a name.
constexpr size_t kMaxImports = 1024;
constexpr size_t kMaxFunctions = 65536;
constexpr size_t kMaxExports = 65536;
constexpr size_t kMaxName = 512;

struct Section {
  uint32_t address;
  uint32_t size;
  uint32_t file_offset;
};

// A PE file, read piece by piece: programs can be large, and only their
// headers and tables are wanted.
class PeFile {
 public:
  explicit PeFile(FILE* file) : file_(file) {}

  bool ReadAt(uint64_t offset, void* buffer, size_t size) {
    if (offset > 0x7fffffff || fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return false;
    return fread(buffer, 1, size, file_) == size;
  }

  template <typename T>
  bool Value(uint64_t offset, T* value) {
    unsigned char bytes[sizeof(T)];
    if (!ReadAt(offset, bytes, sizeof bytes)) return false;
    T result = 0;  // little-endian, whatever the host
    for (size_t i = sizeof bytes; i > 0; --i) result = static_cast<T>((result << 8) | bytes[i - 1]);
    *value = result;
    return true;
  }

  // The file offset of relative virtual address `rva`, or 0 when no section
  // holds it.
  uint64_t OffsetOf(uint32_t rva) const {
    for (const Section& section : sections_)
      if (rva >= section.address && rva - section.address < section.size)
        return static_cast<uint64_t>(rva - section.address) + section.file_offset;
    return 0;
  }

  template <typename T>
  bool ValueAt(uint32_t rva, T* value) {
    uint64_t offset = OffsetOf(rva);
    return offset != 0 && Value(offset, value);
  }

  // The NUL-terminated name at `rva`, or "" when it cannot be read.
  std::string NameAt(uint32_t rva) {
    uint64_t offset = OffsetOf(rva);
    std::string name;
    if (offset == 0 || fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return name;
    for (int c; name.size() < kMaxName && (c = fgetc(file_)) != EOF && c != '\0';)
      name += static_cast<char>(c);
    return name;
  }

  std::vector<Section> sections_;

 private:
  FILE* file_;
};

}  // namespace

bool PeImage::Read(const std::string& path) {
  *this = PeImage();
  std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.c_str(), "rb"), fclose);
  if (!file) return false;
  PeFile pe(file.get());

  uint16_t mz = 0;
  uint32_t header = 0, signature = 0;
  if (!pe.Value(0, &mz) || mz != 0x5A4D || !pe.Value(0x3C, &header) ||
      !pe.Value(header, &signature) || signature != 0x00004550)
    return false;
  uint64_t coff = header + 4;
  uint16_t machine = 0, section_count = 0, optional_size = 0, magic = 0;
  if (!pe.Value(coff, &machine) || !pe.Value(coff + 2, &section_count) ||
      !pe.Value(coff + 16, &optional_size))
    return false;
  uint64_t optional = coff + 20;
  if (!pe.Value(optional, &magic) || (magic != 0x10B && magic != 0x20B)) return false;
  bool wide = magic == 0x20B;  // PE32+: 64-bit fields
  machine_ = machine;

  uint64_t sections = optional + optional_size;
  for (uint16_t i = 0; i < section_count && i < 96; ++i) {
    uint32_t virtual_size = 0, address = 0, raw_size = 0, raw_offset = 0;
    uint64_t at = sections + 40u * i;
    if (!pe.Value(at + 8, &virtual_size) || !pe.Value(at + 12, &address) ||
        !pe.Value(at + 16, &raw_size) || !pe.Value(at + 20, &raw_offset))
      break;
    pe.sections_.push_back(
        {address, virtual_size > raw_size ? virtual_size : raw_size, raw_offset});
  }

  uint64_t directories = optional + (wide ? 112 : 96);
  uint32_t directory_count = 0, export_rva = 0, import_rva = 0;
  pe.Value(optional + (wide ? 108 : 92), &directory_count);
  if (directory_count > 0) pe.Value(directories, &export_rva);
  if (directory_count > 1) pe.Value(directories + 8, &import_rva);

  // The import directory: one 20-byte entry a DLL, ended by zeros.
  for (size_t i = 0; import_rva != 0 && i < kMaxImports; ++i) {
    uint32_t entry = import_rva + 20u * static_cast<uint32_t>(i);
    uint32_t names = 0, name = 0, thunks = 0;
    if (!pe.ValueAt(entry, &names) || !pe.ValueAt(entry + 12, &name) ||
        !pe.ValueAt(entry + 16, &thunks) || name == 0)
      break;
    PeImport import = {pe.NameAt(name), {}};
    if (import.dll.empty()) break;
    // The lookup table, or where a linker left none, the address table,
    // which holds the same before the loader binds it.
    uint32_t table = names != 0 ? names : thunks;
    size_t step = wide ? 8 : 4;
    for (size_t j = 0; j < kMaxFunctions; ++j) {
      uint64_t thunk = 0;
      uint32_t narrow = 0;
      uint32_t at = table + static_cast<uint32_t>(j * step);
      if (wide ? !pe.ValueAt(at, &thunk) : !pe.ValueAt(at, &narrow)) break;
      if (!wide) thunk = narrow;
      if (thunk == 0) break;
      bool by_number = wide ? (thunk >> 63) != 0 : (thunk >> 31) != 0;
      // A name: a two-byte hint, then the name.
      if (!by_number) import.functions.push_back(pe.NameAt(static_cast<uint32_t>(thunk) + 2));
    }
    imports_.push_back(import);
  }

  // The export directory: its count of names at 24, their table at 32.
  uint32_t name_count = 0, name_table = 0;
  if (export_rva != 0 && pe.ValueAt(export_rva + 24, &name_count) &&
      pe.ValueAt(export_rva + 32, &name_table)) {
    for (uint32_t i = 0; i < name_count && i < kMaxExports; ++i) {
      uint32_t name = 0;
      if (!pe.ValueAt(name_table + 4 * i, &name)) break;
      exports_.push_back(pe.NameAt(name));
    }
  }
  return true;
}

uint16_t PeImage::GetMachine() const { return machine_; }

const std::vector<PeImport>& PeImage::GetImports() const { return imports_; }

bool PeImage::Exports(const std::string& function) const {
  for (const std::string& name : exports_)
    if (name == function) return true;
  return false;
}

std::string PeMachineName(uint16_t machine) {
  switch (machine) {
    case 0x014C:
      return "32-bit x86";
    case 0x8664:
      return "64-bit x86";
    case 0xAA64:
      return "ARM64";
    case 0x01C4:
      return "32-bit ARM";
    default:
      return "machine 0x" + HexNumber(machine, 4);
  }
}
