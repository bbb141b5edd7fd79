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

}  // namespace
