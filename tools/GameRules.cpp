#include "GameRules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <regex>

#include <nlohmann/json.hpp>

#include "CommandLineProgram.h"
#include "platform/linux/text/Utf8.h"

namespace {

// `word` matched whatever the case of its letters: "con" as [cC][oO][nN].
std::string AnyCase(const std::string& word) {
  std::string pattern;
  for (char c : word) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      pattern += std::string("[") + static_cast<char>(std::tolower(c)) +
                 static_cast<char>(std::toupper(c)) + "]";
    } else {
      pattern += c;
    }
  }
  return pattern;
}

// Names Windows keeps for devices, as a whole name or before a dot.
const char kDevices[] = "(?:con|prn|aux|nul|com[0-9]|lpt[0-9]|conin\\$|conout\\$)";

std::string NoDeviceName() { return "(?!" + AnyCase(kDevices) + "(?:\\.|$))"; }

// A version's number: 0 to 65535, without leading zeros.
const char kNumber[] =
    "(0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])";

const char kSpdxIds[] =
    "0BSD AGPL-3.0-only AGPL-3.0-or-later Apache-2.0 Artistic-2.0 BSD-2-Clause BSD-3-Clause "
    "BSL-1.0 CC-BY-4.0 CC-BY-SA-4.0 CC-BY-NC-4.0 CC-BY-NC-SA-4.0 CC-BY-NC-ND-4.0 CC0-1.0 "
    "EPL-2.0 GPL-2.0-only GPL-2.0-or-later GPL-3.0-only GPL-3.0-or-later ISC "
    "LGPL-2.1-only LGPL-2.1-or-later LGPL-3.0-only LGPL-3.0-or-later MIT MIT-0 MPL-2.0 "
    "OFL-1.1 Unlicense WTFPL Zlib";

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

GameRule Text(const char* key, TextKind kind, size_t least, size_t most, const char* description) {
  GameRule rule;
  rule.key = key;
  rule.text = kind;
  rule.min_length = least;
  rule.max_length = most;
  rule.description = description;
  return rule;
}

GameRule Of(const char* key, ValueType type, const char* description) {
  GameRule rule;
  rule.key = key;
  rule.type = type;
  rule.description = description;
  return rule;
}

