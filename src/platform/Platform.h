// The one place that decides the platform.
//
// On Windows the launcher talks to the real Win32 API. Everywhere else this
// header declares the few Win32 names the launcher uses, with the same meaning
// and calling contract; the build links an implementation of them (the POSIX
// layer for the program, a recording fake for the unit tests).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#ifdef _WIN32

#include <windows.h>

// Codes that the installed <winerror.h> may lack, with Windows' values.
#ifndef ERROR_VIRUS_INFECTED
#define ERROR_VIRUS_INFECTED 225L
#endif
#ifndef ERROR_ELEVATION_REQUIRED
#define ERROR_ELEVATION_REQUIRED 740L
#endif
#ifndef ERROR_SYSTEM_INTEGRITY_POLICY_VIOLATION
#define ERROR_SYSTEM_INTEGRITY_POLICY_VIOLATION 4551L
#endif

#else

#include <cstdarg>
#include <cstdint>

#define WINAPI

typedef int BOOL;
typedef unsigned int UINT;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef uintptr_t DWORD_PTR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef void* HANDLE;
typedef struct Window* HWND;

// A module: on this platform, the string table compiled into a program.
// The layer that loads strings defines what it holds.
struct Module;
typedef const Module* HINSTANCE;

#define FALSE 0
#define TRUE 1

struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
typedef SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

// Start-up information for a new process, member for member as on Windows.
struct STARTUPINFOA {
  DWORD cb;
  LPSTR lpReserved;
  LPSTR lpDesktop;
  LPSTR lpTitle;
  DWORD dwX;
  DWORD dwY;
  DWORD dwXSize;
  DWORD dwYSize;
  DWORD dwXCountChars;
  DWORD dwYCountChars;
  DWORD dwFillAttribute;
  DWORD dwFlags;
  WORD wShowWindow;
  WORD cbReserved2;
  BYTE* lpReserved2;
  HANDLE hStdInput;
  HANDLE hStdOutput;
  HANDLE hStdError;
};
typedef STARTUPINFOA* LPSTARTUPINFOA;

struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};
typedef PROCESS_INFORMATION* LPPROCESS_INFORMATION;

#define MB_OK 0x00000000u
#define MB_ICONERROR 0x00000010u
#define SW_SHOWDEFAULT 10

#define FORMAT_MESSAGE_ARGUMENT_ARRAY 0x00002000u
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000u

// Language ids: a primary language and a sublanguage in one number.
#define MAKELANGID(primary, sub) ((static_cast<DWORD>(sub) << 10) | static_cast<DWORD>(primary))
#define LANG_ENGLISH 0x09u
#define SUBLANG_ENGLISH_US 0x01u

// System error codes, with their Windows values. Windows reserves the
// application bit for codes that are not its own.
#define APPLICATION_ERROR_MASK 0x20000000u
#define ERROR_SUCCESS 0u
#define ERROR_FILE_NOT_FOUND 2u
#define ERROR_PATH_NOT_FOUND 3u
#define ERROR_ACCESS_DENIED 5u
#define ERROR_SHARING_VIOLATION 32u
#define ERROR_INVALID_PARAMETER 87u
#define ERROR_BAD_EXE_FORMAT 193u
#define ERROR_FILENAME_EXCED_RANGE 206u
#define ERROR_VIRUS_INFECTED 225u
#define ERROR_ELEVATION_REQUIRED 740u
#define ERROR_ACCESS_DISABLED_BY_POLICY 1260u
#define ERROR_SYSTEM_INTEGRITY_POLICY_VIOLATION 4551u

// Writes the text of string `id` of `module` into `buffer`: at most size - 1
// bytes and a NUL. An id the module lacks gives an empty text. Returns the
// number of bytes written before the NUL.
int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size);

