// Explaining, from the program file itself, why it could not be started.

#include "platform/linux/process/StartFailureExplanation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdint>
#include <new>
#include <string>

#include "BidiControls.h"
#include "platform/linux/text/Translations.h"

namespace {

// Whether anything is at `path`.
bool Exists(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0;
}

// An open file, read from at any offset; closed when it goes.
class File {
 public:
  explicit File(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~File() {
    if (fd_ >= 0) close(fd_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Up to `size` bytes from `offset`, and never more than 64 KiB; fewer at
  // the end of the file.
  std::string Read(uint64_t offset, size_t size) const {
    const size_t kMost = 64 * 1024;
    if (size > kMost) size = kMost;
    std::string data(size, '\0');
    ssize_t n = fd_ < 0 ? -1 : pread(fd_, &data[0], size, static_cast<off_t>(offset));
    data.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return data;
  }

 private:
  int fd_;
};

// What an ELF header tells: the machine and the loader it asks for.
struct ElfProgram {
  bool is_elf = false;
  unsigned machine = 0;
  bool wide = false;        // 64-bit
  std::string interpreter;  // PT_INTERP, "" for none
};

uint64_t Number(const std::string& data, size_t offset, size_t size, bool big_endian) {
  uint64_t value = 0;
  if (offset + size > data.size()) return 0;
  for (size_t i = 0; i < size; ++i) {
    unsigned char byte = static_cast<unsigned char>(data[offset + (big_endian ? i : size - 1 - i)]);
    value = (value << 8) | byte;
  }
  return value;
}

ElfProgram ReadElf(const File& file) {
  ElfProgram elf;
  std::string header = file.Read(0, 64);
  if (header.size() < 52 || header.compare(0, 4, "\177ELF") != 0) return elf;
  elf.is_elf = true;
  elf.wide = header[4] == 2;
  bool big = header[5] == 2;
  elf.machine = static_cast<unsigned>(Number(header, 18, 2, big));
  uint64_t table = Number(header, elf.wide ? 32 : 28, elf.wide ? 8 : 4, big);
  uint64_t entry_size = Number(header, elf.wide ? 54 : 42, 2, big);
  uint64_t entries = Number(header, elf.wide ? 56 : 44, 2, big);
  // A table of the size that the class has, or none: a crafted size must not
  // make the explanation read (and hold) megabytes.
  if (entry_size != (elf.wide ? 56u : 32u) || entries > 512) return elf;
  std::string headers = file.Read(table, static_cast<size_t>(entry_size * entries));
  for (uint64_t i = 0; i < entries; ++i) {
    size_t at = static_cast<size_t>(i * entry_size);
    const uint32_t kInterpreter = 3;  // PT_INTERP
    if (Number(headers, at, 4, big) != kInterpreter) continue;
    uint64_t offset = Number(headers, at + (elf.wide ? 8 : 4), elf.wide ? 8 : 4, big);
    uint64_t size = Number(headers, at + (elf.wide ? 32 : 16), elf.wide ? 8 : 4, big);
    if (size > 4096) break;
    std::string name = file.Read(offset, static_cast<size_t>(size));
    elf.interpreter = name.substr(0, name.find('\0'));
    break;
  }
  return elf;
}

// The machine in words, as a player's system requirements name it: the
// same in every language, but for a machine without a name.
std::string MachineName(const ElfProgram& elf, const Translation& words) {
  switch (elf.machine) {
    case 3:
      return "32-bit x86";
    case 62:
      return elf.wide ? "64-bit x86" : "x32 (64-bit x86 with 32-bit pointers)";
    case 40:
      return "32-bit ARM";
    case 183:
      return "ARM64";
    case 243:
      return elf.wide ? "64-bit RISC-V" : "32-bit RISC-V";
    case 8:
      return "MIPS";
    case 20:
      return "32-bit PowerPC";
    case 21:
      return "64-bit PowerPC";
    case 22:
      return "IBM Z";
    case 258:
      return "LoongArch";
    default:
      return Words(words, Text::kUnknownMachine, {std::to_string(elf.machine)});
  }
}

// A name from a file or the system, for a sentence, which quotes it: cut at
// a NUL, as the system reads it, and at 200 bytes, so that a crafted name
// cannot push the rest of the text out of the box.
std::string Shown(const std::string& text) {
  const size_t kLongest = 200;
  std::string name = text.substr(0, text.find('\0'));
  if (name.size() > kLongest) {
    size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name = name.substr(0, cut) + "\u2026";
  }
  return WithVisibleBidiControls(name);
}

// The interpreter that a script's first line names, or "" for a file that
// is not a script. The kernel takes it up to the first blank, tab, line end
// or NUL, after the blanks that may follow "#!"; a carriage return is part
// of its name.
std::string ScriptInterpreter(const std::string& head) {
  if (head.compare(0, 2, "#!") != 0) return "";
  size_t start = head.find_first_not_of(" \t", 2);
  if (start == std::string::npos) return "";
  size_t end = head.find_first_of(std::string(" \t\n\0", 4), start);
  return head.substr(start, end == std::string::npos ? end : end - start);
}

// How deep a chain of interpreters the kernel follows, and the explanation.
const int kDeepestInterpreter = 4;

// Why `file`, which is there, is reported missing: its interpreter or its
// loader is not, or one that those need in turn. `subject` names the file at
// the start of a sentence.
std::string ExplainMissing(const std::string& path, const std::string& subject, int depth,
                           const Translation& words) {
  File file(path);
  std::string head = file.Read(0, 256);
  std::string interpreter = ScriptInterpreter(head);
  if (!interpreter.empty()) {
    if (interpreter.back() == '\r') {
      interpreter.pop_back();
      return Words(words, Text::kScriptWindowsLineEndings, {subject, Shown(interpreter)});
    }
    if (!Exists(interpreter))
      return Words(words, Text::kInterpreterNotInstalled, {subject, Shown(interpreter)});
    // The interpreter is there: what it lacks is what is missing.
    std::string inner =
        depth < kDeepestInterpreter
            ? ExplainMissing(interpreter, Words(words, Text::kTheInterpreter, {Shown(interpreter)}),
                             depth + 1, words)
            : "";
    if (inner.empty()) return "";
    return Words(words, Text::kScriptForInterpreter, {subject, Shown(interpreter)}) + " " + inner;
  }
  ElfProgram elf = ReadElf(file);
  if (elf.is_elf && !elf.interpreter.empty() && !Exists(elf.interpreter))
    return Words(words, Text::kLoaderNotInstalled,
                 {subject, MachineName(elf, words), Shown(elf.interpreter)});
  return "";
}

// The sentence for a name that is no regular file, or "" for a regular one.
std::string SpecialKind(const struct stat& status, const std::string& subject,
                        const Translation& words) {
  if (S_ISDIR(status.st_mode)) return Words(words, Text::kIsAFolder, {subject});
  if (S_ISFIFO(status.st_mode)) return Words(words, Text::kIsANamedPipe, {subject});
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
    return Words(words, Text::kIsADevice, {subject});
  if (S_ISSOCK(status.st_mode)) return Words(words, Text::kIsASocket, {subject});
  return "";
}

// Why `path` may not be run: where it lies, its permission, or the same of
// the interpreter it needs.
std::string ExplainDenied(const std::string& path, const std::string& subject, int depth,
                          const Translation& words) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return "";
  std::string kind = SpecialKind(status, subject, words);
  if (!kind.empty()) return kind;
  struct statvfs volume;
  if (statvfs(path.c_str(), &volume) == 0 && (volume.f_flag & ST_NOEXEC) != 0)
    return Words(words, Text::kOnNoexec, {subject});
  if (access(path.c_str(), X_OK) != 0) return Words(words, Text::kNotExecutable, {subject});
  std::string interpreter = ScriptInterpreter(File(path).Read(0, 256));
  if (interpreter.empty() || depth >= kDeepestInterpreter) return "";
  std::string inner = ExplainDenied(
      interpreter, Words(words, Text::kTheInterpreter, {Shown(interpreter)}), depth + 1, words);
  if (inner.empty()) return "";
  return Words(words, Text::kScriptForInterpreter, {subject, Shown(interpreter)}) + " " + inner;
}

// The machine that this program itself was built for, from its own ELF
// header as it lies in memory: no file needs to be read for it.
extern "C" const unsigned char __ehdr_start[];
ElfProgram OwnMachine() {
  ElfProgram own;
  own.is_elf = true;
  own.wide = __ehdr_start[4] == 2;
  own.machine = static_cast<unsigned>(Number(
      std::string(reinterpret_cast<const char*>(__ehdr_start), 20), 18, 2, __ehdr_start[5] == 2));
  return own;
}

std::string ExplainNotAProgram(const std::string& path, const struct stat& status,
                               const std::string& subject, const Translation& words) {
  if (status.st_size == 0) return Words(words, Text::kEmptyFile, {subject});
  File file(path);
  std::string head = file.Read(0, 256);
  if (head.compare(0, 2, "MZ") == 0) return Words(words, Text::kWindowsProgram, {subject});
  if (head.compare(0, 5, "\xef\xbb\xbf#!") == 0)
    return Words(words, Text::kByteOrderMark, {subject});
  ElfProgram elf = ReadElf(file);
  if (!elf.is_elf) return "";
  ElfProgram own = OwnMachine();
  if (own.machine != elf.machine || own.wide != elf.wide)
    return Words(words, Text::kOtherMachine,
                 {subject, MachineName(elf, words), MachineName(own, words)});
  return Words(words, Text::kCannotLoad, {subject, MachineName(elf, words)});
}

}  // namespace

std::string ExplainStartFailure(DWORD code, const std::string& file, bool named,
                                const Translation& words) {
  // Every read is bounded; should memory run out all the same, the start's
  // failure is still told, without the explanation.
  try {
    struct stat status;
    if (file.empty() || stat(file.c_str(), &status) != 0) return "";
    std::string subject =
        named ? Words(words, Text::kTheFileNamed, {Shown(file)}) : Words(words, Text::kTheFile);
    switch (code) {
      case ERROR_FILE_NOT_FOUND:
        return ExplainMissing(file, subject, 0, words);
      case ERROR_ACCESS_DENIED:
        if (S_ISDIR(status.st_mode))
          return named ? Words(words, Text::kNameIsAFolderNamed, {Shown(file)})
                       : Words(words, Text::kNameIsAFolder);
        return ExplainDenied(file, subject, 0, words);
      case ERROR_BAD_EXE_FORMAT:
        return ExplainNotAProgram(file, status, subject, words);
      case ERROR_SHARING_VIOLATION:
        return Words(words, Text::kBeingWritten);
      default:
        return "";
    }
  } catch (const std::bad_alloc&) {
    return "";
  }
}

std::string ProgramLoader(const std::string& file) {
  ElfProgram elf = ReadElf(File(file));
  return elf.is_elf ? elf.interpreter : "";
}

bool IsScript(const std::string& file) { return File(file).Read(0, 2) == "#!"; }

bool IsScriptWithWindowsLineEndings(const std::string& file) {
  std::string head = File(file).Read(0, 256);
  if (head.compare(0, 2, "#!") != 0) return false;
  size_t end = head.find('\n');
  return end != std::string::npos && end > 0 && head[end - 1] == '\r';
}
