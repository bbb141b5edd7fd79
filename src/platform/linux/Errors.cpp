// GetLastError and FormatMessageA on Linux, and the table of errors behind
// them.

#include "platform/linux/Errors.h"

#include <cstring>
#include <string>

#include "JoinSentences.h"
#include "TextInserts.h"
#include "platform/linux/PlayersTranslation.h"
#include "platform/linux/Explanations.h"

namespace {

// The launcher has one thread, so one last error serves it.
DWORD last_error = ERROR_SUCCESS;

// The start that failed last.
struct FailedStart {
  DWORD code = ERROR_SUCCESS;
  std::string file;
  bool named = false;
};
FailedStart failed_start;

// The description of `code` in `words`, or nullptr for a code the table
// lacks.
const char* Description(DWORD code, const Translation& words) {
  for (const ErrorRow& row : kErrorTable)
    if (row.code == code) return SentenceText(words, row.description);
  return nullptr;
}

}  // namespace

DWORD Win32ErrorFromErrno(int error) {
  if (error == 0) return ERROR_SUCCESS;
  for (const ErrorRow& row : kErrorTable)
    if (row.error == error) return row.code;
  return APPLICATION_ERROR_MASK | static_cast<DWORD>(error);
}

void SetLastError(DWORD code) { last_error = code; }

void SetStartError(DWORD code, const std::string& file, bool named) {
  last_error = code;
  failed_start.code = code;
  failed_start.file = file;
  failed_start.named = named;
}

DWORD GetLastError() { return last_error; }

DWORD FormatMessageA(DWORD flags, LPCVOID, DWORD message_id, DWORD language_id, LPSTR buffer,
                     DWORD size, va_list* arguments) {
  const DWORD_PTR* inserts = (flags & FORMAT_MESSAGE_ARGUMENT_ARRAY) != 0
                                 ? reinterpret_cast<const DWORD_PTR*>(arguments)
                                 : nullptr;
  // Language 0 is the player's, which is the box's; of the languages that
  // can be named, the layer has United States English, as the log asks.
  if (language_id != 0 && language_id != MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)) return 0;
  const Translation& words = language_id == 0 ? PlayersTranslation() : English();
  const char* description = Description(message_id, words);
  std::string text;
  if (description != nullptr) {
    text = inserts != nullptr ? WithFormatMessageInserts(
                                    description, reinterpret_cast<const char* const*>(inserts))
                              : std::string(description);
    // For a failed start (its program is %1), what is wrong with the file it
    // tried, when it is there, says more than the code.
    if (inserts != nullptr && message_id == failed_start.code) {
      std::string explanation =
          ExplainStartFailure(message_id, failed_start.file, failed_start.named, words);
      text = JoinSentences(text, explanation);
    }
  } else if ((message_id & APPLICATION_ERROR_MASK) != 0) {
    // Windows has no number for these; support looks them up by name. The
    // system's words end as a sentence, as Windows' descriptions do, for
    // the languages whose first sentence ends with a full stop.
    int error = static_cast<int>(message_id & ~APPLICATION_ERROR_MASK);
    const char* name = strerrorname_np(error);
    text = std::string(strerror(error)) + ". (error " +
           (name != nullptr ? name : "errno " + std::to_string(error)) + ")";
  } else {
    return 0;
  }
  // Ends with a line break, as the system's descriptions do.
  text += "\r\n";
  if (buffer == nullptr || text.size() >= size) return 0;
  memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}
