// LoadStringA over the string table compiled into the program, and the
// launcher's own sentences in the player's language.

#include <cstring>

#include "StringIds.h"
#include "platform/linux/Module.h"
#include "platform/linux/PlayersTranslation.h"
#include "platform/linux/text/Translations.h"
#include "platform/linux/text/Utf8.h"

const Module* program_module = nullptr;

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  if (module == nullptr) return 0;
  std::string_view text;
  const StringEntry* end = module->entries + module->count;
  const StringEntry* entry = module->entries;
  while (entry != end && entry->id != id) ++entry;
  if (entry != end) {
    text = std::string_view(entry->text, entry->length);
  } else {
    // The launcher's own sentences are in every program: the box's in its
    // language, the log's in English. Only a failure reads them, so a start
    // that succeeds never works out the language.
    const char* sentence = id >= IDS_LOG_SENTENCES ? SentenceText(English(), id - IDS_LOG_SENTENCES)
                                                   : SentenceText(PlayersTranslation(), id);
    if (sentence == nullptr) return 0;
    text = sentence;
  }
  size_t room = static_cast<size_t>(size) - 1;  // one byte stays for the NUL
  size_t length = text.size();
  // A cut never splits a UTF-8 character: one that does not fit whole is
  // left out.
  if (length > room) {
    length = 0;
    while (length + Utf8StepLength(text.substr(length)) <= room)
      length += Utf8StepLength(text.substr(length));
  }
  memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}
