// IsSameFile on Windows: one file is one volume's file index, whatever its
// name, case or link.

#include <windows.h>

#include "platform/Platform.h"

namespace {

// The identity of the file at `path`, opened for nothing but its
// attributes (a folder too), so that no sharing mode stands in the way.
bool Identity(LPCSTR path, BY_HANDLE_FILE_INFORMATION* information) {
  HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BOOL known = GetFileInformationByHandle(file, information);
  CloseHandle(file);
  return known != FALSE;
}

}  // namespace

BOOL IsSameFile(LPCSTR first, LPCSTR second) {
  BY_HANDLE_FILE_INFORMATION one, other;
  return Identity(first, &one) && Identity(second, &other) &&
         one.dwVolumeSerialNumber == other.dwVolumeSerialNumber &&
         one.nFileIndexHigh == other.nFileIndexHigh && one.nFileIndexLow == other.nFileIndexLow;
}
