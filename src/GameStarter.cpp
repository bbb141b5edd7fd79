#include "GameStarter.h"

#include <vector>

#include "BidiControls.h"
#include "CommandLineProgram.h"
#include "LaunchError.h"
#include "SystemError.h"

namespace {

// The names under which a failure mentions each text. Constant data, so the
// program does no work for them before it starts.
constexpr char kErrorTitleName[] = "Error Message Title";
constexpr char kGameCommandName[] = "Path to Executable";

// The current folder, or "" when it cannot be told (it may have been deleted).
std::string CurrentDirectory() {
  DWORD size = GetCurrentDirectoryA(0, nullptr);
  if (size == 0) return std::string();
  std::vector<char> buffer(size);
  DWORD length = GetCurrentDirectoryA(size, buffer.data());
  if (length == 0 || length >= size) return std::string();
  return std::string(buffer.data(), length);
}

}  // namespace

GameStarter::GameStarter(const LaunchSettings& settings) : settings_(settings) {}

void GameStarter::CheckAndStart() const {
  VerifyStrings();
  DWORD code = StartGame();
  if (code != ERROR_SUCCESS) RaiseStartFailure(code);
}

void GameStarter::VerifyStrings() const {
  if (settings_.GetErrorTitle().empty()) RaiseStringNotFound(kErrorTitleName);
  if (settings_.GetGameCommand().empty()) RaiseStringNotFound(kGameCommandName);
}

void GameStarter::RaiseStringNotFound(std::string name) {
  throw LaunchError("Debug : The \"" + name +
                    "\" string was not found. The program must be re-compiled with this "
                    "string supplied");
}

void GameStarter::RaiseStartFailure(DWORD code) const {
  // The names go into the text with their bidirectional controls shown, so
  // that a folder's name cannot rearrange the rest of it.
  std::string folder = WithVisibleBidiControls(CurrentDirectory());
  std::string where = folder.empty() ? "an unknown folder" : "the folder \"" + folder + "\"";
  std::string command = WithVisibleBidiControls(settings_.GetGameCommand());
  // The system's text may name the program, as in "%1 is not a valid Win32
  // application.": that is the command's first token.
  std::string program(CommandLineProgram(command));
  throw LaunchError("Could not start \"" + command + "\" from " + where + ": " +
                    DescribeSystemError(code, program) + ErrorCodeSuffix(code));
}

bool GameStarter::IsRetryable(DWORD code) {
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ||
         code == ERROR_ACCESS_DENIED;
}

std::string GameStarter::ProgramWithExeExtension() const {
  std::string program(CommandLineProgram(settings_.GetGameCommand()));
  size_t folder_end = program.find_last_of("\\/");
  if (folder_end == std::string::npos) return "";
  if (program.find('.', folder_end) != std::string::npos) return "";
  return program + ".exe";
}

DWORD GameStarter::StartGame() const {
  STARTUPINFOA startup_info = {};
  startup_info.cb = sizeof startup_info;
  PROCESS_INFORMATION process_info = {};

  // CreateProcessA may write into the command line, so it gets a writable copy.
  std::string command = settings_.GetGameCommand();
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup_info, &process_info)) {
    DWORD code = GetLastError();
    // Windows adds ".exe" to a program named without an extension before it
    // looks, but Wine (and Proton) looks the name up as written first: a
    // folder named like the game, as Unreal lays games out (Quorvane.exe
    // beside Quorvane\), hides the game. One more try names the program
    // itself; on Windows it fails the same way, and the first failure is the
    // one told.
    std::string program = ProgramWithExeExtension();
    command = settings_.GetGameCommand();
    if (!IsRetryable(code) || program.empty() ||
        !CreateProcessA(program.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup_info, &process_info))
      return code;
  }

  // The launcher ends at once and the game is not its own foreground child,
  // so without this hand-over the game's first window may open behind others.
  // Its result changes nothing.
  AllowSetForegroundWindow(process_info.dwProcessId);
  // The launcher never waits for the game, so it has no use for the handles.
  CloseHandle(process_info.hThread);
  CloseHandle(process_info.hProcess);
  return ERROR_SUCCESS;
}