// Starts a new process from `command_line` and returns at once without waiting
// for it. Returns non-zero on success; on failure, zero with the reason left
// for GetLastError.
BOOL CreateProcessA(LPCSTR application_name, LPSTR command_line,
                    LPSECURITY_ATTRIBUTES process_attributes,
                    LPSECURITY_ATTRIBUTES thread_attributes, BOOL inherit_handles,
                    DWORD creation_flags, LPVOID environment, LPCSTR current_directory,
                    LPSTARTUPINFOA startup_info, LPPROCESS_INFORMATION process_information);

BOOL CloseHandle(HANDLE handle);

// Lets process `process_id` bring its window to the foreground, a right that
// the foreground process may hand on. Returns non-zero on success.
BOOL AllowSetForegroundWindow(DWORD process_id);

// Looks for the file `name` as the system looks for a program to start
// (`path` must be null): a name with a folder from the current folder, a
// bare name where programs are looked for. `extension` is added to a name
// without one where programs have one (Windows); here they have none, and
// it is ignored. Copies the file's path into `buffer` and returns its
// length; when the buffer is too small, returns the size needed, NUL
// included. 0 when no such file is found.
DWORD SearchPathA(LPCSTR path, LPCSTR name, LPCSTR extension, DWORD size, LPSTR buffer,
                  LPSTR* file_part);

// The code of the last failed call (on Windows, the calling thread's; the
// launcher has one thread).
DWORD GetLastError();

// Copies the current directory into `buffer` and returns its length. When the
// buffer is too small, returns the size needed, NUL included, and writes nothing.
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);

// Copies the full path of `module`'s file (null: the program's own) into
// `buffer` and returns its length; when the buffer is too small, returns
// `size` with the path cut. 0 on failure.
DWORD GetModuleFileNameA(HINSTANCE module, LPSTR buffer, DWORD size);

// Writes the system's description of error `message_id` into `buffer`, in
// language `language_id` (0: the player's); returns its length, or 0 when
// there is no description or it does not fit. With
// FORMAT_MESSAGE_ARGUMENT_ARRAY, `arguments` points to an array of DWORD_PTR,
// each a text for one insert (%1, %2, ...) of the description; for a failed
// start, %1 is the program's token as the command line wrote it.
DWORD FormatMessageA(DWORD flags, LPCVOID source, DWORD message_id, DWORD language_id, LPSTR buffer,
                     DWORD size, va_list* arguments);

// Shows a modal message box and returns when it is dismissed, or at once when
// no box can be shown.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// Passes `text` to whatever keeps the program's debugging output: on Linux,
// standard error, as one line.
void OutputDebugStringA(LPCSTR text);

// The program's entry, called once with the program's own module.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous_instance, LPSTR command_line,
                   int show_command);

#endif

// The launcher's own platform call, beside the Win32 ones: hands the game
// `process`, just started, to a watcher that stays a few seconds and tells
// the player when the game ends as it starts. Returns at once, never waiting
// for the game or the watcher; FALSE when no watcher could be started. On
// Linux the watcher is the game's parent and has started it already
// (CreateProcessA), so there is nothing left to do.
BOOL StartWatcher(HANDLE process);

// The launcher's own platform call for a game that the system refused to
// start (CreateProcessA failed with `code`): the string id of the sentence
// that tells the player what to do about it, shown after the system's text
// and its code; 0 when the system's text says enough. Windows has one for a
// game that asks to be run as administrator, a file that a security program
// holds, the system's app control or an administrator's policy blocking
// the game, access denied, and a path longer than Windows takes. On Linux,
// whose layer explains its own codes in its own words, always 0.
UINT StartRefusalAdvice(DWORD code);

// The launcher's own platform call for a game that asks to be run as
// administrator (CreateProcessA failed with ERROR_ELEVATION_REQUIRED):
// starts `program` with the arguments `parameters` (the rest of the game's
// command line) in the current folder, as Explorer starts such a program,
// Windows asking the player's consent first. Returns TRUE once the program
// runs, with `*process` its handle, which the caller closes, or null where
// Windows hands none back; FALSE when it could not be started or the
// player said no. On Linux, where no start asks for elevation, always
// FALSE.
BOOL StartElevated(LPCSTR program, LPCSTR parameters, HANDLE* process);

