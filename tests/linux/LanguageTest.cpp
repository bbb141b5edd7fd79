#include "platform/linux/text/Language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "StringIds.h"
#include "platform/linux/text/Translations.h"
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

// Every text of every language's header, by name: those that only the
// Windows program says too, which this program leaves out.
struct NamedText {
  std::string name;
  std::string text;
};
struct Header {
  const char* language;
  std::vector<NamedText> texts;
};
#define NAMED(L, name, id, programs) {#name, L##_##name},
const Header kHeaders[] = {
    {"en", {QUORVANE_TEXTS(NAMED, EN)}},       {"zh_CN", {QUORVANE_TEXTS(NAMED, ZH_CN)}},
    {"zh_TW", {QUORVANE_TEXTS(NAMED, ZH_TW)}}, {"ru", {QUORVANE_TEXTS(NAMED, RU)}},
    {"es", {QUORVANE_TEXTS(NAMED, ES)}},       {"pt_BR", {QUORVANE_TEXTS(NAMED, PT_BR)}},
    {"de", {QUORVANE_TEXTS(NAMED, DE)}},       {"ja", {QUORVANE_TEXTS(NAMED, JA)}},
    {"fr", {QUORVANE_TEXTS(NAMED, FR)}},       {"ko", {QUORVANE_TEXTS(NAMED, KO)}},
    {"pl", {QUORVANE_TEXTS(NAMED, PL)}},       {"tr", {QUORVANE_TEXTS(NAMED, TR)}},
};
#undef NAMED

// Each text's id, and whether this program says it.
struct OwnText {
  uint32_t id;
  bool said;
};
#define OWN(L, name, id, programs) {id, QUORVANE_ON_LINUX_##programs(true ||) false},
const OwnText kOwnTexts[] = {QUORVANE_TEXTS(OWN, )};
#undef OWN

// The environment that a case gives PlayerLanguage.
std::map<std::string, std::string> environment;

const char* Read(const char* name) {
  auto entry = environment.find(name);
  return entry == environment.end() ? nullptr : entry->second.c_str();
}