std::vector<GameRule> MakeRules() {
  std::vector<GameRule> rules;
  auto add = [&](GameRule rule, std::vector<std::string> also = {}) {
    rule.also = std::move(also);
    rules.push_back(std::move(rule));
  };
  GameRule rule;

  add(Text("$schema", TextKind::kPath, 0, 0, "The schema that editors check this file with."));

  rule = Text("name", TextKind::kLine, 1, 64,
              "The game's name as players read it: the error box's title, the installer, the "
              "menu entries, AppStream, the \"Apps\" entry; a safe form of it names the Windows "
              "install folder and the support log's folder.");
  rule.required = true;
  add(rule, {"title", "gamename", "displayname"});

  rule = Text("id", TextKind::kLine, 1, 128,
              "A reverse-DNS name of at least three parts: the desktop entry's, AppStream's and "
              "the icons' names, and the Windows uninstall key.");
  rule.required = true;
  rule.pattern = "^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*){2,}$";
  rule.rule =
      "must be a reverse-DNS name of at least three parts, each of letters, digits and _ and "
      "not beginning with a digit (com.studio.Game), at most 128 characters";
  add(rule, {"appid", "identifier", "applicationid"});

  rule = Text("package", TextKind::kLine, 2, 64,
              "The packages' name: every package's file name, the .deb's name, the Linux install "
              "folder (/usr/lib/games/<package>).");
  rule.required = true;
  rule.pattern = "^" + NoDeviceName() + "[a-z0-9][a-z0-9+.-]+$";
  rule.rule =
      "must follow Debian's rule for package names (lower-case letters, digits, + . -, at least "
      "two, beginning with a letter or digit), at most 64, and not be a Windows device name "
      "(con, nul, com1, ...)";
  add(rule, {"packagename", "debname", "slug"});

  rule = Text("launcher", TextKind::kLine, 1, 64,
              "The launcher's file name on both systems, without .exe (Windows adds it).");
  rule.required = true;
  rule.pattern = "^" + NoDeviceName() + "(?!" + AnyCase("(?:uninstall|install\\.sh|desktop)") +
                 "$)(?!.*" + AnyCase("\\.exe") + "$)(?!.*\\.$)[A-Za-z0-9_][A-Za-z0-9_.+-]*$";
  rule.rule =
      "must be a file name of letters, digits and _ . + - (the Windows launcher gets .exe "
      "added; leave it out), not ending with a dot, not a Windows device name (CON, NUL, ...) "
      "and not the name of a file the packages bring (Uninstall, install.sh, desktop)";
  add(rule, {"executable", "exe", "launchername", "filename"});

  rule = Text("version", TextKind::kLine, 5, 64,
              "The game's version: major.minor.patch, optionally with a pre-release (-beta.2, "
              "which the .deb writes ~beta.2).");
  rule.required = true;
  rule.pattern = std::string("^") + kNumber + "\\." + kNumber + "\\." + kNumber +
                 "(-[0-9A-Za-z]+(\\.[0-9A-Za-z]+)*)?$";
  rule.rule =
      "must be major.minor.patch, numbers without leading zeros and each at most 65535, with "
      "an optional pre-release such as -beta.2, at most 64 characters";
  add(rule, {"ver", "gameversion"});

  rule = Of("build", ValueType::kInteger,
            "A fourth number of the version (1.2.0 with build 7 is 1.2.0.7).");
  rule.maximum = 65535;
  rule.rule = "must be a whole number from 0 to 65535";
  add(rule, {"buildnumber", "revision"});

  rule = Text("released", TextKind::kLine, 10, 10,
              "The release's date, YYYY-MM-DD: the .deb's changelog, AppStream's release and the "
              "signatures' time, unless SOURCE_DATE_EPOCH gives another.");
  rule.pattern = "^[0-9]{4}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])$";
  rule.rule = "must be a date as YYYY-MM-DD (2026-12-01)";
  add(rule, {"date", "releasedate", "release"});

  add(Text("publisher", TextKind::kLine, 1, 128,
           "The studio: CompanyName, the installer's and \"Apps\" entry's publisher, AppStream's "
           "developer. Default: the name."),
      {"developer", "author", "studio", "company", "vendor"});

  rule = Text("maintainer", TextKind::kLine, 1, 128,
              "Name <email>: the .deb's Maintainer. Required for the .deb.");
  rule.pattern = "^[^<>@]*[^<>@ ] <[^<> @]+@[^<> @]+>$";
  rule.rule = "must be \"Name <email>\"";
  add(rule, {"contact", "email"});

  const char url[] = "^https://[^ \"<>\\\\`{}|^]+$";
  rule = Text("homepage", TextKind::kLine, 1, 512, "The game's page.");
  rule.pattern = url;
  rule.rule = "must be an https:// address without blanks";
  add(rule, {"url", "website", "web", "site", "homepageurl"});
  rule = Text("support", TextKind::kLine, 1, 512, "Where players get help.");
  rule.pattern = url;
  rule.rule = "must be an https:// address without blanks";
  add(rule, {"help", "supporturl", "bugs", "issues"});

  add(Text("summary", TextKind::kLine, 1, 80,
           "One line: the .deb's description, AppStream's summary, the menu entry's comment."),
      {"tagline", "comment", "shortdescription"});
  add(Text("description", TextKind::kParagraphs, 1, 4000,
           "Free text, paragraphs between blank lines: the .deb's and AppStream's description."),
      {"longdescription", "about"});

  rule = Text("license", TextKind::kLine, 1, 128,
              "An SPDX licence id, or LicenseRef-<name>; LicenseRef-proprietary by default.");
  rule.words = Words(kSpdxIds);
  rule.pattern = "^LicenseRef-[A-Za-z0-9.-]+$";
  rule.rule = "is not an SPDX licence id that the packages know, nor LicenseRef-<name>";
  add(rule, {"licence", "spdx"});
  add(Text("licenseFile", TextKind::kPath, 1, 0,
           "The licence's text: the .deb's copyright file, a page of the installer."),
      {"licencefile", "licensetext", "eula"});
  add(Text("copyright", TextKind::kLine, 1, 128,
           "Such as \"2026 Starfall Studio\". Default: the release's year and the publisher."));
  add(Text("icon", TextKind::kPath, 1, 0,
           "One square PNG of at least 256 pixels; the Windows icon and the menu's icons are "
           "made from it. Default: the launcher's own."),
      {"logo", "image", "png"});

  rule = Of("command", ValueType::kObject,
            "The command line that starts the game, relative to the game's folder, for each "
            "system it ships on (at most 254 bytes; a quoted program may hold blanks).");
  rule.required = true;
  rule.min_members = 1;
  rule.rule = "must give the command for \"windows\", \"linux\" or both";
  add(rule, {"commands", "cmd", "program", "start", "commandline"});
  for (const char* key : {"command.windows", "command.linux"}) {
    rule = Text(key, TextKind::kCommand, 1, 254, "The command line as the launcher reads it.");
    rule.max_bytes = 254;
    add(rule, {std::string(key) == "command.windows" ? "win" : "lin"});
  }

  add(Of("folders", ValueType::kObject,
         "The game's files for each system, packed beside the launcher."),
      {"folder", "files", "dirs", "directories"});
  add(Text("folders.windows", TextKind::kPath, 1, 0, "The Windows game's files."), {"win"});
  add(Text("folders.linux", TextKind::kPath, 1, 0, "The Linux game's files."), {"lin"});

  rule = Of("categories", ValueType::kArray, "Menu categories; must include Game.");
  rule.contains = "Game";
  rule.rule = "must include \"Game\"";
  add(rule, {"category", "genre", "genres"});
  rule = Text("categories[]", TextKind::kLine, 1, 64, "A menu category.");
  rule.pattern = "^[A-Za-z][A-Za-z0-9-]*$";
  rule.rule = "a menu category is a word such as Game or StrategyGame";
  add(rule);

  rule = Text("installFolder", TextKind::kLine, 1, 64,
              "The installer's folder under Program Files. Default: the name, without the "
              "characters Windows does not allow in a folder's name.");
  rule.pattern = "^" + NoDeviceName() + "[^<>:\"/\\\\|?*]*[^<>:\"/\\\\|?*.]$";
  rule.rule =
      "is not a folder name that Windows allows (none of < > : \" / \\ | ? *, no blank or dot "
      "at its end, not a device name such as CON or NUL)";
  add(rule, {"installdir", "installdirectory", "folder"});

  rule = Of("signing", ValueType::kObject,
            "Signs the Windows launcher, installer and uninstaller. Never the secret itself: "
            "where it is.");
  rule.one_of = {"passwordFile", "passwordVariable"};
  rule.rule =
      "is half given: \"pkcs12\" needs \"passwordFile\" (a file holding the key's password) or "
      "\"passwordVariable\" (the name of an environment variable holding it), not both";
  add(rule, {"sign", "certificate"});
  rule = Text("signing.pkcs12", TextKind::kPath, 1, 0,
              "The PKCS#12 file with the certificate and key.");
  rule.required = true;
  add(rule, {"certificate", "p12", "pfx"});
  add(Text("signing.passwordFile", TextKind::kPath, 1, 0, "A file holding the key's password."),
      {"password"});
  rule = Text("signing.passwordVariable", TextKind::kLine, 1, 128,
              "The name of an environment variable holding the key's password.");
  rule.pattern = "^[A-Za-z_][A-Za-z0-9_]*$";
  rule.rule = "must be the name of an environment variable";
  add(rule, {"passwordenv", "env"});
  add(Of("signing.required", ValueType::kBoolean, "Fail rather than ship unsigned packages."));
  return rules;
}

