#include "platform/windows/PeImage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "HexNumber.h"

namespace {

// Sections an image may have (the loader's own limit), and the longest name
// kept: MSVC's decorated names stop at 4,096 bytes.
constexpr size_t kMaxSections = 96;
constexpr size_t kMaxName = 4096;
// Sections are read in pieces of this size, each at most once.
constexpr size_t kPiece = 64 * 1024;

const unsigned char kZeros[4096] = {};

struct Section {
  uint32_t address;
  uint32_t mapped;  // bytes that it spans in memory
  uint32_t raw;     // of those, the bytes its file holds; the rest are zeros
  uint64_t raw_offset;
  std::map<uint32_t, std::vector<unsigned char>> pieces;  // read so far, by index
};

// An image as the loader maps it, read from its file a piece at a time, on
// demand: programs can be large, and only their headers and tables are
// wanted. Every read and every name kept draws on the budget; once it would
// be overdrawn, nothing more is read.
class PeView {
 public:
  PeView(const PeImage::ReadAt& read_at, PeBudget* budget) : read_at_(read_at), budget_(budget) {}

  // Reads `size` bytes at file offset `offset`, outside the sections.
  bool ReadFile(uint64_t offset, void* buffer, size_t size) {
    return SpendRead(size) && read_at_(offset, buffer, size) == size;
  }

  void AddSection(uint32_t address, uint32_t virtual_size, uint32_t raw_size, uint32_t raw_offset) {
    // A virtual size of 0 means the raw size, as the loader reads it. The
    // loader maps no more of the file than the virtual size, and fills the
    // rest of a longer section with zeros.
    uint32_t mapped = virtual_size != 0 ? virtual_size : raw_size;
    sections_.push_back({address, mapped, raw_size < mapped ? raw_size : mapped, raw_offset, {}});
  }

  // Copies the `size` bytes at relative virtual address `rva`.
  bool Copy(uint32_t rva, void* buffer, size_t size) {
    auto out = static_cast<unsigned char*>(buffer);
    while (size > 0) {
      size_t length = 0;
      const unsigned char* bytes = Bytes(rva, &length);
      if (bytes == nullptr) return false;
      if (length > size) length = size;
      memcpy(out, bytes, length);
      out += length;
      size -= length;
      rva += static_cast<uint32_t>(length);
    }
    return true;
  }

  template <typename T>
  bool Value(uint32_t rva, T* value) {
    unsigned char bytes[sizeof(T)];
    if (!Copy(rva, bytes, sizeof bytes)) return false;
    T result = 0;  // little-endian, whatever the host
    for (size_t i = sizeof bytes; i > 0; --i) result = static_cast<T>((result << 8) | bytes[i - 1]);
    *value = result;
    return true;
  }

  // The NUL-terminated name at `rva`, cut at kMaxName bytes.
  bool Name(uint32_t rva, std::string* name) {
    name->clear();
    while (name->size() < kMaxName) {
      size_t length = 0;
      const unsigned char* bytes = Bytes(rva, &length);
      if (bytes == nullptr) return false;
      if (length > kMaxName - name->size()) length = kMaxName - name->size();
      auto end = static_cast<const unsigned char*>(memchr(bytes, '\0', length));
      name->append(reinterpret_cast<const char*>(bytes), end != nullptr ? end - bytes : length);
      if (end != nullptr) break;
      rva += static_cast<uint32_t>(length);
    }
    return Spend(&budget_->names, 1) && Spend(&budget_->name_bytes, name->size());
  }

  // Counts one entry of a table walked.
  bool Walk() { return Spend(&budget_->entries, 1); }

  bool Overdrawn() const { return overdrawn_; }

 private:
  // Draws one read of `size` bytes, or nothing: a read that the bytes left
  // cannot pay for is not made, so it is not counted either.
  bool SpendRead(size_t size) {
    if (!overdrawn_ && budget_->reads >= 1 && budget_->bytes >= size) {
      --budget_->reads;
      budget_->bytes -= size;
      return true;
    }
    overdrawn_ = true;
    return false;
  }

  bool Spend(size_t* left, size_t cost) {
    if (overdrawn_ || *left < cost) {
      overdrawn_ = true;
      return false;
    }
    *left -= cost;
    return true;
  }

  // The bytes at `rva`, with how many of them follow in one piece; nullptr
  // where no section maps it, its file ends before it, or the budget does
  // not cover its piece.
  const unsigned char* Bytes(uint32_t rva, size_t* length) {
    for (Section& section : sections_) {
      if (rva < section.address || rva - section.address >= section.mapped) continue;
      uint32_t at = rva - section.address;
      if (at >= section.raw) {
        size_t zeros = section.mapped - at;
        *length = zeros < sizeof kZeros ? zeros : sizeof kZeros;
        return kZeros;
      }
      uint32_t index = static_cast<uint32_t>(at / kPiece);
      auto found = section.pieces.find(index);
      if (found == section.pieces.end()) {
        // Never past the section's raw data, so never into the next one's.
        size_t start = static_cast<size_t>(index) * kPiece;
        size_t size = section.raw - start < kPiece ? section.raw - start : kPiece;
        std::vector<unsigned char> piece(size);
        if (!SpendRead(size)) return nullptr;
        size_t read = read_at_(section.raw_offset + start, piece.data(), size);
        piece.resize(read < size ? read : size);
        found = section.pieces.emplace(index, std::move(piece)).first;
      }
      size_t within = at % kPiece;
      if (within >= found->second.size()) return nullptr;
      *length = found->second.size() - within;
      return found->second.data() + within;
    }
    return nullptr;
  }

