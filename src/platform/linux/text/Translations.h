#pragma once

// The launcher's own sentences in every language that it speaks, compiled
// in from res/translations/ as the Windows string tables are.

#include <cstddef>
#include <cstdint>
#include <string_view>

// One language's sentences.
struct Translation {
  const char* language;  // as a locale names it: "de", "pt_BR", "zh_CN"
  const char* texts[3];  // IDS_START_FAILURE and the ids after it, in order
};

// Every language; English, the fallback, first.
extern const Translation kTranslations[];
extern const size_t kTranslationCount;

// The translation of `language` (one of kTranslations' names), or English.
const Translation& TranslationOf(std::string_view language);

// The sentence `id` of `translation`, or nullptr for an id that is no
// sentence's.
const char* SentenceText(const Translation& translation, uint32_t id);
