#include "FakeSystem.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "StringIds.h"
#include "TextInserts.h"
#include "translations/en.h"
#include "translations/ja.h"

namespace {

FakeSystem fake;
DWORD last_error = ERROR_SUCCESS;

bool ZeroButCb(const STARTUPINFOA& info) {
  STARTUPINFOA zero = {};
  zero.cb = info.cb;
  return memcmp(&zero, &info, sizeof info) == 0;
}

}  // namespace

HANDLE FakeProcessHandle() { return reinterpret_cast<HANDLE>(0x100); }
HANDLE FakeThreadHandle() { return reinterpret_cast<HANDLE>(0x104); }
HANDLE FakeElevatedHandle() { return reinterpret_cast<HANDLE>(0x108); }

FakeSystem& Fake() { return fake; }

void ResetFake() {
  fake = FakeSystem();
  last_error = ERROR_SUCCESS;
}

namespace {

// The launcher's own texts by id, as the Windows program's string table
// holds them.
#define WINDOWS_TEXT(L, name, id, programs) QUORVANE_ON_WINDOWS_##programs({id, L##_##name}, )

std::map<UINT, std::string> EnglishSentences() { return {QUORVANE_TEXTS(WINDOWS_TEXT, EN)}; }

std::map<UINT, std::string> JapaneseSentences() { return {QUORVANE_TEXTS(WINDOWS_TEXT, JA)}; }

}  // namespace

std::map<UINT, std::string> WithSentences(std::map<UINT, std::string> texts, Player player) {
  std::map<UINT, std::string> box =
      player == Player::kJapanese ? JapaneseSentences() : EnglishSentences();
  for (const auto& sentence : box) texts.insert(sentence);
  for (const auto& sentence : EnglishSentences())
    texts.insert({sentence.first + IDS_LOG_SENTENCES, sentence.second});
  return texts;
}

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
  auto entry = module->strings.find(id);
  // Like a careless platform, a missing id leaves the buffer untouched.
  if (entry == module->strings.end() || size <= 0) return 0;
  int length = static_cast<int>(entry->second.size());
  if (length > size - 1) length = size - 1;
  memcpy(buffer, entry->second.data(), length);
  buffer[length] = '\0';
  return length;
}

BOOL CreateProcessA(LPCSTR application_name, LPSTR command_line,
                    LPSECURITY_ATTRIBUTES process_attributes,
                    LPSECURITY_ATTRIBUTES thread_attributes, BOOL inherit_handles,
                    DWORD creation_flags, LPVOID environment, LPCSTR current_directory,
                    LPSTARTUPINFOA startup_info, LPPROCESS_INFORMATION process_info) {
  CreateProcessCall call = {};
  call.application_name_null = application_name == nullptr;
  if (application_name) call.application_name = application_name;
  if (command_line) {
    call.command_text = command_line;
    // Windows may write into the buffer; prove that it can be written.
    char first = command_line[0];
    command_line[0] = 'X';
    call.command_line_writable = command_line[0] == 'X';
    command_line[0] = first;
  }
  call.process_attributes_null = process_attributes == nullptr;
  call.thread_attributes_null = thread_attributes == nullptr;
  call.inherit_handles = inherit_handles;
  call.creation_flags = creation_flags;
  call.environment_null = environment == nullptr;
  call.current_directory_null = current_directory == nullptr;
  call.startup_info = *startup_info;
  call.startup_info_zero_but_cb = ZeroButCb(*startup_info);
  call.process_info_before = *process_info;
  fake.processes.push_back(call);

  size_t index = fake.processes.size() - 1;
  if (index < fake.create_process_errors.size()) {
    if (fake.create_process_errors[index] != ERROR_SUCCESS) {
      last_error = fake.create_process_errors[index];
      return FALSE;
    }
  } else if (!fake.create_process_result) {
    last_error = fake.create_process_error;
    return FALSE;
  }
  process_info->hProcess = FakeProcessHandle();
  process_info->hThread = FakeThreadHandle();
  process_info->dwProcessId = FakeSystem::kProcessId;
  process_info->dwThreadId = FakeSystem::kProcessId + 1;
  return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
  fake.closed_handles.push_back(handle);
  return TRUE;
}

