#include "GameStarter.h"

#include <string_view>
#include <vector>

#include "BidiControls.h"
#include "CommandLineProgram.h"
#include "platform/CurrentDirectory.h"
#include "JoinSentences.h"
#include "LaunchError.h"
#include "StringIds.h"
#include "platform/SystemError.h"
#include "settings/StringTableReader.h"

namespace {

// The names under which a failure mentions each text. Constant data, so the
// program does no work for them before it starts.
constexpr char kErrorTitleName[] = "Error Message Title";
constexpr char kGameCommandName[] = "Path to Executable";

bool IsFolderSeparator(char c) { return c == '\\' || c == '/'; }

// The last part of `path`, after its last folder separator.
std::string_view FileName(std::string_view path) {
  size_t start = path.size();
  while (start > 0 && !IsFolderSeparator(path[start - 1])) --start;
  return path.substr(start);
}

// `path` without a final ".exe", in any case.
std::string_view WithoutExe(std::string_view path) {
  const std::string_view kExe = ".exe";
  if (path.size() <= kExe.size()) return path;
  std::string_view end = path.substr(path.size() - kExe.size());
  for (size_t i = 0; i < kExe.size(); ++i)
    if ((end[i] | 0x20) != kExe[i]) return path;
  return path.substr(0, path.size() - kExe.size());
}

// Whether two names are alike, ignoring the case of ASCII letters: a first
// look, which a full comparison follows.
bool Alike(std::string_view first, std::string_view second) {
  if (first.size() != second.size()) return false;
  for (size_t i = 0; i < first.size(); ++i) {
    char a = first[i], b = second[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a | 0x20);
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b | 0x20);
    if (a != b) return false;
  }
  return true;
}

}  // namespace

GameStarter::GameStarter(const LaunchSettings& settings) : settings_(settings) {}

void GameStarter::CheckAndStart() const {
  VerifyStrings();
  std::string own;
  if (NamesTheLauncherItself(&own)) RaiseStartsItself(own);
  DWORD code = StartGame();
  // A game whose manifest asks for administrator rights cannot be created
  // by the player's process; Windows starts it once the player consents.
  if (code == ERROR_ELEVATION_REQUIRED && StartElevatedGame()) return;
  if (code != ERROR_SUCCESS) RaiseStartFailure(code);
}

void GameStarter::VerifyStrings() const {
  if (settings_.GetErrorTitle().empty()) RaiseStringNotFound(kErrorTitleName);
  if (settings_.GetGameCommand().empty()) RaiseStringNotFound(kGameCommandName);
}

void GameStarter::RaiseStringNotFound(std::string name) {
  // Written for the studio that built the launcher, so in English only.
  std::string text = "Debug : The \"" + name +
                     "\" string was not found. The program must be re-compiled with this "
                     "string supplied";
  throw LaunchError(text, text);
}

const GameStarter::Wording GameStarter::kPlayerWords = {0, 0};
const GameStarter::Wording GameStarter::kLogWords = {IDS_LOG_SENTENCES,
                                                     MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)};

std::string GameStarter::CouldNotStart(const Wording& words) const {
  // The names go into the text with their bidirectional controls shown, so
  // that a folder's name cannot rearrange the rest of it.
  StringTableReader texts(settings_);
  std::string command = WithVisibleBidiControls(settings_.GetGameCommand());
  std::string folder = WithVisibleBidiControls(CurrentDirectory());
  if (folder.empty())
    return texts.ReadWithInserts(IDS_START_FAILURE_UNKNOWN_FOLDER + words.id_offset, {command});
  return texts.ReadWithInserts(IDS_START_FAILURE + words.id_offset, {command, folder});
}

std::string GameStarter::StartsItself(const std::string& own, const Wording& words) const {
  return CouldNotStart(words) +
         StringTableReader(settings_).ReadWithInserts(IDS_STARTS_ITSELF + words.id_offset,
                                                      {WithVisibleBidiControls(own)});
}

