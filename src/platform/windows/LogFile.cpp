// AppendToLog and SystemDescription on Windows: the support log under
// %LOCALAPPDATA%, and the version of Windows, or of Wine, that it names.

#include <string>

#include "platform/Platform.h"
#include "platform/windows/OwnedHandle.h"

namespace {

// Opens the log at `path` into `file`, to append, and creates it where
// missing; never through a symbolic link or junction. Whether it did.
bool OpenToAppend(const std::string& path, OwnedHandle* file) {
  // Others may read, append and move it aside meanwhile: another launcher
  // that fails at once, or a player's editor.
  *file->Receive() =
      CreateFileA(path.c_str(), FILE_APPEND_DATA | FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  BY_HANDLE_FILE_INFORMATION info;
  if (!file->Held() || !GetFileInformationByHandle(file->Get(), &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
    file->Close();
    return false;
  }
  return true;
}

// Appends `entry` to `file`, which held `size` bytes, in one write to a
// handle that may only append: an entry is whole, whatever else appends.
// A write cut short (a disk that fills) is taken back where the file holds
// nothing but what it held and this part, so that no half entry stays for
// the next to be glued to. Whether the entry was written.
bool AppendWhole(HANDLE file, const std::string& entry, uint64_t size) {
  DWORD written = 0;
  BOOL wrote = WriteFile(file, entry.data(), static_cast<DWORD>(entry.size()), &written, nullptr);
  if (wrote && written == entry.size()) return true;
  LARGE_INTEGER now;
  if (written == 0 || !GetFileSizeEx(file, &now) ||
      static_cast<uint64_t>(now.QuadPart) != size + written)
    return false;
  // Only a handle that may write anywhere can set the file's end.
  OwnedHandle whole(
      ReOpenFile(file, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0));
  if (!whole.Held()) return false;
  LARGE_INTEGER end;
  end.QuadPart = static_cast<LONGLONG>(size);
  if (SetFilePointerEx(whole.Get(), end, nullptr, FILE_BEGIN)) SetEndOfFile(whole.Get());
  return false;
}

// Appends `entry` to the log at `path`, in this launcher's turn where
// `in_turn`: first moving a log that it would take past `limit` bytes
// aside. Without its turn it moves nothing, which could be the fresh log of
// one that has it. A move that cannot be made (a "launcher.log.1" held open
// without delete sharing, or a folder of that name) leaves the entry to go
// in past the bound: the next entry tries the move again.
std::string AppendInTurn(const std::string& path, const std::string& entry, uint64_t limit,
                         bool in_turn) {
  OwnedHandle file;
  if (!OpenToAppend(path, &file)) return "";
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.Get(), &size)) size.QuadPart = 0;
  if (in_turn && size.QuadPart > 0 && static_cast<uint64_t>(size.QuadPart) + entry.size() > limit) {
    file.Close();
    MoveFileExA(path.c_str(), (path + ".1").c_str(), MOVEFILE_REPLACE_EXISTING);
    if (!OpenToAppend(path, &file)) return "";
    if (!GetFileSizeEx(file.Get(), &size)) size.QuadPart = 0;
  }
  return AppendWhole(file.Get(), entry, static_cast<uint64_t>(size.QuadPart)) ? path : "";
}

}  // namespace

std::string AppendToLog(const std::string& name, const std::string& entry, uint64_t limit) {
  char local[MAX_PATH];
  DWORD length = GetEnvironmentVariableA("LOCALAPPDATA", local, sizeof local);
  if (length == 0 || length >= sizeof local) return "";
  std::string folder = std::string(local) + "\\" + name;
  if (!CreateDirectoryA(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
    return "";
  DWORD attributes = GetFileAttributesA(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
    return "";
  std::string path = folder + "\\launcher.log";
  // Launchers that fail at once take turns, by a mutex named for the log, so
  // that one moving a full log aside cannot move another's fresh one too.
  // Past the wait (another launcher stopped in its turn) the entry goes in
  // without a turn, so that the box still comes; where no mutex can be made
  // there are no turns to wait for.
  OwnedHandle turn(CreateMutexA(nullptr, FALSE, ("Local\\GameLauncherLog." + name).c_str()));
  bool taking_turns =
      turn.Held() && WaitForSingleObject(turn.Get(), kLogTurnMilliseconds) != WAIT_TIMEOUT;
  std::string written = AppendInTurn(path, entry, limit, taking_turns || !turn.Held());
  if (taking_turns) ReleaseMutex(turn.Get());
  return written;
}

std::string SystemDescription() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  if (ntdll == nullptr) return "Windows";
  // Wine, and Proton, which is Wine, say which they are, and on what.
  typedef const char*(CDECL * WineVersion)();
  typedef void(CDECL * WineHost)(const char**, const char**);
  auto wine_version = reinterpret_cast<WineVersion>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "wine_get_version")));
  if (wine_version != nullptr) {
    std::string system = std::string("Wine ") + wine_version();
    auto wine_host = reinterpret_cast<WineHost>(
        reinterpret_cast<void*>(GetProcAddress(ntdll, "wine_get_host_version")));
    const char* host = nullptr;
    const char* release = nullptr;
    if (wine_host != nullptr) wine_host(&host, &release);
    if (host != nullptr && release != nullptr) system += std::string(" on ") + host + " " + release;
    return system;
  }
  // RtlGetVersion tells the true version, where GetVersionEx tells what the
  // program's manifest allows.
  typedef LONG(WINAPI * GetVersion)(OSVERSIONINFOW*);
  auto get_version =
      reinterpret_cast<GetVersion>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
  OSVERSIONINFOW version = {};
  version.dwOSVersionInfoSize = sizeof version;
  if (get_version == nullptr || get_version(&version) != 0) return "Windows";
  return "Windows " + std::to_string(version.dwMajorVersion) + "." +
         std::to_string(version.dwMinorVersion) + "." + std::to_string(version.dwBuildNumber);
}
