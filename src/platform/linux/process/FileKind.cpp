// Reading what a program file is.

#include "platform/linux/process/FileKind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the `size`-byte unsigned number at `offset`, in either byte order. For example, bytes 01
// 02 read little-endian give 0x0201, and read big-endian give 0x0102. A field that runs past
// `data` reads as 0.
uint64_t Number(const std::string& data, size_t offset, size_t size, bool big_endian) {
  uint64_t value = 0;
  if (offset + size > data.size()) return 0;
  for (size_t i = 0; i < size; ++i) {
    unsigned char byte = static_cast<unsigned char>(data[offset + (big_endian ? i : size - 1 - i)]);
    value = (value << 8) | byte;
  }
  return value;
}

}  // namespace

bool Exists(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0;
}

// When open fails, fd_ stays -1, and every Read then returns "".
File::File(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}

File::~File() {
  if (fd_ >= 0) close(fd_);
}

// Makes one pread and keeps what it returns. A short read gives fewer bytes, and an error or a
// read at the end gives "".
std::string File::Read(uint64_t offset, size_t size) const {
  const size_t kMost = 64 * 1024;
  if (size > kMost) size = kMost;
  std::string data(size, '\0');
  ssize_t n = fd_ < 0 ? -1 : pread(fd_, &data[0], size, static_cast<off_t>(offset));
  data.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return data;
}

ElfProgram ReadElf(const File& file) {
  ElfProgram elf;
  std::string header = file.Read(0, 64);
  // 52 bytes is the whole header of a 32-bit ELF file. A 64-bit file that is cut short still
  // passes, and its fields past the end read as 0, so `entries` is 0.
  if (header.size() < 52 || header.compare(0, 4, "\177ELF") != 0) return elf;
  elf.is_elf = true;
  // Byte 4 is the class (2 for 64-bit), and byte 5 is the data encoding (2 for big-endian). The
  // field offsets below follow from these two bytes.
  elf.wide = header[4] == 2;
  bool big = header[5] == 2;
  elf.machine = static_cast<unsigned>(Number(header, 18, 2, big));
  uint64_t table = Number(header, elf.wide ? 32 : 28, elf.wide ? 8 : 4, big);
  uint64_t entry_size = Number(header, elf.wide ? 54 : 42, 2, big);
  uint64_t entries = Number(header, elf.wide ? 56 : 44, 2, big);
  // A table of the size that the class has, or none: a crafted size must not
  // make the explanation read (and hold) megabytes.
  if (entry_size != (elf.wide ? 56u : 32u) || entries > 512) return elf;
  // This read holds at most 56 × 512 = 28672 bytes, which is under Read's 64 KiB cap, so the whole
  // table comes back unless the file ends first.
  std::string headers = file.Read(table, static_cast<size_t>(entry_size * entries));
  for (uint64_t i = 0; i < entries; ++i) {
    size_t at = static_cast<size_t>(i * entry_size);
    const uint32_t kInterpreter = 3;  // PT_INTERP
    if (Number(headers, at, 4, big) != kInterpreter) continue;
    uint64_t offset = Number(headers, at + (elf.wide ? 8 : 4), elf.wide ? 8 : 4, big);
    uint64_t size = Number(headers, at + (elf.wide ? 32 : 16), elf.wide ? 8 : 4, big);
    // A loader name longer than 4096 bytes leaves `interpreter` empty.
    if (size > 4096) break;
    std::string name = file.Read(offset, static_cast<size_t>(size));
    // The stored name ends with a NUL, so it is cut there.
    elf.interpreter = name.substr(0, name.find('\0'));
    break;
  }
  return elf;
}

// From this program's own ELF header as it lies in memory: no file needs to
// be read for it.
extern "C" const unsigned char __ehdr_start[];
// Reads the first 20 bytes of the header through the linker's __ehdr_start. `interpreter` stays
// empty here.
ElfProgram OwnMachine() {
  ElfProgram own;
  own.is_elf = true;
  own.wide = __ehdr_start[4] == 2;
  own.machine = static_cast<unsigned>(Number(
      std::string(reinterpret_cast<const char*>(__ehdr_start), 20), 18, 2, __ehdr_start[5] == 2));
  return own;
}

// For example, "#!  /bin/sh -e\n" starts at index 4 and stops at the blank at index 11, which
// gives "/bin/sh".
std::string ScriptInterpreter(const std::string& head) {
  if (head.compare(0, 2, "#!") != 0) return "";
  size_t start = head.find_first_not_of(" \t", 2);
  if (start == std::string::npos) return "";
  // The length 4 keeps the NUL among the stoppers; without it the string would end at the NUL.
  size_t end = head.find_first_of(std::string(" \t\n\0", 4), start);
  return head.substr(start, end == std::string::npos ? end : end - start);
}

std::string ProgramLoader(const std::string& file) {
  ElfProgram elf = ReadElf(File(file));
  return elf.is_elf ? elf.interpreter : "";
}

// A file that cannot be opened reads "" and so is not a script.
bool IsScript(const std::string& file) { return File(file).Read(0, 2) == "#!"; }

bool IsScriptWithWindowsLineEndings(const std::string& file) {
  // Only the first 256 bytes are looked at. A first line longer than that has no '\n' in `head`,
  // so the answer is false.
  std::string head = File(file).Read(0, 256);
  if (head.compare(0, 2, "#!") != 0) return false;
  size_t end = head.find('\n');
  return end != std::string::npos && end > 0 && head[end - 1] == '\r';
}
