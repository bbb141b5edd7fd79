/*
 * Picks the player's language from locale variables fetched through the caller's reader.
 * PlayerLanguage finds the messages locale, then tries each LANGUAGE entry and then the locale
 * itself. Spoken maps each name onto an alias target or a kTranslations name.
 */
#include "platform/linux/text/Language.h"

#include "platform/linux/text/Translations.h"

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

// The spoken language that a locale name ("de_AT.UTF-8@euro") stands for,
// or "" for none.
std::string_view Spoken(std::string_view name) {
  // Drops the codeset and modifier: "de_AT.UTF-8@euro" becomes "de_AT".
  std::string_view base = name.substr(0, name.find_first_of(".@"));
  struct Alias {
    std::string_view name, language;
  };
  static const Alias kAliases[] = {
      {"zh_SG", "zh_CN"}, {"zh_HK", "zh_TW"}, {"zh_MO", "zh_TW"}, {"zh", "zh_CN"}, {"pt", "pt_BR"},
  };
  // The whole base is tried first, then its part before '_'. Aliases are checked before
  // translations, so "zh_HK" gives "zh_TW", while "de_AT" fails whole and then matches "de".
  for (std::string_view candidate : {base, base.substr(0, base.find('_'))}) {
    for (const Alias& alias : kAliases)
      if (candidate == alias.name) return alias.language;
    for (size_t i = 0; i < kTranslationCount; ++i)
      if (candidate == kTranslations[i].language) return kTranslations[i].language;
  }
  return "";
}

}  // namespace

std::string_view PlayerLanguage(EnvironmentReader read) {
  // Under Steam, HOST_LC_ALL is there, empty when the player has no LC_ALL.
  const char* host = read("HOST_LC_ALL");
  // A HOST_LC_ALL that is set, even to "", replaces LC_ALL, so Steam's LC_ALL=C is never seen; an
  // empty one falls through to LC_MESSAGES.
  const char* locale = host != nullptr ? host : read("LC_ALL");
  if (!IsSet(locale)) locale = read("LC_MESSAGES");
  if (!IsSet(locale)) locale = read("LANG");
  if (!IsSet(locale)) return "en";
  std::string_view name = locale;
  if (name == "C" || name == "POSIX" || name.substr(0, 2) == "C.") return "en";
  const char* list = read("LANGUAGE");
  if (IsSet(list)) {
    std::string_view names = list;
    while (!names.empty()) {
      size_t end = names.find(':');
      std::string_view spoken = Spoken(names.substr(0, end));
      if (!spoken.empty()) return spoken;
      // An empty entry from "::" makes Spoken return "", so it is skipped.
      names = end == std::string_view::npos ? "" : names.substr(end + 1);
    }
  }
  std::string_view spoken = Spoken(name);
  return spoken.empty() ? "en" : spoken;
}
