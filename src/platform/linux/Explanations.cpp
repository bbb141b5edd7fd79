// What the system's code alone does not say about a program that could
// not be started, read from the file itself.

#include "platform/linux/Explanations.h"

#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <new>

#include "BidiControls.h"
#include "CutText.h"
#include "JoinSentences.h"
#include "StringIds.h"
#include "platform/linux/process/FileKind.h"

namespace {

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
      return Words(words, IDS_UNKNOWN_MACHINE, {std::to_string(elf.machine)});
  }
}

// A name from a file or the system, for a sentence, which quotes it: cut at
// a NUL, as the system reads it, and at 200 bytes, so that a crafted name
// cannot push the rest of the text out of the box.
std::string Shown(const std::string& text) {
  const size_t kLongest = 200;
  return WithVisibleBidiControls(CutText(text.substr(0, text.find('\0')), kLongest));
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
      return Words(words, IDS_SCRIPT_WINDOWS_LINE_ENDINGS, {subject, Shown(interpreter)});
    }
    if (!Exists(interpreter))
      return Words(words, IDS_INTERPRETER_NOT_INSTALLED, {subject, Shown(interpreter)});
    // The interpreter is there: what it lacks is what is missing.
    std::string inner =
        depth < kDeepestInterpreter
            ? ExplainMissing(interpreter, Words(words, IDS_THE_INTERPRETER, {Shown(interpreter)}),
                             depth + 1, words)
            : "";
    if (inner.empty()) return "";
    return JoinSentences(Words(words, IDS_SCRIPT_FOR_INTERPRETER, {subject, Shown(interpreter)}),
                         inner);
  }
  ElfProgram elf = ReadElf(file);
  if (elf.is_elf && !elf.interpreter.empty() && !Exists(elf.interpreter))
    return Words(words, IDS_LOADER_NOT_INSTALLED,
                 {subject, MachineName(elf, words), Shown(elf.interpreter)});
  return "";
}

// The sentence for a name that is no regular file, or "" for a regular one.
std::string SpecialKind(const struct stat& status, const std::string& subject,
                        const Translation& words) {
  if (S_ISDIR(status.st_mode)) return Words(words, IDS_IS_A_FOLDER, {subject});
  if (S_ISFIFO(status.st_mode)) return Words(words, IDS_IS_A_NAMED_PIPE, {subject});
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
    return Words(words, IDS_IS_A_DEVICE, {subject});
  if (S_ISSOCK(status.st_mode)) return Words(words, IDS_IS_A_SOCKET, {subject});
  return "";
}

// Why `path` may not be run: where it lies, its permission, or the same of
// the loader or the interpreter it needs.
std::string ExplainDenied(const std::string& path, const std::string& subject, int depth,
                          const Translation& words) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return "";
  std::string kind = SpecialKind(status, subject, words);
  if (!kind.empty()) return kind;
  struct statvfs volume;
  if (statvfs(path.c_str(), &volume) == 0 && (volume.f_flag & ST_NOEXEC) != 0)
    return Words(words, IDS_ON_NOEXEC, {subject});
  if (access(path.c_str(), X_OK) != 0) return Words(words, IDS_NOT_EXECUTABLE, {subject});
  // A game that brings its own loader (a relative PT_INTERP is taken from
  // the current folder, as here) needs it to be a program too.
  ElfProgram elf = ReadElf(File(path));
  if (elf.is_elf && !elf.interpreter.empty() && Exists(elf.interpreter) &&
      access(elf.interpreter.c_str(), X_OK) != 0)
    return Words(words, IDS_LOADER_NOT_EXECUTABLE, {subject, Shown(elf.interpreter)});
  std::string interpreter = ScriptInterpreter(File(path).Read(0, 256));
  if (interpreter.empty() || depth >= kDeepestInterpreter) return "";
  std::string inner = ExplainDenied(
      interpreter, Words(words, IDS_THE_INTERPRETER, {Shown(interpreter)}), depth + 1, words);
  if (inner.empty()) return "";
  return JoinSentences(Words(words, IDS_SCRIPT_FOR_INTERPRETER, {subject, Shown(interpreter)}),
                       inner);
}

std::string ExplainNotAProgram(const std::string& path, const struct stat& status,
                               const std::string& subject, const Translation& words) {
  if (status.st_size == 0) return Words(words, IDS_EMPTY_FILE, {subject});
  File file(path);
  std::string head = file.Read(0, 256);
  if (head.compare(0, 2, "MZ") == 0) return Words(words, IDS_WINDOWS_PROGRAM, {subject});
  if (head.compare(0, 5, "\xef\xbb\xbf#!") == 0)
    return Words(words, IDS_BYTE_ORDER_MARK, {subject});
  ElfProgram elf = ReadElf(file);
  if (!elf.is_elf) return "";
  ElfProgram own = OwnMachine();
  if (own.machine != elf.machine || own.wide != elf.wide)
    return Words(words, IDS_OTHER_MACHINE,
                 {subject, MachineName(elf, words), MachineName(own, words)});
  return Words(words, IDS_CANNOT_LOAD, {subject, MachineName(elf, words)});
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
        named ? Words(words, IDS_THE_FILE_NAMED, {Shown(file)}) : Words(words, IDS_THE_FILE);
    switch (code) {
      case ERROR_FILE_NOT_FOUND:
        return ExplainMissing(file, subject, 0, words);
      case ERROR_ACCESS_DENIED:
        if (S_ISDIR(status.st_mode))
          return named ? Words(words, IDS_NAME_IS_A_FOLDER_NAMED, {Shown(file)})
                       : Words(words, IDS_NAME_IS_A_FOLDER);
        return ExplainDenied(file, subject, 0, words);
      case ERROR_BAD_EXE_FORMAT:
        return ExplainNotAProgram(file, status, subject, words);
      case ERROR_SHARING_VIOLATION:
        return Words(words, IDS_BEING_WRITTEN);
      default:
        return "";
    }
  } catch (const std::bad_alloc&) {
    return "";
  }
}