// Characters a text must not hold: they break lines, fields and files, or
// turn the text around. A tab separates a command's parts; a description's
// lines and tabs are its own.
bool IsForbidden(uint32_t code_point, TextKind kind) {
  if (code_point == '\t') return kind != TextKind::kCommand && kind != TextKind::kParagraphs;
  if (code_point == '\n') return kind != TextKind::kParagraphs;
  if (code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F)) return true;
  if (kind == TextKind::kPath) return false;
  if (code_point == 0x2028 || code_point == 0x2029) return true;                // line, paragraph
  if (code_point >= 0x202A && code_point <= 0x202E) return true;                // embeddings
  if (code_point >= 0x2066 && code_point <= 0x2069) return true;                // isolates
  return code_point == 0x200E || code_point == 0x200F || code_point == 0x061C;  // marks
}

// The same characters as a class of a schema's pattern, without `[]`.
std::string ForbiddenClass(TextKind kind) {
  std::string c0 = "\\u0000-\\u0008\\u000b-\\u001f";
  if (kind != TextKind::kParagraphs) c0 += "\\u000a";
  if (kind != TextKind::kParagraphs && kind != TextKind::kCommand) c0 += "\\u0009";
  std::string forbidden = c0 + "\\u007f-\\u009f";
  if (kind != TextKind::kPath) forbidden += "\\u061c\\u200e\\u200f\\u2028-\\u202e\\u2066-\\u2069";
  return forbidden;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

const std::vector<GameRule>& GameRules() {
  static const std::vector<GameRule> rules = MakeRules();
  return rules;
}

const GameRule* FindRule(const std::string& key) {
  for (const GameRule& rule : GameRules())
    if (rule.key == key) return &rule;
  return nullptr;
}

std::vector<std::string> MembersOf(const std::string& object) {
  std::string prefix = object.empty() ? "" : object + ".";
  std::vector<std::string> members;
  for (const GameRule& rule : GameRules()) {
    if (rule.key.compare(0, prefix.size(), prefix) != 0) continue;
    std::string rest = rule.key.substr(prefix.size());
    if (rest.find('.') == std::string::npos && rest.find('[') == std::string::npos)
      members.push_back(rest);
  }
  return members;
}

std::string NearestName(const std::string& word, const std::vector<std::string>& names) {
  auto lower = [](unsigned char c) { return std::tolower(c); };
  // The edits (insert, delete, replace, case aside) that turn one into the other.
  auto distance = [&](const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
      size_t diagonal = row[0];
      row[0] = i;
      for (size_t j = 1; j <= b.size(); ++j) {
        size_t above = row[j];
        bool same = lower(a[i - 1]) == lower(b[j - 1]);
        row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
        diagonal = above;
      }
    }
    return row[b.size()];
  };
  // Close enough: a third of the word may be wrong, at least two letters
  // (two swapped, as in "MTI").
  size_t best = std::max<size_t>(2, word.size() / 3) + 1;
  std::string found;
  for (const std::string& name : names) {
    size_t d = distance(word, name);
    if (d < best) {
      best = d;
      found = name;
    }
  }
  return found;
}

