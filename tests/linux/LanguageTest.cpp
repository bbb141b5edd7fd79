#include "platform/linux/text/Language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/linux/text/Translations.h"

namespace {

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

TEST(LanguageTest, EveryLanguageHasEverySentenceAndEnglishIsTheFallback) {
  EXPECT_STREQ(kTranslations[0].language, "en");
  EXPECT_EQ(&TranslationOf("it"), &kTranslations[0]);
  EXPECT_GE(kTranslationCount, 10u);
  for (size_t i = 0; i < kTranslationCount; ++i) {
    EXPECT_EQ(&TranslationOf(kTranslations[i].language), &kTranslations[i]);
    for (int text = 0; text < static_cast<int>(Text::kCount); ++text)
      EXPECT_STRNE(TextOf(kTranslations[i], static_cast<Text>(text)), "")
          << kTranslations[i].language << " " << text;
  }
}

// What a native reader would stumble on, in every language: a second colon
// in a sentence that STOPPED_AT_START has begun with one; a Korean particle
// left for the reader to choose; a Chinese pronoun that could be the game's
// file, where the loader is meant; stray blanks around a machine without a
// name in Chinese and Japanese, which set off only Latin names with blanks.
TEST(LanguageTest, EverySentenceReadsAsANativeReaderExpects) {
  const Text kReasons[] = {
      Text::kReasonWindowsLineEndings,
      Text::kReasonLibraryMissing,
      Text::kReasonLibrariesMissing,
      Text::kReasonCommandOrLibraryMissing,
      Text::kReasonMayNotRun,
      Text::kReasonProcessor,
      Text::kReasonCrashed,
      Text::kReasonDllNotFound,
      Text::kReasonDllWrongMachine,
      Text::kReasonBadImage,
      Text::kReasonDllTooOld,
      Text::kReasonEntryPoint,
      Text::kReasonVersionMissing,
  };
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
  for (size_t i = 0; i < kTranslationCount; ++i) {
    const Translation& words = kTranslations[i];
    for (Text reason : kReasons) {
      std::string text = TextOf(words, reason);
      EXPECT_EQ(text.find(':'), std::string::npos) << words.language << " " << text;
      EXPECT_EQ(text.find("\xef\xbc\x9a"), std::string::npos) << words.language << " " << text;
    }
    for (const auto& stumble : kStumbles) {
      if (std::string(stumble.language) != words.language) continue;
      for (int text = 0; text < static_cast<int>(Text::kCount); ++text)
        EXPECT_EQ(std::string(TextOf(words, static_cast<Text>(text))).find(stumble.fragment),
                  std::string::npos)
            << words.language << " " << text;
    }
  }
  for (const char* language : {"zh_CN", "zh_TW", "ja"}) {
    const Translation& words = TranslationOf(language);
    std::string unknown = Words(words, Text::kUnknownMachine, {"999"});
    std::string text = Words(words, Text::kOtherMachine, {"X", unknown, "64-bit x86"}) +
                       Words(words, Text::kCannotLoad, {"X", unknown});
    // A blank between two characters beyond ASCII is one between two
    // letters or punctuation marks of these scripts.
    for (size_t at = 1; at + 1 < text.size(); ++at) {
      bool between_scripts = (text[at - 1] & 0x80) != 0 && (text[at + 1] & 0x80) != 0;
      EXPECT_FALSE(text[at] == ' ' && between_scripts) << language << " " << text;
    }
  }
}

}  // namespace
