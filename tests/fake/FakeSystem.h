#pragma once

// A recording stand-in for the platform calls, for unit tests of the core.
// Every call is recorded in Fake(); results come from what a test set there.

#include <map>
#include <string>
#include <vector>

#include "platform/Platform.h"

// A fake module: its string table.
struct Module {
  std::map<UINT, std::string> strings;
};

// The player whose language the box's sentences are in.
enum class Player { kEnglish, kJapanese };

// `texts` with the launcher's own sentences added where it has none: the
// box's in `player`'s language, the log's in English, as every launcher's
// string table has them. Japanese differs from English in every sentence,
// separators included, so a test sees which copy each part came from.
std::map<UINT, std::string> WithSentences(std::map<UINT, std::string> texts,
                                          Player player = Player::kEnglish);

struct CreateProcessCall {
  bool application_name_null;
  std::string application_name;
  std::string command_text;    // the command line's text at the time of the call
  bool command_line_writable;  // the fake could write into it and restore it
  bool process_attributes_null;
  bool thread_attributes_null;
  BOOL inherit_handles;
  DWORD creation_flags;
  bool environment_null;
  bool current_directory_null;
  STARTUPINFOA startup_info;
  bool startup_info_zero_but_cb;
  PROCESS_INFORMATION process_info_before;
};

struct ElevatedStartCall {
  std::string program;
  std::string parameters;
};

struct MessageBoxCall {
  HWND owner;
  bool text_null;
  std::string text;
  bool caption_null;
  std::string caption;
  UINT type;
};

struct FakeSystem {
  // What the calls give back. A started process gets kProcessId and the two
  // handles FakeProcessHandle and FakeThreadHandle; one started elevated,
  // FakeElevatedHandle.
  static constexpr DWORD kProcessId = 4242;
  BOOL create_process_result = TRUE;
  DWORD create_process_error = ERROR_SUCCESS;
  // The codes with which the first calls fail, one a call (ERROR_SUCCESS: it
  // succeeds); later calls give create_process_result.
  std::vector<DWORD> create_process_errors;
  // Whether StartElevated starts the game, and whether it then hands back
  // the process handle FakeElevatedHandle. A start that does not come about
  // leaves start_elevated_error (the player said no, say).
  BOOL start_elevated_result = FALSE;
  bool start_elevated_gives_handle = true;
  DWORD start_elevated_error = 1223;  // ERROR_CANCELLED
  bool current_directory_known = true;
  std::string current_directory = "C:\\Games\\Quorvane";
  std::string module_path = "C:\\Games\\Quorvane\\QuorvaneLauncher.exe";
  std::map<DWORD, std::string> messages;  // FormatMessageA texts by code, %1 to %99 inserts
  // The texts in United States English, where they differ; a code without
  // one there has no text in that language, and the call fails.
  std::map<DWORD, std::string> english_messages;

  // What the calls received.
  std::vector<CreateProcessCall> processes;
  std::vector<ElevatedStartCall> elevated_starts;
  std::vector<HANDLE> closed_handles;
  std::vector<DWORD> foreground_allowed;  // AllowSetForegroundWindow's process ids
  std::vector<HANDLE> watched;            // StartWatcher's processes, and whether
  std::vector<bool> watched_while_open;   // their handle was still open then
  std::vector<MessageBoxCall> boxes;
  std::vector<std::string> debug_output;  // OutputDebugStringA's texts
  std::vector<DWORD> format_languages;    // FormatMessageA's language ids
  std::vector<std::string> searched;      // the names SearchPathA looked for
  // The support log: where AppendToLog says it wrote ("" for nowhere), and
  // what it was given.
  std::string log_path;
  std::vector<std::string> log_folders;
  std::vector<std::string> log_entries;
};

HANDLE FakeProcessHandle();
HANDLE FakeThreadHandle();
HANDLE FakeElevatedHandle();

FakeSystem& Fake();
void ResetFake();
