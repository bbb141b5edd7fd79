#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sched.h>
#include <sys/auxv.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "EnglishLocale.h"
#include "TempFolder.h"
#include "GameStarter.h"
#include "LaunchError.h"
#include "platform/Platform.h"
#include "platform/linux/Errors.h"
#include "platform/linux/Module.h"
#include "platform/linux/process/CommandLine.h"
#include "platform/linux/text/Translations.h"
#include "settings/LaunchSettings.h"

namespace {

// The description of `code` in the table of errors, before any explanation.
std::string Described(DWORD code) {
  for (const ErrorRow& row : kErrorTable)
    if (row.code == code) return SentenceText(English(), row.description);
  return "(no row for " + std::to_string(code) + ")";
}

// Runs in a fresh folder that holds a copy of the stand-in game, which
// records how it was started and then waits at a gate (a FIFO) until the
// test lets it go.
class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder_.path().c_str()), 0);
    folder_.Write("game", ReadFile(STAND_IN_GAME), 0755);
    setenv("STAND_IN_RECORD", (folder_ / "record").c_str(), 1);
    std::string gate = folder_ / "gate";
    ASSERT_EQ(mkfifo(gate.c_str(), 0600), 0);
    // Read and write, so neither this open nor the game's waits for the other.
    gate_ = open(gate.c_str(), O_RDWR);
    ASSERT_GE(gate_, 0);
    setenv("STAND_IN_GATE", gate.c_str(), 1);
  }
  void TearDown() override {
    close(gate_);
    EXPECT_EQ(chdir(old_cwd_), 0);
    free(old_cwd_);
    unsetenv("STAND_IN_GATE");
    unsetenv("STAND_IN_RECORD");
  }

  // Starts `command`; returns the pid, or 0 with the error in `error`. The
  // record of an earlier start goes first, so that what is read is this one's.
  pid_t Start(std::string command, DWORD* error = nullptr) {
    unlink((folder_ / "record").c_str());
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
      if (error) *error = GetLastError();
      return 0;
    }
    return static_cast<pid_t>(info.dwProcessId);
  }

  // Lets the stand-in game through its gate and waits for it to end: for
  // its watcher, this test's child, whose child the game is and which ends
  // with the game's status. Never any other child of this process.
  void Finish(pid_t) {
    WaitForRecord();
    std::vector<std::string> parent = Record("ppid");
    ASSERT_EQ(parent.size(), 1u);
    ASSERT_EQ(write(gate_, "x", 1), 1);
    int status = 0;
    EXPECT_EQ(waitpid(std::stoi(parent[0]), &status, 0), std::stoi(parent[0]));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }

  // Waits until the stand-in game has written its record, that is, until it
  // runs. The limit only keeps a broken test from hanging.
  void WaitForRecord() {
    for (int i = 0; i < 60000 && access((folder_ / "record").c_str(), F_OK) != 0; ++i) usleep(1000);
  }

  // The values that the stand-in game recorded under `key`.
  std::vector<std::string> Record(const std::string& key) {
    std::vector<std::string> fields = SplitNul(ReadFile(folder_ / "record")), values;
    for (size_t i = 0; i + 1 < fields.size(); i += 2)
      if (fields[i] == key) values.push_back(fields[i + 1]);
    return values;
  }

  // The description that a failed start's text shows: the system's text for
  // `code`, about the program of `command`.
  std::string DescribeStart(DWORD code, const std::string& command) {
    std::string program = SplitCommandLine(command)[0];
    DWORD_PTR inserts[] = {reinterpret_cast<DWORD_PTR>(program.c_str())};
    char text[1024];
    DWORD length =
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ARGUMENT_ARRAY, nullptr, code, 0,
                       text, sizeof text, reinterpret_cast<va_list*>(inserts));
    std::string description(text, length);
    return description.substr(0, description.find_last_not_of("\r\n") + 1);
  }

  // The explanations these tests expect are English.
  EnglishLocale english_;
  TempFolder folder_;
  char* old_cwd_ = nullptr;
  int gate_ = -1;
};