TEST(LanguageTest, TheEnvironmentChoosesTheLanguageAsGettextDoes) {
  struct Case {
    std::map<std::string, std::string> environment;
    const char* language;
  } cases[] = {
      {{}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_AT.UTF-8@euro"}}, "de"},
      // LC_ALL, then LC_MESSAGES, then LANG; an empty one counts as unset.
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
      {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "ru"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "pl_PL.UTF-8"}}, "pl"},
      // LANGUAGE comes first, its first spoken name wins...
      {{{"LANGUAGE", "it:ja:de"}, {"LANG", "de_DE.UTF-8"}}, "ja"},
      {{{"LANGUAGE", "it:nl"}, {"LANG", "es_ES.UTF-8"}}, "es"},
      // ...but not under C or POSIX, which mean English.
      {{{"LANGUAGE", "de"}, {"LANG", "C"}}, "en"},
      {{{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      {{{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}}, "en"},
      {{{"LANGUAGE", "de"}}, "en"},
      // Chinese by its region, Portuguese as spoken in Brazil.
      {{{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
      {{{"LANG", "zh_SG.UTF-8"}}, "zh_CN"},
      {{{"LANG", "zh_TW.UTF-8"}}, "zh_TW"},
      {{{"LANG", "zh_HK.UTF-8"}}, "zh_TW"},
      {{{"LANGUAGE", "zh"}, {"LANG", "en_US.UTF-8"}}, "zh_CN"},
      {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
      {{{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
      {{{"LANG", "ko_KR.UTF-8"}}, "ko"},
      {{{"LANG", "tr_TR.UTF-8"}}, "tr"},
      // A language the launcher does not speak.
      {{{"LANG", "it_IT.UTF-8"}}, "en"},
      {{{"LANG", "en_GB.UTF-8"}}, "en"},
      // Steam runs games under LC_ALL=C and keeps the player's own in
      // HOST_LC_ALL, empty for a player without one.
      {{{"LC_ALL", "C"}, {"HOST_LC_ALL", "ja_JP.UTF-8"}}, "ja"},
      {{{"LC_ALL", "C"}, {"HOST_LC_ALL", ""}, {"LANG", "ru_RU.UTF-8"}}, "ru"},
      {{{"LC_ALL", "C"}, {"HOST_LC_ALL", "C"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
      {{{"LC_ALL", "C"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
  };
  for (const Case& c : cases) {
    environment = c.environment;
    std::string described;
    for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
    EXPECT_EQ(PlayerLanguage(Read), c.language) << described;
  }
}

TEST(LanguageTest, EveryLanguageHasEveryTextOfThisProgramAndEnglishIsTheFallback) {
  EXPECT_STREQ(kTranslations[0].language, "en");
  EXPECT_EQ(&TranslationOf("it"), &kTranslations[0]);
  EXPECT_EQ(kTranslationCount, sizeof kHeaders / sizeof kHeaders[0]);
  for (size_t i = 0; i < kTranslationCount; ++i) {
    EXPECT_EQ(&TranslationOf(kTranslations[i].language), &kTranslations[i]);
    EXPECT_STREQ(kTranslations[i].language, kHeaders[i].language);
    // Its own texts, as its header has them; none that only Windows says.
    size_t next = 0;
    for (const OwnText& own : kOwnTexts) {
      const NamedText& header = kHeaders[i].texts[next++];
      const char* text = SentenceText(kTranslations[i], own.id);
      if (!own.said) {
        EXPECT_EQ(text, nullptr) << kTranslations[i].language << " " << header.name;
        continue;
      }
      ASSERT_NE(text, nullptr) << kTranslations[i].language << " " << header.name;
      EXPECT_EQ(text, header.text) << kTranslations[i].language << " " << header.name;
      EXPECT_NE(header.text, "") << kTranslations[i].language << " " << header.name;
    }
  }
  EXPECT_EQ(SentenceText(English(), IDS_ERROR_TITLE), nullptr);
  EXPECT_EQ(SentenceText(English(), IDS_LOG_SENTENCES), nullptr);
}

// What a native reader would stumble on, in every language: a second colon
// in a sentence that STOPPED_AT_START has begun with one; a Korean particle
// left for the reader to choose; a Chinese pronoun that could be the game's
// file, where the loader is meant; stray blanks around a machine without a
// name in Chinese and Japanese, which set off only Latin names with blanks.
TEST(LanguageTest, EverySentenceReadsAsANativeReaderExpects) {
  const struct {
    const char* language;
    const char* fragment;
  } kStumbles[] = {
      {"ko", "\xec\x9d\x80(\xeb\x8a\x94)"},                           // 은(는)
      {"ko", "\xec\x9d\x84(\xeb\xa5\xbc)"},                           // 을(를)
      {"ko", "\xec\x9d\xb4(\xea\xb0\x80)"},                           // 이(가)
      {"zh_CN", "\xe4\xbd\x86\xe5\xae\x83"},                          // 但它
      {"zh_TW", "\xe4\xbd\x86\xe5\xae\x83"},                          // 但它
      {"zh_CN", "\xe8\xbf\x90\xe8\xa1\x8c\xe6\x9d\x83\xe9\x99\x90"},  // 运行权限
  };
  for (const Header& header : kHeaders) {
    for (const NamedText& named : header.texts) {
      // The reasons follow STOPPED_AT_START, which ends with a colon.
      if (named.name.rfind("REASON_", 0) == 0) {
        EXPECT_EQ(named.text.find(':'), std::string::npos) << header.language << " " << named.text;
        EXPECT_EQ(named.text.find("\xef\xbc\x9a"), std::string::npos)
            << header.language << " " << named.text;
      }
      for (const auto& stumble : kStumbles) {
        if (std::string(stumble.language) != header.language) continue;
        EXPECT_EQ(named.text.find(stumble.fragment), std::string::npos)
            << header.language << " " << named.name;
      }
    }
  }
  for (const char* language : {"zh_CN", "zh_TW", "ja"}) {
    const Translation& words = TranslationOf(language);
    std::string unknown = Words(words, IDS_UNKNOWN_MACHINE, {"999"});
    std::string text = Words(words, IDS_OTHER_MACHINE, {"X", unknown, "64-bit x86"}) +
                       Words(words, IDS_CANNOT_LOAD, {"X", unknown});
    // A blank between two characters beyond ASCII is one between two
    // letters or punctuation marks of these scripts.
    for (size_t at = 1; at + 1 < text.size(); ++at) {
      bool between_scripts = (text[at - 1] & 0x80) != 0 && (text[at + 1] & 0x80) != 0;
      EXPECT_FALSE(text[at] == ' ' && between_scripts) << language << " " << text;
    }
  }
}

}  // namespace
