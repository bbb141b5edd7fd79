#pragma once

// The player's language, chosen from the environment as gettext chooses it.

#include <string_view>

// Reads one variable of the environment: its value, or nullptr when unset.
using EnvironmentReader = const char* (*)(const char* name);

// The language, among those of kTranslations, that the environment asks
// for; "en" when it asks for none of them. The locale for messages is the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; under
// Steam, which runs games with LC_ALL=C, the player's own LC_ALL is
// HOST_LC_ALL, wherever that is set (empty for none). A locale of C or POSIX
// (or none) means English, and LANGUAGE is then ignored; otherwise the first
// of LANGUAGE's colon-separated names that is spoken wins, else the locale's
// own. A name is taken whole ("pt_BR"), then by its language alone ("de_AT"
// is "de"); zh_SG is Simplified Chinese, zh_HK and zh_MO Traditional; "pt" is
// Brazilian Portuguese and "zh" Simplified Chinese.
std::string_view PlayerLanguage(EnvironmentReader read);