// How long a watcher stays after the game has started, in seconds: a
// library that is missing or an instruction that is not there fails in
// milliseconds, and a slow disk's first start still fits.
constexpr DWORD kEarlyEndWindowSeconds = 10;

// A game that ended within its watcher's window, in no language: each
// system's watcher puts what it saw into these terms, and TellEarlyEnd words
// them the same way on every system.
struct EarlyEnd {
  // How the game ended, as support searches for it, the same in every
  // language: a code or a signal and its name ("0xC0000005
  // STATUS_ACCESS_VIOLATION", "exit status 127", "SIGSEGV").
  std::string how;
  // The reason's sentence id (an IDS_REASON_ of StringIds.h), or 0 for an
  // end that the game may have chosen (handing over to a store client, say):
  // a line that it ended within the window, and never a box.
  UINT reason = 0;
  // The names that the reason's %1 stands for, from the game's files or the
  // system: one as it is; more as a list, the first few named and the rest
  // counted.
  std::vector<std::string> names;
  // The reason's other inserts, in order: from %2 when there are names,
  // else from %1.
  std::vector<std::string> inserts;
  // What the player installs to mend it ("DirectX End-User Runtime"), told
  // in one sentence after the reason.
  std::vector<std::string> products;
  // What the player installs that the launcher words itself, in the same
  // sentence after the named products: the ids of its texts
  // (IDS_MEDIA_FEATURE_PACK), read in the box's language.
  std::vector<UINT> worded_products;
  // Whether the end deserves the error box; the line and the support log
  // get it either way.
  bool box = false;
  // The folder the game started in ("" where it could not be told), and the
  // system's own words on the end (the loader's lines), for the support log.
  std::string folder;
  std::string system_words;
  // The watcher's window that the game ended within, in seconds: the
  // launcher's own, unless a test launcher set another.
  DWORD window_seconds = kEarlyEndWindowSeconds;
};

// Tells the player of a game that ended as it started, in the launcher's
// sentences from the string table of `instance`, under its title: the
// English line on the debugging output and in the support log, and where
// `end` deserves one, the error box in the player's language. The watchers
// call it with the program's own module, as the system calls WinMain.
void TellEarlyEnd(HINSTANCE instance, const EarlyEnd& end);

// Whether `first` and `second` (relative names from the current folder) are
// one file, by its identity and not its name: on Windows its volume and
// file index, on Linux its device and inode, so that any link or spelling
// of one file is that file, and two files of alike names are two. FALSE
// when either cannot be looked at.
BOOL IsSameFile(LPCSTR first, LPCSTR second);

// The launcher's log for support: appends `entry` to "launcher.log" in the
// folder `name` (a file name already) of the folder where the player's
// programs keep their state, creating the folders it needs: on Windows
// %LOCALAPPDATA%\<name>; on Linux $XDG_STATE_HOME/<name>, or
// ~/.local/state/<name>, the name's ASCII letters in lower case, as Linux
// names its folders. The entry goes in one append, and never through a
// symbolic link; a log that it would take past `limit` bytes is first
// renamed "launcher.log.1", in place of the one before; where that move
// cannot be made, the entry goes in past the bound, which is kept again as
// soon as it can be. Launchers that fail at once take turns at the log, each
// waiting at most kLogTurnMilliseconds for its turn and then appending
// without one, so that a turn held for ever never keeps the box from coming.
// Only whole entries stay: a write cut short (a full disk, a limit on file
// sizes) is taken back, and it never ends the process. Returns the log's
// path as the system writes it; "" when nothing was written.
std::string AppendToLog(const std::string& name, const std::string& entry, uint64_t limit);

// The longest that AppendToLog waits for its turn at the log, in
// milliseconds.
constexpr DWORD kLogTurnMilliseconds = 5000;

// The system, in a line for support: Windows' version, or Wine's under
// Wine; on Linux the kernel and the distribution's name.
std::string SystemDescription();
