/* The floors for the Windows launcher's cost under Wine. Started plainly, it
 * starts the game, hands it the right to take the foreground, as a launcher
 * that ends at once must (USER32's AllowSetForegroundWindow: loading USER32
 * is a good part of a start under Wine), and exits. With -DWATCHED it then
 * also starts a second copy of itself, handing it the game's process handle
 * alone as the launcher hands its watcher, which waits for the game and
 * exits: the same two processes that the launcher makes, with nothing else
 * done. */
#include <windows.h>

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
#ifdef WATCHED
  if (argc == 3 && strcmp(argv[1], "watch") == 0) {
    HANDLE game = (HANDLE)(uintptr_t)strtoull(argv[2], NULL, 16);
    WaitForSingleObject(game, 10000);
    return 0;
  }
#endif
  (void)argc;
  (void)argv;
  STARTUPINFOA startup = {sizeof startup};
  PROCESS_INFORMATION game = {0};
  char command[] = ".\\Quorvane";
  if (!CreateProcessA(NULL, command, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &game)) return 1;
  AllowSetForegroundWindow(game.dwProcessId);
#ifdef WATCHED
  HANDLE self = GetCurrentProcess(), handed;
  DuplicateHandle(self, game.hProcess, self, &handed,
                  SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, TRUE, 0);
  SIZE_T size = 0;
  InitializeProcThreadAttributeList(NULL, 1, 0, &size);
  LPPROC_THREAD_ATTRIBUTE_LIST list = HeapAlloc(GetProcessHeap(), 0, size);
  InitializeProcThreadAttributeList(list, 1, 0, &size);
  UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &handed, sizeof handed,
                            NULL, NULL);
  char path[MAX_PATH], line[MAX_PATH + 64];
  GetModuleFileNameA(NULL, path, MAX_PATH);
  static const char kHex[] = "0123456789abcdef";
  char number[17];
  int digits = 0;
  for (uintptr_t value = (uintptr_t)handed; digits == 0 || value != 0; value >>= 4)
    number[digits++] = kHex[value & 15];
  char* out = line;
  *out++ = '"';
  out = strcpy(out, path) + strlen(path);
  out = strcpy(out, "\" watch ") + 8;
  while (digits > 0) *out++ = number[--digits];
  *out = '\0';
  STARTUPINFOEXA watcher_startup = {{sizeof watcher_startup}};
  watcher_startup.lpAttributeList = list;
  PROCESS_INFORMATION watcher = {0};
  CreateProcessA(path, line, NULL, NULL, TRUE, EXTENDED_STARTUPINFO_PRESENT, NULL, NULL,
                 &watcher_startup.StartupInfo, &watcher);
#endif
  return 0;
}