std::string NearestKey(const std::string& object, const std::string& word) {
  std::string folded;
  for (char c : word)
    if (c != '_' && c != '-')
      folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::vector<std::string> members = MembersOf(object);
  std::string prefix = object.empty() ? "" : object + ".";
  for (const std::string& member : members) {
    const GameRule* rule = FindRule(prefix + member);
    for (const std::string& also : rule->also)
      if (also == folded) return member;
  }
  return NearestName(word, members);
}

std::string TextFault(const GameRule& rule, const std::string& text) {
  size_t count = 0;
  for (std::string_view character : Utf8Characters(text)) {
    if (IsIllFormed(character))
      return "is not valid UTF-8 (a bad byte after " + std::to_string(count) + " characters)";
    uint32_t code_point = Utf8CodePoint(character);
    if (IsForbidden(code_point, rule.text)) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code_point));
      return std::string("holds the control character ") + hex + " after " + std::to_string(count) +
             " characters";
    }
    ++count;
  }
  if ((rule.text == TextKind::kLine || rule.text == TextKind::kCommand) && !text.empty() &&
      (IsBlank(text.front()) || IsBlank(text.back())))
    return "must not begin or end with a blank";
  if (count < rule.min_length || (rule.max_length > 0 && count > rule.max_length)) {
    std::string bounds = rule.max_length > 0 ? std::to_string(rule.min_length) + " to " +
                                                   std::to_string(rule.max_length)
                                             : "at least " + std::to_string(rule.min_length);
    return "must be " + bounds + " characters long; it is " + std::to_string(count);
  }
  if (rule.max_bytes > 0 && text.size() > rule.max_bytes)
    return "the launcher reads at most " + std::to_string(rule.max_bytes) + " bytes; this is " +
           std::to_string(text.size());
  if (rule.text == TextKind::kCommand) {
    std::string program(CommandLineProgram(text));
    if (program.empty()) return "names no program";
    if (IsBlank(program.front()) || IsBlank(program.back()))
      return "names the program " + Quoted(program) +
             ", which begins or ends with a blank: no system starts such a file";
  }
  if (std::find(rule.words.begin(), rule.words.end(), text) != rule.words.end()) return "";
  if (!rule.pattern.empty() && !std::regex_search(text, std::regex(rule.pattern))) {
    std::string hint;
    if (!rule.words.empty()) {
      std::string nearest = NearestName(text, rule.words);
      if (!nearest.empty()) hint = " Did you mean " + Quoted(nearest) + "?";
    }
    return rule.rule + "; it is " + Quoted(text) + "." + hint;
  }
  return "";
}

