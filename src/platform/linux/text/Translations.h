#pragma once

// The launcher's own texts in every language that it speaks, compiled in
// from res/translations/ as the Windows string tables are: those that
// StringIds.h lists for Linux, by their string ids.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// One language's texts.
struct Translation {
  const char* language;  // as a locale names it: "de", "pt_BR", "zh_CN"
  // Every text that this program says, each ended by a NUL, in the order of
  // StringIds.h's list: one block of constant bytes, which a program that
  // starts its game never touches.
  const char* texts;
};

// Every language; English, the fallback, first.
extern const Translation kTranslations[];
extern const size_t kTranslationCount;

// The translation of `language` (one of kTranslations' names), or English.
const Translation& TranslationOf(std::string_view language);

// English, the log's language.
const Translation& English();

// The text with string id `id` (an IDS_ of StringIds.h) in `translation`, or
// nullptr for an id of no text that this program says.
const char* SentenceText(const Translation& translation, uint32_t id);

// Text `id` of `translation` with its inserts filled as WithInserts
// (TextInserts.h) fills them; "" for an id of no text of this program's.
std::string Words(const Translation& translation, uint32_t id,
                  std::initializer_list<std::string> inserts = {});