BOOL StartWatcher(HANDLE process) {
  fake.watched.push_back(process);
  fake.watched_while_open.push_back(std::find(fake.closed_handles.begin(),
                                              fake.closed_handles.end(),
                                              process) == fake.closed_handles.end());
  return TRUE;
}

BOOL StartElevated(LPCSTR program, LPCSTR parameters, HANDLE* process) {
  fake.elevated_starts.push_back({program, parameters});
  *process = nullptr;
  if (!fake.start_elevated_result) {
    last_error = fake.start_elevated_error;
    return FALSE;
  }
  if (fake.start_elevated_gives_handle) *process = FakeElevatedHandle();
  return TRUE;
}

BOOL AllowSetForegroundWindow(DWORD process_id) {
  fake.foreground_allowed.push_back(process_id);
  return TRUE;
}

DWORD GetLastError() { return last_error; }

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
  if (!fake.current_directory_known) {
    last_error = ERROR_FILE_NOT_FOUND;
    return 0;
  }
  DWORD length = static_cast<DWORD>(fake.current_directory.size());
  if (size <= length) return length + 1;
  memcpy(buffer, fake.current_directory.c_str(), length + 1);
  return length;
}

DWORD GetModuleFileNameA(HINSTANCE, LPSTR buffer, DWORD size) {
  if (size == 0) return 0;
  size_t length = std::min<size_t>(fake.module_path.size(), size - 1);
  memcpy(buffer, fake.module_path.c_str(), length);
  buffer[length] = '\0';
  return length == fake.module_path.size() ? static_cast<DWORD>(length) : size;
}

// Windows' search for a program, for the paths the tests use: a name with
// a drive is full; a bare name is in the launcher's folder; any other is the
// current folder's (without a leading ".\"); ".exe" is added to a name
// without an extension. Every file that the tests name is there.
DWORD SearchPathA(LPCSTR, LPCSTR name, LPCSTR extension, DWORD size, LPSTR buffer, LPSTR*) {
  fake.searched.push_back(name);
  std::string path = name;
  if (path.size() < 2 || path[1] != ':') {
    if (path.find('\\') == std::string::npos) {
      path = fake.module_path.substr(0, fake.module_path.rfind('\\')) + "\\" + path;
    } else {
      if (path.compare(0, 2, ".\\") == 0) path.erase(0, 2);
      path = fake.current_directory + "\\" + path;
    }
  }
  if (path.find('.', path.rfind('\\')) == std::string::npos) path += extension;
  if (size <= path.size()) return static_cast<DWORD>(path.size() + 1);
  memcpy(buffer, path.c_str(), path.size() + 1);
  return static_cast<DWORD>(path.size());
}

// Names that differ only in case name one file, as on Windows' file systems.
BOOL IsSameFile(LPCSTR first, LPCSTR second) { return strcasecmp(first, second) == 0; }

std::string AppendToLog(const std::string& name, const std::string& entry, uint64_t) {
  fake.log_folders.push_back(name);
  fake.log_entries.push_back(entry);
  return fake.log_path;
}

std::string SystemDescription() { return "Fake OS 1.0"; }

DWORD FormatMessageA(DWORD flags, LPCVOID, DWORD message_id, DWORD language_id, LPSTR buffer,
                     DWORD size, va_list* arguments) {
  fake.format_languages.push_back(language_id);
  const std::map<DWORD, std::string>& messages =
      language_id == 0 ? fake.messages : fake.english_messages;
  if (language_id != 0 && language_id != MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)) return 0;
  auto message = messages.find(message_id);
  if (message == messages.end()) return 0;
  // Filled as Windows fills them, with the layer's own rule.
  std::string text = (flags & FORMAT_MESSAGE_ARGUMENT_ARRAY) != 0
                         ? WithFormatMessageInserts(message->second,
                                                    reinterpret_cast<const char* const*>(arguments))
                         : message->second;
  if (text.size() >= size) return 0;
  memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}

void OutputDebugStringA(LPCSTR text) { fake.debug_output.push_back(text ? text : "(null)"); }

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  fake.boxes.push_back(
      {owner, text == nullptr, text ? text : "", caption == nullptr, caption ? caption : "", type});
  return 1;
}
