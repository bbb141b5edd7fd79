/* A stand-in for the game, for tests. It records how it was started in the
 * file that STAND_IN_RECORD names, as NUL-terminated key and value pairs,
 * then stays running for STAND_IN_SLEEP_MS milliseconds (default 0) and
 * finally creates "<record>.finished".
 *
 * Keys: "cwd"; "arg" once per argument; on Windows "cmdline" (the raw command
 * line); on Linux "sigblk" and "sigign" (the signal masks from /proc). */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <windows.h>
#define SleepMs(ms) Sleep(ms)
#else
#include <unistd.h>
#define SleepMs(ms) usleep((useconds_t)(ms)*1000)
#endif

static void Put(FILE* f, const char* key, const char* value) {
  fwrite(key, 1, strlen(key) + 1, f);
  fwrite(value, 1, strlen(value) + 1, f);
}

int main(int argc, char** argv) {
  const char* record = getenv("STAND_IN_RECORD");
  const char* sleep_ms = getenv("STAND_IN_SLEEP_MS");
  char path[4096], partial[4200], cwd[4096] = "";
  if (record == NULL) return 3;
  snprintf(path, sizeof path, "%s", record);
  /* Written under another name and renamed, so a reader never sees half. */
  snprintf(partial, sizeof partial, "%s.partial", path);
  FILE* f = fopen(partial, "wb");
  if (f == NULL) return 4;
#ifdef _WIN32
  GetCurrentDirectoryA(sizeof cwd, cwd);
  Put(f, "cmdline", GetCommandLineA());
#else
  if (getcwd(cwd, sizeof cwd) == NULL) cwd[0] = '\0';
  FILE* status = fopen("/proc/self/status", "r");
  char line[256];
  while (status != NULL && fgets(line, sizeof line, status) != NULL) {
    line[strcspn(line, "\n")] = '\0';
    if (strncmp(line, "SigBlk:", 7) == 0) Put(f, "sigblk", line + 7 + strspn(line + 7, "\t "));
    if (strncmp(line, "SigIgn:", 7) == 0) Put(f, "sigign", line + 7 + strspn(line + 7, "\t "));
  }
  if (status != NULL) fclose(status);
#endif
  Put(f, "cwd", cwd);
  for (int i = 0; i < argc; ++i) Put(f, "arg", argv[i]);
  fclose(f);
  rename(partial, path);

  if (sleep_ms != NULL) SleepMs(atoi(sleep_ms));
  snprintf(partial, sizeof partial, "%s.finished", path);
  f = fopen(partial, "wb");
  if (f != NULL) fclose(f);
  return 0;
}
