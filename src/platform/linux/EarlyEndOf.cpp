#include "platform/linux/EarlyEndOf.h"

#include <signal.h>
#include <string.h>
#include <sys/wait.h>

#include "StringIds.h"
#include "platform/linux/Module.h"
#include "platform/linux/process/FileKind.h"

namespace {

// The signal's name, as support staff search for it ("SIGSEGV").
std::string SignalName(int signal) {
  const char* abbreviation = sigabbrev_np(signal);
  return abbreviation != nullptr ? std::string("SIG") + abbreviation
                                 : "signal " + std::to_string(signal);
}

// The reason for an end that deserves a box, or 0 for one that the game
// may have chosen.
UINT Reason(const GameStatus& status, EarlyEnd* end) {
  bool exited = WIFEXITED(status.status);
  int code = exited ? WEXITSTATUS(status.status) : 0;
  int signal = exited ? 0 : WTERMSIG(status.status);
  const std::vector<std::string>& missing = status.missing_libraries;
  if (exited && IsScriptWithWindowsLineEndings(status.file)) return IDS_REASON_WINDOWS_LINE_ENDINGS;
  if (exited && code == 127 && !missing.empty()) {
    end->names = missing;
    return missing.size() == 1 ? IDS_REASON_LIBRARY_MISSING : IDS_REASON_LIBRARIES_MISSING;
  }
  // A game built on a newer system: the loader ends with 1 or 127.
  if (exited && (code == 127 || code == 1) && !status.missing_versions.empty()) {
    end->names = {status.missing_versions[0].first};
    end->inserts = {status.missing_versions[0].second};
    return IDS_REASON_VERSION_MISSING;
  }
  if (exited && code == 127) return IDS_REASON_COMMAND_OR_LIBRARY_MISSING;
  if (exited && code == 126) return IDS_REASON_MAY_NOT_RUN;
  // A start script that runs the game without exec ("./bin/game "$@"", the
  // usual shape) ends as its shell tells of the game's end: 128 + the signal.
  int died_of = signal;
  if (exited && code > 128 && code < 128 + 64 && IsScript(status.file)) died_of = code - 128;
  if (died_of == SIGILL) return IDS_REASON_PROCESSOR;
  if (died_of == SIGSEGV || died_of == SIGBUS || died_of == SIGFPE || died_of == SIGABRT)
    return IDS_REASON_CRASHED;
  // Games end at once for reasons of their own (handing over to a store
  // client, say), and their codes mean what they like.
  return 0;
}

}  // namespace

bool EarlyEndOf(const GameStatus& status, EarlyEnd* end) {
  bool exited = WIFEXITED(status.status);
  if (exited && WEXITSTATUS(status.status) == 0) return false;
  end->how = exited ? "exit status " + std::to_string(WEXITSTATUS(status.status))
                    : SignalName(WTERMSIG(status.status));
  end->reason = Reason(status, end);
  end->box = end->reason != 0;
  end->folder = status.folder;
  end->system_words = status.loader_words;
  end->window_seconds = static_cast<DWORD>(status.window_seconds);
  return true;
}

void ReportEarlyEnd(const GameStatus& status) {
  EarlyEnd end;
  if (EarlyEndOf(status, &end)) TellEarlyEnd(program_module, end);
}
