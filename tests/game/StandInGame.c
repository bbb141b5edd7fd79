/* A stand-in for the game, for tests. It records how it was started in the
 * file that STAND_IN_RECORD names, as NUL-terminated key and value pairs.
 * When STAND_IN_GATE names a FIFO, it then waits until a byte arrives there,
 * so a test decides when it ends. Last it creates "<record>.finished".
 *
 * With STAND_IN_LEAVE_STREAMS it first lets go of its standard input and
 * output, as a game that opens a window may.
 *
 * Keys: "pid"; "cwd"; "arg" once per argument; on Windows "cmdline" (the raw
 * command line); on Linux "ppid" (its parent), "sid" (its session), "sigblk"
 * and "sigign" (the signal masks from /proc). Texts are UTF-8 on both
 * systems.
 *
 * At its end, STAND_IN_EXIT gives its exit status (0 without it), on Linux
 * STAND_IN_SIGNAL a signal that it raises instead, and on Windows
 * STAND_IN_CRASH "ud2" (an instruction that no processor has), "null" (a
 * write through a null pointer), "div0" (an integer division by zero) or
 * "hlt" (an instruction that only the system may run), so that a test can
 * have it end the way a broken game does. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

#ifdef STAND_IN_LIBRARY
int StandInLibraryPresent(void);
#endif

static void Put(FILE* f, const char* key, const char* value) {
  fwrite(key, 1, strlen(key) + 1, f);
  fwrite(value, 1, strlen(value) + 1, f);
}

#ifdef _WIN32
/* The wide text as UTF-8, whatever the process's code page. */
static void PutWide(FILE* f, const char* key, const wchar_t* value) {
  char text[8192] = "";
  WideCharToMultiByte(CP_UTF8, 0, value, -1, text, sizeof text, NULL, NULL);
  Put(f, key, text);
}
#endif

static void WaitAtGate(const char* gate) {
#ifdef _WIN32
  /* Wine maps the FIFO's Linux path through drive Z:. */
  FILE* f = fopen(gate, "rb");
  if (f != NULL) {
    fgetc(f);
    fclose(f);
  }
#else
  int fd = open(gate, O_RDONLY);
  char byte;
  if (fd >= 0) {
    while (read(fd, &byte, 1) < 0) {
    }
    close(fd);
  }
#endif
}

int main(int argc, char** argv) {
  const char* record = getenv("STAND_IN_RECORD");
  const char* gate = getenv("STAND_IN_GATE");
  char path[4096], partial[4200], number[32];
#ifdef STAND_IN_LIBRARY
  if (!StandInLibraryPresent()) return 5;
#endif
  if (record == NULL) return 3;
  if (getenv("STAND_IN_LEAVE_STREAMS") != NULL) {
    fclose(stdin);
    fclose(stdout);
  }
  snprintf(path, sizeof path, "%s", record);
  /* Written under another name and renamed, so a reader never sees half. */
  snprintf(partial, sizeof partial, "%s.partial", path);
  FILE* f = fopen(partial, "wb");
  if (f == NULL) return 4;
#ifdef _WIN32
  wchar_t cwd[4096] = L"";
  snprintf(number, sizeof number, "%lu", (unsigned long)GetCurrentProcessId());
  Put(f, "pid", number);
  GetCurrentDirectoryW(4096, cwd);
  PutWide(f, "cwd", cwd);
  PutWide(f, "cmdline", GetCommandLineW());
  int count = 0;
  wchar_t** wide_argv = CommandLineToArgvW(GetCommandLineW(), &count);
  for (int i = 0; wide_argv != NULL && i < count; ++i) PutWide(f, "arg", wide_argv[i]);
  (void)argc;
  (void)argv;
#else
  char cwd[4096] = "";
  snprintf(number, sizeof number, "%ld", (long)getpid());
  Put(f, "pid", number);
  snprintf(number, sizeof number, "%ld", (long)getppid());
  Put(f, "ppid", number);
  snprintf(number, sizeof number, "%ld", (long)getsid(0));
  Put(f, "sid", number);
  if (getcwd(cwd, sizeof cwd) == NULL) cwd[0] = '\0';
  Put(f, "cwd", cwd);
  for (int i = 0; i < argc; ++i) Put(f, "arg", argv[i]);
  FILE* status = fopen("/proc/self/status", "r");
  char line[256];
  while (status != NULL && fgets(line, sizeof line, status) != NULL) {
    line[strcspn(line, "\n")] = '\0';
    if (strncmp(line, "SigBlk:", 7) == 0) Put(f, "sigblk", line + 7 + strspn(line + 7, "\t "));
    if (strncmp(line, "SigIgn:", 7) == 0) Put(f, "sigign", line + 7 + strspn(line + 7, "\t "));
  }
  if (status != NULL) fclose(status);
#endif
  fclose(f);
  rename(partial, path);

  if (gate != NULL && *gate != '\0') WaitAtGate(gate);
  snprintf(partial, sizeof partial, "%s.finished", path);
  f = fopen(partial, "wb");
  if (f != NULL) fclose(f);
#ifdef _WIN32
  const char* crash = getenv("STAND_IN_CRASH");
  if (crash != NULL && strcmp(crash, "ud2") == 0) __asm__ volatile("ud2");
  /* Volatile, pointer and write, so that the compiler keeps the write
   * through null as it stands. */
  volatile int* volatile nowhere = NULL;
  if (crash != NULL && strcmp(crash, "null") == 0) *nowhere = 1;
  /* Both volatile: 1 / x the compiler would work out without a division. */
  volatile int seven = 7, zero = 0;
  if (crash != NULL && strcmp(crash, "div0") == 0) zero = seven / zero;
  if (crash != NULL && strcmp(crash, "hlt") == 0) __asm__ volatile("hlt");
#else
  const char* raised = getenv("STAND_IN_SIGNAL");
  if (raised != NULL && *raised != '\0') {
    signal(atoi(raised), SIG_DFL);
    raise(atoi(raised));
  }
#endif
  const char* code = getenv("STAND_IN_EXIT");
  return code != NULL ? atoi(code) : 0;
}
