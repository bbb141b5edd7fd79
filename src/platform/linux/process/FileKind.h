#pragma once

// What a program file is, read from the file itself: its ELF header (the
// machine, the loader it asks for), a script's interpreter, its line
// endings. Bounded reads; nothing here is run, and nothing is said in words.

#include <cstdint>
#include <string>

// Whether anything is at `path`.
bool Exists(const std::string& path);

// An open file, read from at any offset; closed when it goes.
class File {
 public:
  explicit File(const std::string& path);
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Up to `size` bytes from `offset`, and never more than 64 KiB; fewer at
  // the end of the file.
  std::string Read(uint64_t offset, size_t size) const;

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

// The ELF header of `file`: is_elf false for a file that is not an ELF
// program. The program header table is read only when it is of the size
// that its class has, and of at most 512 entries.
ElfProgram ReadElf(const File& file);

// The machine that this program itself was built for.
ElfProgram OwnMachine();

// The interpreter that a script's first line (in `head`, its first bytes)
// names, or "" for a file that is not a script. The kernel takes it up to
// the first blank, tab, line end or NUL, after the blanks that may follow
// "#!"; a carriage return is part of its name.
std::string ScriptInterpreter(const std::string& head);

// The loader that ELF program `file` asks for (its PT_INTERP), or "" for none
// or for a file that is not an ELF program.
std::string ProgramLoader(const std::string& file);

// Whether `file` is a script: it begins with "#!".
bool IsScript(const std::string& file);

// Whether `file` is a script whose first line ends with a carriage return:
// saved with Windows line endings.
bool IsScriptWithWindowsLineEndings(const std::string& file);