namespace {

nlohmann::ordered_json RuleSchema(const GameRule& rule) {
  nlohmann::ordered_json schema;
  if (!rule.description.empty()) schema["description"] = rule.description;
  switch (rule.type) {
    case ValueType::kInteger:
      schema["type"] = "integer";
      schema["minimum"] = rule.minimum;
      schema["maximum"] = rule.maximum;
      return schema;
    case ValueType::kBoolean:
      schema["type"] = "boolean";
      return schema;
    case ValueType::kObject: {
      schema["type"] = "object";
      schema["additionalProperties"] = false;
      nlohmann::ordered_json required = nlohmann::ordered_json::array();
      nlohmann::ordered_json properties = nlohmann::ordered_json::object();
      std::string prefix = rule.key.empty() ? "" : rule.key + ".";
      for (const std::string& member : MembersOf(rule.key)) {
        const GameRule* inner = FindRule(prefix + member);
        properties[member] = RuleSchema(*inner);
        if (inner->required) required.push_back(member);
      }
      if (!required.empty()) schema["required"] = required;
      if (rule.min_members > 0) schema["minProperties"] = rule.min_members;
      if (!rule.one_of.empty()) {
        for (const std::string& member : rule.one_of)
          schema["oneOf"].push_back({{"required", {member}}});
      }
      schema["properties"] = properties;
      return schema;
    }
    case ValueType::kArray:
      schema["type"] = "array";
      if (!rule.contains.empty()) schema["contains"] = {{"const", rule.contains}};
      schema["items"] = RuleSchema(*FindRule(rule.key + "[]"));
      return schema;
    case ValueType::kString:
      break;
  }
  schema["type"] = "string";
  if (rule.min_length > 0) schema["minLength"] = rule.min_length;
  if (rule.max_length > 0) schema["maxLength"] = rule.max_length;
  // The characters of the text kind, and for a line or a command no blank at
  // either end (a command's tabs count as blanks).
  std::string forbidden = ForbiddenClass(rule.text);
  // The end of the text as every reader takes it: some (Python's, Java's)
  // match `$` before a final line break too, which would let one through.
  const std::string end = "(?![\\s\\S])";
  std::vector<std::string> patterns;
  if (rule.text == TextKind::kLine || rule.text == TextKind::kCommand) {
    std::string ends = "[^" + forbidden + " \\t]";
    patterns.push_back("^" + ends + "([^" + forbidden + "]*" + ends + ")?" + end);
  } else {
    patterns.push_back("^[^" + forbidden + "]*" + end);
  }
  if (rule.text == TextKind::kCommand) {
    // A program: after blanks, a quoted one that is not empty and does not
    // begin or end with a blank, or an unquoted one.
    patterns.push_back("^(?![ \\t]*\"(\"|[ \\t]|[^\"]*[ \\t](\"|$)))");
  }
  if (!rule.pattern.empty() && rule.words.empty()) patterns.push_back(rule.pattern);
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  for (const std::string& pattern : patterns) all.push_back({{"pattern", pattern}});
  if (!rule.words.empty())
    all.push_back({{"anyOf", {{{"enum", rule.words}}, {{"pattern", rule.pattern}}}}});
  schema["allOf"] = all;
  return schema;
}

}  // namespace

std::string GameSchema() {
  nlohmann::ordered_json schema;
  schema["$schema"] = "https://json-schema.org/draft/2020-12/schema";
  schema["title"] = "A game shipped with the launcher";
  schema["description"] =
      "The one file that names a studio's game: every program and package of the launcher "
      "follows it. Paths are relative to this file. Made from the rules that the build checks "
      "(tools/GameRules.cpp); what a schema cannot know, the build checks besides: that files "
      "and folders exist, the icon's size, a command's length in bytes, that a date exists.";
  GameRule top;
  top.type = ValueType::kObject;
  nlohmann::ordered_json object = RuleSchema(top);
  for (auto& [key, value] : object.items()) schema[key] = value;
  return schema.dump(2) + "\n";
}