TEST_F(ProcessTest, StartsTheProgramWithItsArgumentsFolderAndEnvironment) {
  pid_t pid = Start(".\\game first \"second arg\" a\\\\\\\"b \"\"");
  ASSERT_GT(pid, 0);
  Finish(pid);
  EXPECT_EQ(Record("arg"),
            (std::vector<std::string>{"./game", "first", "second arg", "a\\\"b", ""}));
  // The record path came through the environment; the folder is ours.
  EXPECT_EQ(Record("cwd"), std::vector<std::string>{folder_.path()});
}

TEST_F(ProcessTest, FindsQuotedPathsWithBlanksAndBareNamesInTheCurrentFolder) {
  ASSERT_EQ(mkdir((folder_ / "my games").c_str(), 0755), 0);
  folder_.Write("my games/the game", ReadFile(STAND_IN_GAME), 0755);
  pid_t pid = Start("\".\\my games\\the game\" x");
  ASSERT_GT(pid, 0);
  Finish(pid);
  EXPECT_EQ(Record("arg"), (std::vector<std::string>{"./my games/the game", "x"}));

  pid = Start("game");  // not on PATH, but here
  ASSERT_GT(pid, 0);
  Finish(pid);
  EXPECT_EQ(Record("arg"), std::vector<std::string>{"./game"});
}

// A command of more words than the spawn keeps room for at hand reaches
// the game whole.
TEST_F(ProcessTest, ALongCommandReachesTheGameWhole) {
  std::string command = "./game";
  std::vector<std::string> expected = {"./game"};
  for (int i = 0; i < 40; ++i) {
    command += " a" + std::to_string(i);
    expected.push_back("a" + std::to_string(i));
  }
  pid_t pid = Start(command);
  ASSERT_GT(pid, 0);
  Finish(pid);
  EXPECT_EQ(Record("arg"), expected);
}

