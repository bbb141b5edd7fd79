#include "platform/linux/text/Translations.h"

#include <cstring>

#include "StringIds.h"
#include "TextInserts.h"

// Each language's header defines the TEXT_ macros; Row.inc makes them an
// entry and forgets them for the next one.
const Translation kTranslations[] = {
#include "translations/en.h"
#include "translations/Row.inc"
#include "translations/zh_CN.h"
#include "translations/Row.inc"
#include "translations/zh_TW.h"
#include "translations/Row.inc"
#include "translations/ru.h"
#include "translations/Row.inc"
#include "translations/es.h"
#include "translations/Row.inc"
#include "translations/pt_BR.h"
#include "translations/Row.inc"
#include "translations/de.h"
#include "translations/Row.inc"
#include "translations/ja.h"
#include "translations/Row.inc"
#include "translations/fr.h"
#include "translations/Row.inc"
#include "translations/ko.h"
#include "translations/Row.inc"
#include "translations/pl.h"
#include "translations/Row.inc"
#include "translations/tr.h"
#include "translations/Row.inc"
};
const size_t kTranslationCount = sizeof kTranslations / sizeof kTranslations[0];

const Translation& TranslationOf(std::string_view language) {
  for (const Translation& translation : kTranslations)
    if (language == translation.language) return translation;
  return kTranslations[0];
}

const Translation& English() { return kTranslations[0]; }

const char* TextOf(const Translation& translation, Text text) {
  const char* words = translation.texts;
  for (int i = 0; i < static_cast<int>(text); ++i) words += strlen(words) + 1;
  return words;
}

const char* SentenceText(const Translation& translation, uint32_t id) {
  // The texts of the string ids from IDS_START_FAILURE, in their order. The
  // advice that follows a refusal of Windows is never shown here, but every
  // id has its text on both systems.
  static constexpr Text kSentences[] = {
      Text::kStartFailure,         Text::kStartFailureUnknownFolder,
      Text::kStartsItself,         Text::kStoppedAtStart,
      Text::kReasonLibraryMissing, Text::kReasonLibrariesMissing,
      Text::kReasonProcessor,      Text::kReasonCrashed,
      Text::kEndedEarly,           Text::kLibraryName,
      Text::kNameSeparator,        Text::kReasonDllNotFound,
      Text::kInstallRuntime,       Text::kReasonDllWrongMachine,
      Text::kReasonBadImage,       Text::kReasonDllTooOld,
      Text::kReasonEntryPoint,     Text::kMoreNames,
      Text::kLogDetails,           Text::kLastNameSeparator,
      Text::kAdviceElevation,      Text::kAdviceQuarantine,
      Text::kAdviceAppControl,     Text::kAdviceAdminPolicy,
      Text::kAdviceAccessDenied,   Text::kReasonWindowsLineEndings,
      Text::kReasonVersionMissing, Text::kReasonCommandOrLibraryMissing,
      Text::kReasonMayNotRun,
  };
  static_assert(
      sizeof kSentences / sizeof kSentences[0] == IDS_LAST_SENTENCE - IDS_START_FAILURE + 1,
      "every sentence id has its text");
  static_assert(IDS_LAST_SENTENCE < IDS_LOG_START_FAILURE,
                "the box's sentences end before the log's copies begin");
  if (id < IDS_START_FAILURE || id > IDS_LAST_SENTENCE) return nullptr;
  return TextOf(translation, kSentences[id - IDS_START_FAILURE]);
}

std::string Words(const Translation& translation, Text text,
                  std::initializer_list<std::string> inserts) {
  return WithInserts(TextOf(translation, text), inserts.begin(), inserts.size());
}
