/* Runs a program under a seccomp filter that fails chosen system calls with
 * chosen errors, as some sandboxes and older kernels do:
 *
 *   DenySyscall [--no-proc] [--kill-write-to FD] NAME=ERRNO... -- PROGRAM ARGS...
 *
 * NAME is clone3 or close_range. --no-proc first hides /proc behind an
 * empty file system, in a mount namespace of its own; where namespaces are
 * refused, it ends with 77 and runs nothing. --kill-write-to kills any
 * process of the program's that writes to descriptor FD, as the OOM killer
 * or a debugger may end one at any moment: at that one, chosen. */

#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

static int Number(const char* name) {
  if (strcmp(name, "clone3") == 0) return SYS_clone3;
  if (strcmp(name, "close_range") == 0) return SYS_close_range;
  return -1;
}

static void WriteFile(const char* path, const char* text) {
  int fd = open(path, O_WRONLY);
  if (fd >= 0) {
    if (write(fd, text, strlen(text)) < 0) {
    }
    close(fd);
  }
}

static int HideProc(void) {
  if (unshare(CLONE_NEWNS) != 0) {
    char map[64];
    uid_t uid = getuid();
    gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return -1;
    WriteFile("/proc/self/setgroups", "deny");
    snprintf(map, sizeof map, "0 %d 1", (int)uid);
    WriteFile("/proc/self/uid_map", map);
    snprintf(map, sizeof map, "0 %d 1", (int)gid);
    WriteFile("/proc/self/gid_map", map);
  }
  if (mount("none", "/", NULL, MS_REC | MS_PRIVATE, NULL) != 0) return -1;
  return mount("tmpfs", "/proc", "tmpfs", 0, NULL);
}

int main(int argc, char** argv) {
  struct sock_filter filter[64];
  int length = 0;
  int i = 1;
  if (i < argc && strcmp(argv[i], "--no-proc") == 0) {
    if (HideProc() != 0) return 77;
    ++i;
  }
  if (i + 1 < argc && strcmp(argv[i], "--kill-write-to") == 0) {
    unsigned fd = (unsigned)atoi(argv[i + 1]);
    i += 2;
    filter[length++] =
        (struct sock_filter)BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr));
    filter[length++] = (struct sock_filter)BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_write, 0, 3);
    /* The descriptor's low half, on this little-endian machine. */
    filter[length++] = (struct sock_filter)BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                                                    offsetof(struct seccomp_data, args[0]));
    filter[length++] = (struct sock_filter)BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, fd, 0, 1);
    filter[length++] = (struct sock_filter)BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
  }
  filter[length++] =
      (struct sock_filter)BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr));
  for (; i < argc && strcmp(argv[i], "--") != 0 && length < 60; ++i) {
    char name[32];
    int error = 0;
    if (sscanf(argv[i], "%31[^=]=%d", name, &error) != 2 || Number(name) < 0) {
      fprintf(stderr, "DenySyscall: what is %s?\n", argv[i]);
      return 2;
    }
    filter[length++] =
        (struct sock_filter)BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, (unsigned)Number(name), 0, 1);
    filter[length++] =
        (struct sock_filter)BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (error & 0xFFFF));
  }
  filter[length++] = (struct sock_filter)BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
  if (i >= argc - 1) return 2;
  struct sock_fprog program = {(unsigned short)length, filter};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    perror("DenySyscall: seccomp");
    return 2;
  }
  execv(argv[i + 1], argv + i + 1);
  perror("DenySyscall: exec");
  return 127;
}