// A bare name that the current folder does not hold is looked for on PATH,
// as a shell would: `wine Game.exe` or `sh start.sh` start that way. A
// folder of that name that comes first on PATH is passed over, as exec does.
TEST_F(ProcessTest, ABareNameNotInTheFolderIsFoundOnPath) {
  ASSERT_EQ(mkdir((folder_ / "first").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((folder_ / "first/onpath").c_str(), 0755), 0);
  // A file that may not be run is passed over too, as a shell does.
  ASSERT_EQ(mkdir((folder_ / "second").c_str(), 0755), 0);
  folder_.Write("second/onpath", ReadFile(STAND_IN_GAME), 0644);
  ASSERT_EQ(mkdir((folder_ / "bin").c_str(), 0755), 0);
  folder_.Write("bin/onpath", ReadFile(STAND_IN_GAME), 0755);
  std::string old_path = getenv("PATH");
  setenv("PATH",
         ((folder_ / "first") + ":" + (folder_ / "second") + ":" + (folder_ / "bin")).c_str(), 1);
  pid_t pid = Start("onpath x");
  setenv("PATH", old_path.c_str(), 1);
  ASSERT_GT(pid, 0);
  Finish(pid);
  EXPECT_EQ(Record("arg"), (std::vector<std::string>{folder_ / "bin/onpath", "x"}));
}

// A file that is the launcher itself (here, this test program), by a link of
// its name on PATH, would start itself again and again: the launcher starts
// nothing and says so, as for a command that names it by its path.
TEST_F(ProcessTest, AFileThatIsTheLauncherItselfIsNotStarted) {
  char own[4096];
  ssize_t length = readlink("/proc/self/exe", own, sizeof own - 1);
  ASSERT_GT(length, 0);
  own[length] = '\0';
  // The launcher knows its own file by the path it was started by, from the
  // folder it never leaves. This test has left it, so a test program started
  // by a relative path runs this test again in a copy of itself started by
  // its absolute one.
  if (reinterpret_cast<const char*>(getauxval(AT_EXECFN))[0] != '/') {
    pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
      execl(own, own, "--gtest_filter=ProcessTest.AFileThatIsTheLauncherItselfIsNotStarted",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(copy, &status, 0), copy);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return;
  }
  std::string name = strrchr(own, '/') + 1;
  ASSERT_EQ(mkdir((folder_ / "bin").c_str(), 0755), 0);
  ASSERT_EQ(symlink(own, (folder_ / ("bin/" + name)).c_str()), 0);
  std::string old_path = getenv("PATH");
  setenv("PATH", (folder_ / "bin").c_str(), 1);
  // Should it start all the same, it only lists its tests.
  std::string command = name + " --gtest_list_tests";
  const StringEntry entries[] = {{IDS_GAME_COMMAND, command.c_str(), command.size()},
                                 {IDS_ERROR_TITLE, "Game", 4}};
  const Module module = {entries, 2, 0};
  LaunchSettings settings(&module);
  settings.Load();
  std::string told;
  try {
    GameStarter(settings).CheckAndStart();
  } catch (const LaunchError& error) {
    told = error.GetLogText();
  }
  setenv("PATH", old_path.c_str(), 1);
  std::string ends =
      Words(English(), IDS_STARTS_ITSELF, {reinterpret_cast<const char*>(getauxval(AT_EXECFN))});
  EXPECT_TRUE(told.size() > ends.size() &&
              told.compare(told.size() - ends.size(), ends.size(), ends) == 0)
      << told;
}

// An absolute path is taken as it is, never looked for under the current
// folder, where a file that is no program stands at the same path.
TEST_F(ProcessTest, AnAbsolutePathIsNeverLookedForUnderTheCurrentFolder) {
  std::string real = folder_ / "absolute";
  ASSERT_EQ(mkdir(real.c_str(), 0755), 0);
  folder_.Write("absolute/game", ReadFile(STAND_IN_GAME), 0755);
  std::filesystem::create_directories(folder_.path() + real);
  folder_.Write(real.substr(1) + "/game", "not a program\n", 0755);
  ASSERT_EQ(ReadFile("./" + real + "/game"), "not a program\n");
  pid_t pid = Start(real + "/game");
  ASSERT_GT(pid, 0);
  Finish(pid);
  EXPECT_EQ(Record("arg"), std::vector<std::string>{real + "/game"});
}

// As on Windows without handle inheritance, the game gets the standard
// streams and nothing else: a pipe end that a parent waits on is closed.
TEST_F(ProcessTest, TheGameInheritsNoDescriptorButTheStandardThree) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);  // not close-on-exec
  pid_t pid = Start(".\\game");
  ASSERT_GT(pid, 0);
  close(fds[1]);
  // Once the game has written its record it runs, and is held at its gate;
  // the pipe then reads as ended only if it holds no copy of the write end.
  WaitForRecord();
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  char byte;
  EXPECT_EQ(read(fds[0], &byte, 1), 0) << "the game holds the pipe open";
  close(fds[0]);
  Finish(pid);
}

// The game is held at its gate until the end, so a CreateProcessA that waited
// for it would never return.
TEST_F(ProcessTest, ReturnsWhileTheGameRunsInASessionOfItsOwn) {
  pid_t pid = Start(".\\game");
  ASSERT_GT(pid, 0);
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), 0) << "the game has already ended";
  // Its parent is the watcher, a child of ours that stays while it runs.
  WaitForRecord();
  std::vector<std::string> parent = Record("ppid");
  ASSERT_EQ(parent.size(), 1u);
  pid_t watcher = std::stoi(parent[0]);
  EXPECT_NE(watcher, getpid());
  EXPECT_EQ(waitpid(watcher, nullptr, WNOHANG), 0) << "the game's parent is not our child";
  Finish(pid);
  EXPECT_EQ(Record("sid"), std::vector<std::string>{std::to_string(pid)});
  EXPECT_NE(getsid(0), pid);
}