  const PeImage::ReadAt& read_at_;
  PeBudget* budget_;
  std::vector<Section> sections_;
  bool overdrawn_ = false;
};

// The little-endian value of type T at `at` in `bytes`.
template <typename T>
T ValueIn(const unsigned char* bytes, size_t at) {
  T result = 0;
  for (size_t i = sizeof(T); i > 0; --i) result = static_cast<T>((result << 8) | bytes[at + i - 1]);
  return result;
}

}  // namespace

bool PeImage::Read(const std::string& path, PeBudget* budget) {
  *this = PeImage();
  std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.c_str(), "rb"), fclose);
  if (!file) return false;
  return Parse(
      [&file](uint64_t offset, void* buffer, size_t size) -> size_t {
        if (offset > 0x7fffffff || fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0)
          return 0;
        return fread(buffer, 1, size, file.get());
      },
      budget);
}

bool PeImage::Parse(const ReadAt& read_at, PeBudget* budget) {
  *this = PeImage();
  PeView view(read_at, budget);

  // The DOS header, which points at the PE header; the PE header with the
  // optional header, as long as the longest (PE32+) is; the section table.
  unsigned char dos[64];
  if (!view.ReadFile(0, dos, sizeof dos) || ValueIn<uint16_t>(dos, 0) != 0x5A4D) return false;
  uint64_t header = ValueIn<uint32_t>(dos, 0x3C);
  unsigned char pe[24 + 240] = {};
  if (!view.ReadFile(header, pe, 24 + 2) || ValueIn<uint32_t>(pe, 0) != 0x00004550) return false;
  uint16_t section_count = ValueIn<uint16_t>(pe, 6);
  size_t optional_size = ValueIn<uint16_t>(pe, 20);
  size_t optional_read = optional_size < 240 ? optional_size : 240;
  if (optional_read < 2 || !view.ReadFile(header + 24, pe + 24, optional_read)) return false;
  const unsigned char* optional = pe + 24;
  uint16_t magic = ValueIn<uint16_t>(optional, 0);
  if (magic != 0x10B && magic != 0x20B) return false;
  bool wide = magic == 0x20B;  // PE32+: 64-bit fields
  machine_ = ValueIn<uint16_t>(pe, 4);

  size_t sections = section_count < kMaxSections ? section_count : kMaxSections;
  std::vector<unsigned char> table(40 * sections);
  if (sections > 0 && view.ReadFile(header + 24 + optional_size, table.data(), table.size())) {
    for (size_t i = 0; i < sections; ++i) {
      const unsigned char* entry = table.data() + 40 * i;
      view.AddSection(ValueIn<uint32_t>(entry, 12), ValueIn<uint32_t>(entry, 8),
                      ValueIn<uint32_t>(entry, 16), ValueIn<uint32_t>(entry, 20));
    }
  }

  // The data directories: how many there are, then 8 bytes each, the
  // exports' first and the imports' second; those past the optional
  // header's own size are not there.
  size_t count_at = wide ? 108 : 92;
  size_t directory_count =
      count_at + 4 <= optional_read ? ValueIn<uint32_t>(optional, count_at) : 0;
  auto directory = [&](size_t index) -> uint32_t {
    size_t at = count_at + 4 + 8 * index;
    return index < directory_count && at + 4 <= optional_read ? ValueIn<uint32_t>(optional, at) : 0;
  };
  uint32_t export_rva = directory(0), import_rva = directory(1);

  // The import directory: one 20-byte entry a DLL, ended by zeros.
  for (uint32_t entry = import_rva; entry != 0 && view.Walk(); entry += 20) {
    uint32_t names = 0, name = 0, thunks = 0;
    if (!view.Value(entry, &names) || !view.Value(entry + 12, &name) ||
        !view.Value(entry + 16, &thunks) || name == 0)
      break;
    PeImport import;
    if (!view.Name(name, &import.dll) || import.dll.empty()) break;
    // The lookup table, or where a linker left none, the address table,
    // which holds the same before the loader binds it.
    uint32_t step = wide ? 8 : 4;
    for (uint32_t at = names != 0 ? names : thunks; view.Walk(); at += step) {
      uint64_t thunk = 0;
      uint32_t narrow = 0;
      if (wide ? !view.Value(at, &thunk) : !view.Value(at, &narrow)) break;
      if (!wide) thunk = narrow;
      if (thunk == 0) break;
      bool by_number = wide ? (thunk >> 63) != 0 : (thunk >> 31) != 0;
      if (by_number) continue;
      // A name: a two-byte hint, then the name.
      std::string function;
      if (!view.Name(static_cast<uint32_t>(thunk) + 2, &function)) break;
      import.functions.push_back(std::move(function));
    }
    imports_.push_back(std::move(import));
    if (view.Overdrawn()) break;
  }

  // The export directory: its count of names at 24, their table at 32.
  uint32_t name_count = 0, name_table = 0;
  if (export_rva != 0 && view.Value(export_rva + 24, &name_count) &&
      view.Value(export_rva + 32, &name_table)) {
    for (uint32_t i = 0; i < name_count && view.Walk(); ++i) {
      uint32_t name = 0;
      std::string function;
      if (!view.Value(name_table + 4 * i, &name) || !view.Name(name, &function)) break;
      exports_.push_back(std::move(function));
    }
  }
  // Sorted, so that looking up each of a game's imports costs little.
  std::sort(exports_.begin(), exports_.end());
  complete_ = !view.Overdrawn();
  return true;
}

uint16_t PeImage::GetMachine() const { return machine_; }

const std::vector<PeImport>& PeImage::GetImports() const { return imports_; }

bool PeImage::Exports(const std::string& function) const {
  return std::binary_search(exports_.begin(), exports_.end(), function);
}

bool PeImage::IsComplete() const { return complete_; }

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