std::string GameStarter::StartFailure(DWORD code, const Wording& words) const {
  std::string command = WithVisibleBidiControls(settings_.GetGameCommand());
  // The system's text may name the program, as in "%1 is not a valid Win32
  // application.": that is the command's first token.
  std::string program(CommandLineProgram(command));
  std::string text = CouldNotStart(words) +
                     WithErrorCode(DescribeSystemError(code, program, words.language), code);
  // Some of the system's texts say what happened and not what to do.
  UINT advice = StartRefusalAdvice(code);
  if (advice == 0) return text;
  return JoinSentences(text, StringTableReader(settings_).Read(advice + words.id_offset));
}

void GameStarter::RaiseStartsItself(const std::string& own) const {
  throw LaunchError(StartsItself(own, kPlayerWords), StartsItself(own, kLogWords));
}

void GameStarter::RaiseStartFailure(DWORD code) const {
  throw LaunchError(StartFailure(code, kPlayerWords), StartFailure(code, kLogWords));
}

bool GameStarter::StartElevatedGame() const {
  std::string command = settings_.GetGameCommand();
  size_t rest = 0;
  std::string program(CommandLineProgram(command, &rest));
  // The shell writes the program's name first itself: it takes the rest.
  while (rest < command.size() && IsCommandLineBlank(command[rest])) ++rest;
  HANDLE process = nullptr;
  if (!StartElevated(program.c_str(), command.c_str() + rest, &process)) return false;
  // Windows may start the game without handing its process back; then
  // there is nothing to watch.
  if (process != nullptr) {
    StartWatcher(process);
    CloseHandle(process);
  }
  return true;
}

bool GameStarter::NamesTheLauncherItself(std::string* own) const {
  char path[4096];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  if (length == 0 || length >= sizeof path) return false;
  std::string command = settings_.GetGameCommand();
  std::string_view program = CommandLineProgram(command);
  // The names first, with no allocation and no system call: only a program
  // named like the launcher needs its full path worked out.
  std::string_view launcher = WithoutExe(std::string_view(path, length));
  std::string_view name = WithoutExe(FileName(program));
  if (name.size() >= launcher.size() ||
      !IsFolderSeparator(launcher[launcher.size() - name.size() - 1]) ||
      !Alike(name, launcher.substr(launcher.size() - name.size())))
    return false;
  // Two files of alike names are still two files (a launcher "quorvane"
  // beside the game "Quorvane" on Linux): the file that the command starts,
  // looked for as the system looks for a program (Windows from the
  // launcher's folder first, and with ".exe" added to a name without an
  // extension; a bare name on PATH, by any link), is the launcher only when
  // it is the same file. This is the one place that asks.
  char found[4096];
  DWORD found_length =
      SearchPathA(nullptr, std::string(program).c_str(), ".exe", sizeof found, found, nullptr);
  if (found_length != 0 && found_length < sizeof found && IsSameFile(found, path)) {
    *own = path;
    return true;
  }
  return false;
}

bool GameStarter::IsRetryable(DWORD code) {
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ||
         code == ERROR_ACCESS_DENIED;
}

std::string GameStarter::ProgramWithExeExtension() const {
  std::string command = settings_.GetGameCommand();
  std::string_view program = CommandLineProgram(command);
  std::string_view name = FileName(program);
  if (name.size() == program.size() || name.find('.') != std::string_view::npos) return "";
  return std::string(program) + ".exe";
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
  // A game that ends as it starts (a DLL missing, say) is told of by a
  // watcher, since the launcher itself is gone by then. Without one the
  // game runs as well, so its result changes nothing either.
  StartWatcher(process_info.hProcess);
  // The launcher never waits for the game, so it has no use for the handles.
  CloseHandle(process_info.hThread);
  CloseHandle(process_info.hProcess);
  return ERROR_SUCCESS;
}
