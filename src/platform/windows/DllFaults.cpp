#include "platform/windows/DllFaults.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "AsciiLower.h"
#include "Lines.h"
#include "platform/windows/PeImage.h"

namespace {

// A game's DLLs, their imports followed, at most: no real game comes near.
constexpr size_t kMaxDlls = 512;

bool IsFile(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string FolderOf(const std::string& path) {
  size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? "." : path.substr(0, separator);
}

// API sets ("api-ms-win-core-...") are names that the loader maps onto
// other DLLs, not files. `dll` is in lower case.
bool IsApiSet(const std::string& dll) {
  return dll.compare(0, 4, "api-") == 0 || dll.compare(0, 4, "ext-") == 0;
}

// The C runtime's API sets, which Windows 7 to 8.1 lack until the Universal
// C Runtime is installed, and which the loader then cannot map.
bool IsRuntimeApiSet(const std::string& dll) { return dll.compare(0, 15, "api-ms-win-crt-") == 0; }

// The machine this program is built for, from its own headers in memory.
WORD OwnMachine() {
  auto base = reinterpret_cast<const unsigned char*>(GetModuleHandleA(nullptr));
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  return nt->FileHeader.Machine;
}

bool Is64Bit(WORD machine) {
  return machine == IMAGE_FILE_MACHINE_AMD64 || machine == IMAGE_FILE_MACHINE_ARM64;
}

// The folder that a program built for `machine` knows as System32, by a
// name that reaches it from this program: a 32-bit program's under WOW64 is
// SysWOW64, and a 32-bit program reaches the 64-bit one only as Sysnative,
// since its own System32 is redirected. "" where there is none.
std::string SystemFolderOf(WORD machine) {
  char path[MAX_PATH];
  UINT length = 0;
  std::string tail;
  if (Is64Bit(machine) == Is64Bit(OwnMachine())) {
    length = GetSystemDirectoryA(path, sizeof path);
  } else if (Is64Bit(OwnMachine())) {
    length = GetSystemWow64DirectoryA(path, sizeof path);
  } else {
    length = GetSystemWindowsDirectoryA(path, sizeof path);
    tail = "\\Sysnative";
  }
  return length != 0 && length < sizeof path ? std::string(path, length) + tail : "";
}

// The folders on the PATH, in order.
std::vector<std::string> PathFolders() {
  std::vector<char> value(32768);
  DWORD length = GetEnvironmentVariableA("PATH", value.data(), static_cast<DWORD>(value.size()));
  std::vector<std::string> folders;
  if (length == 0 || length >= value.size()) return folders;
  for (const std::string& folder : Parts(std::string(value.data(), length), ';'))
    if (!folder.empty()) folders.push_back(folder);
  return folders;
}

// Where DLL `name` is found outside the game's folder, or "" where nowhere;
// `*dll` is read from it, and `*read` says whether it could be. For a game
// built for this program's machine the loader itself is asked (it maps the
// DLL and runs none of its code), so that what it would refuse to load, as
// a DLL that Wine's overrides turn off, counts as missing. Another
// machine's loader cannot be asked: its folders are searched as it searches
// them, and a copy built for a machine other than the game's is passed
// over, as that loader passes over it.
std::string FindOutside(const std::string& name, WORD machine, const std::string& current_folder,
                        PeBudget* budget, PeImage* dll, bool* read) {
  std::vector<std::string> folders;
  if (machine == OwnMachine()) {
    char path[MAX_PATH * 4];
    HMODULE module = LoadLibraryExA(name.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (module != nullptr) {
      DWORD length = GetModuleFileNameA(module, path, sizeof path);
      FreeLibrary(module);
      std::string found = length != 0 && length < sizeof path ? std::string(path, length) : name;
      *read = dll->Read(found, budget);
      return found;
    }
  } else {
    folders.push_back(SystemFolderOf(machine));
    char windows[MAX_PATH];
    UINT length = GetWindowsDirectoryA(windows, sizeof windows);
    if (length != 0 && length < sizeof windows) folders.push_back(std::string(windows, length));
  }
  // The game's current folder, which the watcher has left.
  folders.push_back(current_folder);
  if (machine != OwnMachine())
    for (const std::string& folder : PathFolders()) folders.push_back(folder);
  for (const std::string& folder : folders) {
    std::string path = folder + "\\" + name;
    if (folder.empty() || !IsFile(path)) continue;
    *read = dll->Read(path, budget);
    if (!*read || dll->GetMachine() == machine) return path;
  }
  return "";
}

}  // namespace

void FindDllFaults(const std::string& game, const std::string& current_folder, GameExit* exit) {
  // One budget for every file read, so that no file, and no folder of
  // them, keeps the watcher long or takes much memory.
  PeBudget budget;
  PeImage image;
  if (game.empty() || !image.Read(game, &budget)) return;
  WORD machine = image.GetMachine();
  exit->game_machine = PeMachineName(machine);
  exit->game_pe_machine = machine;
  std::string folder = FolderOf(game);

  std::vector<std::string> seen;  // DLL names, in lower case
  std::vector<PeImage> pending;
  pending.push_back(std::move(image));
  while (!pending.empty() && seen.size() < kMaxDlls) {
    PeImage importer = std::move(pending.back());
    pending.pop_back();
    for (const PeImport& import : importer.GetImports()) {
      std::string key = AsciiLower(import.dll);
      bool known = false;
      for (const std::string& name : seen) known = known || name == key;
      if (known || seen.size() >= kMaxDlls) continue;
      if (IsApiSet(key)) {
        // Only the loader knows an API set: it is asked for the C
        // runtime's, where it loads the game's machine, unless the game
        // brings the runtime's DLLs in its own folder, as some do for
        // Windows 7.
        PeImage host;
        bool read = false;
        if (IsRuntimeApiSet(key) && machine == OwnMachine() &&
            !IsFile(folder + "\\" + import.dll) &&
            FindOutside(import.dll, machine, current_folder, &budget, &host, &read).empty())
          exit->missing_dlls.push_back(import.dll);
        seen.push_back(key);
        continue;
      }
      seen.push_back(key);

      std::string path = folder + "\\" + import.dll;
      bool own = IsFile(path);
      PeImage dll;
      bool read = false;
      if (own)
        read = dll.Read(path, &budget);
      else
        path = FindOutside(import.dll, machine, current_folder, &budget, &dll, &read);
      if (path.empty()) {
        exit->missing_dlls.push_back(import.dll);
        continue;
      }
      if (!read) continue;
      if (dll.GetMachine() != machine) {
        if (own && exit->foreign_dll.empty()) {
          exit->foreign_dll = import.dll;
          exit->foreign_machine = PeMachineName(dll.GetMachine());
        }
        continue;
      }
      // Exports cut short by the budget prove no function missing.
      for (size_t i = 0; dll.IsComplete() && i < import.functions.size(); ++i) {
        if (dll.Exports(import.functions[i])) continue;
        if (exit->outdated_dll.empty()) exit->outdated_dll = import.dll;
        break;
      }
      // The game's own DLLs bring their imports; the system's are the
      // system's affair.
      if (own) pending.push_back(std::move(dll));
    }
  }
}
