#include "platform/linux/text/Translations.h"

#include <cstring>

#include "StringIds.h"
#include "TextInserts.h"
#include "translations/de.h"
#include "translations/en.h"
#include "translations/es.h"
#include "translations/fr.h"
#include "translations/ja.h"
#include "translations/ko.h"
#include "translations/pl.h"
#include "translations/pt_BR.h"
#include "translations/ru.h"
#include "translations/tr.h"
#include "translations/zh_CN.h"
#include "translations/zh_TW.h"

namespace {

// The ids of this program's texts, in the order of every language's block.
#define LINUX_ID(L, name, id, programs) QUORVANE_ON_LINUX_##programs(id, )
constexpr uint16_t kIds[] = {QUORVANE_TEXTS(LINUX_ID, )};
#undef LINUX_ID

// Every id once, and below the log's copies: a case given twice does not
// compile, and names its id.
#define CASE_OF(L, name, id, programs)                                                     \
  case id:                                                                                 \
    static_assert(id > IDS_ERROR_TITLE && id < IDS_LOG_SENTENCES,                          \
                  #name "'s id must lie between the studio's texts and the log's copies"); \
    return true;
constexpr bool IsTextId(uint32_t id) {
  switch (id) { QUORVANE_TEXTS(CASE_OF, ) }
  return false;
}
#undef CASE_OF
static_assert(IsTextId(IDS_START_FAILURE));

// Every language has every text, those that only Windows says too: a text
// that a language lacks does not compile, and names its macro.
#define EVERY_TEXT(L, name, id, programs) sizeof L##_##name +
#define HAS_EVERY_TEXT(L) static_assert((QUORVANE_TEXTS(EVERY_TEXT, L) 0) > 0)
HAS_EVERY_TEXT(EN);
HAS_EVERY_TEXT(ZH_CN);
HAS_EVERY_TEXT(ZH_TW);
HAS_EVERY_TEXT(RU);
HAS_EVERY_TEXT(ES);
HAS_EVERY_TEXT(PT_BR);
HAS_EVERY_TEXT(DE);
HAS_EVERY_TEXT(JA);
HAS_EVERY_TEXT(FR);
HAS_EVERY_TEXT(KO);
HAS_EVERY_TEXT(PL);
HAS_EVERY_TEXT(TR);
#undef HAS_EVERY_TEXT
#undef EVERY_TEXT

}  // namespace

// One language's entry: its texts in one block, each ended by a NUL.
#define LINUX_TEXT(L, name, id, programs) QUORVANE_ON_LINUX_##programs(L##_##name "\0")
#define TRANSLATION(language, L) \
  { language, QUORVANE_TEXTS(LINUX_TEXT, L) }
const Translation kTranslations[] = {
    TRANSLATION("en", EN), TRANSLATION("zh_CN", ZH_CN), TRANSLATION("zh_TW", ZH_TW),
    TRANSLATION("ru", RU), TRANSLATION("es", ES),       TRANSLATION("pt_BR", PT_BR),
    TRANSLATION("de", DE), TRANSLATION("ja", JA),       TRANSLATION("fr", FR),
    TRANSLATION("ko", KO), TRANSLATION("pl", PL),       TRANSLATION("tr", TR),
};
#undef TRANSLATION
#undef LINUX_TEXT
const size_t kTranslationCount = sizeof kTranslations / sizeof kTranslations[0];

const Translation& TranslationOf(std::string_view language) {
  for (const Translation& translation : kTranslations)
    if (language == translation.language) return translation;
  return kTranslations[0];
}

const Translation& English() { return kTranslations[0]; }

const char* SentenceText(const Translation& translation, uint32_t id) {
  const char* words = translation.texts;
  for (uint16_t own : kIds) {
    if (own == id) return words;
    words += strlen(words) + 1;
  }
  return nullptr;
}

std::string Words(const Translation& translation, uint32_t id,
                  std::initializer_list<std::string> inserts) {
  const char* text = SentenceText(translation, id);
  if (text == nullptr) return "";
  return WithInserts(text, inserts.begin(), inserts.size());
}