TEST_F(ProcessTest, TheGameKeepsChosenSignalDispositionsButNotSigpipeOrSigchld) {
  // What this test program was started with ignoring (a shell's background
  // job ignores SIGINT and SIGQUIT) is put back to the default first, so
  // that the game is started ignoring only what the test chooses.
  struct sigaction by_default = {}, inherited[32];
  by_default.sa_handler = SIG_DFL;
  for (int signal = 1; signal < 32; ++signal) {
    sigaction(signal, nullptr, &inherited[signal]);
    if (inherited[signal].sa_handler == SIG_IGN) sigaction(signal, &by_default, nullptr);
  }
  int ignored[] = {SIGHUP, SIGINT, SIGPIPE, SIGCHLD};
  struct sigaction ignore = {}, saved[4];
  ignore.sa_handler = SIG_IGN;
  for (int i = 0; i < 4; ++i) sigaction(ignored[i], &ignore, &saved[i]);
  sigset_t block, old_mask;
  sigemptyset(&block);
  sigaddset(&block, SIGUSR1);
  sigprocmask(SIG_BLOCK, &block, &old_mask);

  pid_t pid = Start(".\\game");

  // Restored while the game waits at its gate, so that it can be waited for.
  sigprocmask(SIG_SETMASK, &old_mask, nullptr);
  for (int i = 0; i < 4; ++i) sigaction(ignored[i], &saved[i], nullptr);
  for (int signal = 1; signal < 32; ++signal)
    if (inherited[signal].sa_handler == SIG_IGN) sigaction(signal, &inherited[signal], nullptr);
  ASSERT_GT(pid, 0);
  Finish(pid);
  EXPECT_EQ(Record("sigblk"), std::vector<std::string>{"0000000000000000"});
  std::vector<std::string> recorded = Record("sigign");
  ASSERT_EQ(recorded.size(), 1u);
  // glibc's posix_spawn starts every child with its two internal signals (32
  // and 33) ignored, whatever it is asked; the C library in the game owns them.
  unsigned long long mask = std::stoull(recorded[0], nullptr, 16) & ~0x180000000ull;
  EXPECT_EQ(mask, (1ull << (SIGHUP - 1)) | (1ull << (SIGINT - 1))) << recorded[0];
}

// The first bytes of an ELF program for `machine`, 64-bit or not, with no
// program headers: enough for the system to tell what it was built for.
std::string ElfHeader(bool wide, int machine) {
  std::string header(wide ? 64 : 52, '\0');
  header.replace(0, 4,
                 "\x7f"
                 "ELF");
  header[4] = wide ? 2 : 1;  // class
  header[5] = 1;             // little-endian
  header[6] = 1;             // version
  header[16] = 2;            // an executable
  header[18] = static_cast<char>(machine & 0xff);
  header[19] = static_cast<char>(machine >> 8);
  header[20] = 1;
  return header;
}

// A program for this computer's machine (as the stand-in game is built)
// whose only program header names `loader`, or, with `entry_size`, a
// program-header table of that many bytes an entry and 512 entries.
std::string ElfWithLoader(const std::string& loader, int entry_size = 0) {
  std::string game = ReadFile(STAND_IN_GAME);
  bool wide = game[4] == 2;
  std::string header = ElfHeader(wide, static_cast<unsigned char>(game[18]) | game[19] << 8);
  header[16] = 2;  // an executable
  auto put = [](std::string* data, size_t at, uint64_t value, int size) {
    for (int i = 0; i < size; ++i) (*data)[at + i] = static_cast<char>(value >> (8 * i));
  };
  size_t table = header.size(), entry = wide ? 56 : 32;
  put(&header, wide ? 32 : 28, table, wide ? 8 : 4);                 // e_phoff
  put(&header, wide ? 54 : 42, entry_size ? entry_size : entry, 2);  // e_phentsize
  put(&header, wide ? 56 : 44, entry_size ? 512 : 1, 2);             // e_phnum
  std::string program(entry, '\0');
  put(&program, 0, 3, 4);  // PT_INTERP
  put(&program, wide ? 8 : 4, table + entry, wide ? 8 : 4);
  put(&program, wide ? 32 : 16, loader.size() + 1, wide ? 8 : 4);
  return header + program + loader + std::string(1, '\0');
}

// Each failure gives its Windows code, and the description that the start's
// failure text shows says what is wrong with a program file that is there.
// A player at the limit of processes (RLIMIT_NPROC) whom the watcher would
// cost the game's place gets the game, unwatched.
TEST_F(ProcessTest, AtTheLimitOfProcessesTheGameStartsWithoutAWatcher) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to run as another user with a limit";
  // The limit counts the processes of a user, here one whom little else
  // runs as; those there are (a zombie that init has yet to reap) count too.
  const uid_t kNobody = 65534;
  rlimit limit = {2, 2};
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream status(entry.path() / "status");
    for (std::string line; std::getline(status, line);)
      if (line.compare(0, 4, "Uid:") == 0 && std::stoul(line.substr(4)) == kNobody)
        ++limit.rlim_cur;
  }
  limit.rlim_max = limit.rlim_cur;
  ASSERT_EQ(chmod(folder_.path().c_str(), 0777), 0);
  // The game outlives the player process below: it comes back here to be
  // waited for.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  pid_t player = fork();
  ASSERT_GE(player, 0);
  if (player == 0) {
    // This process and one more: the watcher's fork fits, the game's then not.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0 || setrlimit(RLIMIT_NPROC, &limit) != 0)
      _exit(2);
    unsetenv("STAND_IN_GATE");
    _exit(Start("./game") != 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(player, &status, 0), player);
  EXPECT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the game was not started; 2: no limit could be set";
  // The game, which does not wait at its gate here.
  while (waitpid(-1, nullptr, 0) > 0) {
  }
  prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// The core tries once more with ".exe" named, for Wine's sake; here that
// would start the same file again under a second watcher. It starts nothing,
// and the first try's error stays the last one.
TEST_F(ProcessTest, ASecondTryWithTheProgramNamedStartsNothing) {
  DWORD error = 0;
  EXPECT_EQ(Start("./no-such-game", &error), 0);
  EXPECT_EQ(error, ERROR_FILE_NOT_FOUND);
  char command[] = "./game";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  EXPECT_FALSE(CreateProcessA("./game.exe", command, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &info));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "something was started";
}

TEST_F(ProcessTest, FailuresGiveWindowsErrorCodesAndSayWhatIsWrongWithTheFile) {
  ASSERT_EQ(mkdir((folder_ / "folder").c_str(), 0755), 0);
  folder_.Write("not-executable", ReadFile(STAND_IN_GAME), 0644);
  folder_.Write("text", "just some words\n", 0755);
  folder_.Write("empty", "", 0755);
  folder_.Write("windows.exe", "MZ\x90", 0755);
  folder_.Write("arm64", ElfHeader(true, 183), 0755);
  folder_.Write("arm32", ElfHeader(false, 40), 0755);
  folder_.Write("no-interpreter", "#!/no/such/interp -x\necho hi\n", 0755);
  folder_.Write("crlf", "#!/bin/sh\r\necho hi\r\n", 0755);
  folder_.Write("blank-after-mark", "#! /no/such/interp\necho hi\n", 0755);
  folder_.Write("nul-in-mark", std::string("#!/no/such\0interp\necho hi\n", 25), 0755);
  folder_.Write("x32", ElfHeader(false, 62), 0755);
  folder_.Write("bom", "\xef\xbb\xbf#!/bin/sh\necho hi\n", 0755);
  std::string long_loader = "/no";
  while (long_loader.size() < 3900) long_loader += "/" + std::string(200, 'l');
  folder_.Write("long-loader", ElfWithLoader(long_loader), 0755);
  // Its 200th and 201st bytes are one letter, which the cut keeps out whole.
  std::string split_loader = "/no/" + std::string(195, 'l') + "\xc3\xa9" + std::string(20, 'l');
  folder_.Write("split-loader", ElfWithLoader(split_loader), 0755);
  // A script whose interpreter is there but is a script for one that is
  // not, or is not marked executable.
  std::string inner = folder_.Write("inner", "#!/no/such/interp\n", 0755);
  folder_.Write("outer", "#!" + inner + "\n", 0755);
  std::string unrunnable = folder_.Write("unrunnable", "#!/bin/sh\n", 0644);
  folder_.Write("needs-unrunnable", "#!" + unrunnable + "\n", 0755);
  ASSERT_EQ(mkfifo((folder_ / "fifo").c_str(), 0755), 0);
  // A file that is being written cannot be run.
  folder_.Write("being-written", ReadFile(STAND_IN_GAME), 0755);
  int writer = open((folder_ / "being-written").c_str(), O_WRONLY);
  ASSERT_GE(writer, 0);
  // On PATH, the explanation names the file that was tried.
  ASSERT_EQ(mkdir((folder_ / "bin").c_str(), 0755), 0);
  std::string on_path = folder_.Write("bin/script-on-path", "#!/no/such/interp\n", 0755);
  std::string old_path = getenv("PATH");
  setenv("PATH", (folder_ / "bin").c_str(), 1);
  // The stand-in game with its loader renamed to one that is not there.
  std::string game = ReadFile(STAND_IN_GAME);
  size_t loader = game.find("/ld-");
  ASSERT_NE(loader, std::string::npos);
  game[loader + 1] = 'X';
  std::string missing_loader = game.substr(loader - 10, 40);
  missing_loader = missing_loader.substr(missing_loader.find('/'));
  missing_loader = missing_loader.substr(0, missing_loader.find('\0'));
  folder_.Write("no-loader", game, 0755);

  struct Case {
    const char* command;
    DWORD code;
    std::string description;
  } cases[] = {
      {".\\missing", ERROR_FILE_NOT_FOUND, Described(ERROR_FILE_NOT_FOUND)},
      {"missing-everywhere-7f3a", ERROR_FILE_NOT_FOUND, Described(ERROR_FILE_NOT_FOUND)},
      {"", ERROR_FILE_NOT_FOUND, Described(ERROR_FILE_NOT_FOUND)},
      {"   ", ERROR_FILE_NOT_FOUND, Described(ERROR_FILE_NOT_FOUND)},
      {".\\text\\game", ERROR_PATH_NOT_FOUND, Described(ERROR_PATH_NOT_FOUND)},
      {".\\folder", ERROR_ACCESS_DENIED,
       Described(ERROR_ACCESS_DENIED) + " The name belongs to a folder, not to a program."},
      {".\\not-executable", ERROR_ACCESS_DENIED,
       Described(ERROR_ACCESS_DENIED) +
           " The file lacks the permission to be run (it is not marked executable)."},
      {".\\text", ERROR_BAD_EXE_FORMAT, ".\\text is not a program that this system can run."},
      {".\\empty", ERROR_BAD_EXE_FORMAT,
       ".\\empty is not a program that this system can run. The file is empty."},
      {"\"windows.exe\" -x", ERROR_BAD_EXE_FORMAT,
       "windows.exe is not a program that this system can run. The file is a Windows program; "
       "on Linux it needs a compatibility layer such as Wine or Proton."},
      {".\\arm64", ERROR_BAD_EXE_FORMAT,
       ".\\arm64 is not a program that this system can run. The file is a program for ARM64; "
       "this computer runs programs for "},
      {".\\arm32", ERROR_BAD_EXE_FORMAT,
       ".\\arm32 is not a program that this system can run. The file is a program for 32-bit "
       "ARM; this computer runs programs for "},
      {".\\no-interpreter", ERROR_FILE_NOT_FOUND,
       Described(ERROR_FILE_NOT_FOUND) +
           " The file is a script for the interpreter \"/no/such/interp\", which is not "
           "installed."},
      {".\\blank-after-mark", ERROR_FILE_NOT_FOUND,
       Described(ERROR_FILE_NOT_FOUND) +
           " The file is a script for the interpreter \"/no/such/interp\", which is not "
           "installed."},
      {".\\nul-in-mark", ERROR_FILE_NOT_FOUND,
       Described(ERROR_FILE_NOT_FOUND) +
           " The file is a script for the interpreter \"/no/such\", which is not installed."},
      {".\\x32", ERROR_BAD_EXE_FORMAT,
       ".\\x32 is not a program that this system can run. The file is a program for x32 (64-bit "
       "x86 with 32-bit pointers); this computer runs programs for "},
      {".\\bom", ERROR_BAD_EXE_FORMAT,
       ".\\bom is not a program that this system can run. The file is a script that begins with a "
       "byte-order mark (saved as \"UTF-8 with BOM\"), so the system does not see its \"#!\" "
       "line. It must be saved without one."},
      {".\\long-loader", ERROR_FILE_NOT_FOUND,
       Described(ERROR_FILE_NOT_FOUND) + " The file is a program for @ that needs the loader \"" +
           long_loader.substr(0, 200) + "\u2026\", which is not installed."},
      {".\\split-loader", ERROR_FILE_NOT_FOUND,
       Described(ERROR_FILE_NOT_FOUND) + " The file is a program for @ that needs the loader \"" +
           split_loader.substr(0, 199) + "\u2026\", which is not installed."},
      {".\\outer", ERROR_FILE_NOT_FOUND,
       Described(ERROR_FILE_NOT_FOUND) + " The file is a script for the interpreter \"" + inner +
           "\". The interpreter \"" + inner +
           "\" is a script for the interpreter \"/no/such/interp\", which is not installed."},
      {".\\needs-unrunnable", ERROR_ACCESS_DENIED,
       Described(ERROR_ACCESS_DENIED) + " The file is a script for the interpreter \"" +
           unrunnable + "\". The interpreter \"" + unrunnable +
           "\" lacks the permission to be run (it is not marked executable)."},
      {".\\fifo", ERROR_ACCESS_DENIED,
       Described(ERROR_ACCESS_DENIED) + " The file is a named pipe, not a program."},
      {".\\being-written", ERROR_SHARING_VIOLATION,
       Described(ERROR_SHARING_VIOLATION) +
           " Another program is writing the file: an update may be in progress."},
      {"script-on-path", ERROR_FILE_NOT_FOUND,
       Described(ERROR_FILE_NOT_FOUND) + " The file \"" + on_path +
           "\" is a script for the interpreter \"/no/such/interp\", which is not installed."},
      {"crlf", ERROR_FILE_NOT_FOUND,
       Described(ERROR_FILE_NOT_FOUND) +
           " The file is a script saved with Windows line endings: the system looks for its "
           "interpreter \"/bin/sh\" with a carriage return at the end of the name. It must be "
           "saved with Unix line endings."},
      {".\\no-loader", ERROR_FILE_NOT_FOUND,
       Described(ERROR_FILE_NOT_FOUND) + " The file is a program for " + "@" +
           " that needs the loader \"" + missing_loader + "\", which is not installed."},
  };
  for (const Case& c : cases) {
    DWORD error = 0;
    EXPECT_EQ(Start(c.command, &error), 0) << c.command;
    EXPECT_EQ(error, c.code) << c.command;
    std::string description = DescribeStart(error, c.command);
    // The machine names depend on this computer's; the rest is exact.
    size_t machine = c.description.find('@');
    if (machine != std::string::npos) {
      EXPECT_EQ(description.substr(0, machine), c.description.substr(0, machine)) << c.command;
      std::string rest = c.description.substr(machine + 1);
      EXPECT_EQ(description.substr(description.size() - std::min(rest.size(), description.size())),
                rest)
          << c.command;
    } else if (c.description.back() == ' ') {
      EXPECT_EQ(description.substr(0, c.description.size()), c.description) << c.command;
    } else {
      EXPECT_EQ(description, c.description) << c.command;
    }
  }
  setenv("PATH", old_path.c_str(), 1);
  close(writer);
}

// Enters a mount namespace of this process's own: as root directly,
// otherwise inside a user namespace where this user is root.
bool EnterMountNamespace() {
  if (unshare(CLONE_NEWNS) == 0) return true;
  uid_t uid = getuid();
  gid_t gid = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  std::ofstream("/proc/self/setgroups") << "deny";
  std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
  std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  return true;
}

// Runs `body` in a child process with a mount namespace of its own, where
// it may mount what it likes; returns its exit status, or kRefused where
// this machine refuses namespaces (a default container, say).
const int kRefused = 77;
int InMountNamespace(const std::function<int()>& body) {
  fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    if (!EnterMountNamespace()) _exit(kRefused);
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(kRefused);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// On a file system mounted without exec, a program with every permission
// still cannot run.
TEST_F(ProcessTest, AProgramOnAFileSystemWithoutExecIsSaidToBeThere) {
  int status = InMountNamespace([&] {
    if (mount("tmpfs", folder_.path().c_str(), "tmpfs", MS_NOEXEC, nullptr) != 0) return 12;
    if (chdir(folder_.path().c_str()) != 0) return 12;
    folder_.Write("game", ReadFile(STAND_IN_GAME), 0755);
    DWORD error = 0;
    if (Start(".\\game", &error) != 0) return 13;
    std::string expected = Described(ERROR_ACCESS_DENIED) +
                           " The file lies on a file system mounted with \"noexec\", where no "
                           "program may run.";
    std::string description = DescribeStart(error, ".\\game");
    fprintf(stderr, "%s\n", description.c_str());
    return error == ERROR_ACCESS_DENIED && description == expected ? 0 : 14;
  });
  if (status == kRefused) GTEST_SKIP() << "this machine refuses mount namespaces";
  EXPECT_EQ(status, 0);
}

// Without /proc, a program for another machine is still told as such, not
// as damaged: the launcher knows its own machine without reading a file.
TEST_F(ProcessTest, WithoutProcAProgramForAnotherMachineIsToldAsSuch) {
  // ARM64, or 64-bit x86 on an ARM64 computer.
  bool arm64 = static_cast<unsigned char>(ReadFile(STAND_IN_GAME)[18]) == 183;
  folder_.Write("other", ElfHeader(true, arm64 ? 62 : 183), 0755);
  int status = InMountNamespace([&] {
    if (mount("tmpfs", "/proc", "tmpfs", 0, nullptr) != 0) return kRefused;
    DWORD error = 0;
    if (Start(".\\other", &error) != 0) return 13;
    std::string description = DescribeStart(error, ".\\other");
    fprintf(stderr, "%s\n", description.c_str());
    return description.find("; this computer runs programs for ") != std::string::npos ? 0 : 14;
  });
  if (status == kRefused) GTEST_SKIP() << "this machine refuses mount namespaces";
  EXPECT_EQ(status, 0);
}

// A crafted program-header table must not make the explanation read (and
// hold) megabytes: under a tight memory limit the failure is still told.
extern "C" void __asan_init() __attribute__((weak));
TEST_F(ProcessTest, ACraftedProgramHeaderTableCostsTheExplanationLittleMemory) {
  if (&__asan_init != nullptr) GTEST_SKIP() << "AddressSanitizer reserves more than the limit";
  folder_.Write("crafted", ElfWithLoader("/no/such/loader", 65535), 0755);
  EXPECT_EXIT(
      {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limit;
        limit.rlim_cur = limit.rlim_max = pages * sysconf(_SC_PAGESIZE) + (24 << 20);
        setrlimit(RLIMIT_AS, &limit);
        DWORD error = 0;
        if (Start(".\\crafted", &error) != 0) _exit(13);
        std::string description = DescribeStart(error, ".\\crafted");
        _exit(description.empty() ? 14 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(CurrentDirectoryTest, ReportsTheSizeNeededThenTheFolder) {
  char path[4096];
  std::string cwd = getcwd(path, sizeof path);
  DWORD needed = GetCurrentDirectoryA(0, nullptr);
  EXPECT_EQ(needed, cwd.size() + 1);
  std::vector<char> buffer(needed);
  EXPECT_EQ(GetCurrentDirectoryA(needed, buffer.data()), cwd.size());
  EXPECT_EQ(std::string(buffer.data()), cwd);
}

TEST(CurrentDirectoryTest, ADeletedFolderCannotBeTold) {
  char* old_cwd = getcwd(nullptr, 0);
  {
    TempFolder gone;
    ASSERT_EQ(chdir(gone.path().c_str()), 0);
  }
  char buffer[64];
  EXPECT_EQ(GetCurrentDirectoryA(0, nullptr), 0u);
  EXPECT_EQ(GetCurrentDirectoryA(sizeof buffer, buffer), 0u);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(chdir(old_cwd), 0);
  free(old_cwd);
}

}  // namespace
