#include "GameOutputs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "CommandLineProgram.h"
#include "Escape.h"
#include "SafeFolderName.h"

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, std::string>;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes `text` to `path` unless it holds that already: a file that did not
// change keeps its time, and nothing made from it is made again.
bool WriteIfChanged(const fs::path& path, const std::string& text, std::string* error) {
  std::error_code ignored;
  if (fs::exists(path, ignored) && ReadFile(path) == text) return true;
  fs::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    *error = "Could not write \"" + path.string() + "\".";
    return false;
  }
  return true;
}

// `text` with each @NAME@ of `values` replaced by its value, which is
// already written for the template's format. An @NAME@ that `values` lacks
// is a fault of the template's, said rather than left in a package.
bool Fill(const fs::path& template_path, const Values& values, std::string* out,
          std::string* error) {
  std::string text = ReadFile(template_path);
  out->clear();
  size_t at = 0;
  while (at < text.size()) {
    size_t open = text.find('@', at);
    size_t close = open == std::string::npos ? open : text.find('@', open + 1);
    if (close == std::string::npos) break;
    std::string name = text.substr(open + 1, close - open - 1);
    auto found = values.find(name);
    bool is_name =
        !name.empty() && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_") == std::string::npos;
    if (!is_name) {
      *out += text.substr(at, open + 1 - at);
      at = open + 1;
      continue;
    }
    if (found == values.end()) {
      *error = template_path.string() + " names @" + name + "@, which the tool does not fill in";
      return false;
    }
    *out += text.substr(at, open - at) + found->second;
    at = close + 1;
  }
  *out += text.substr(at);
  return true;
}

// Days since 1970-01-01 of a civil date, and back (Howard Hinnant's
// algorithms, by eras of 400 years starting on 1 March).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  long long era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = static_cast<unsigned>(y - era * 400);
  unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

struct Civil {
  long long year;
  unsigned month, day;
};

Civil CivilFromDays(long long z) {
  z += 719468;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  unsigned doe = static_cast<unsigned>(z - era * 146097);
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  unsigned d = doy - (153 * mp + 2) / 5 + 1;
  unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<long long>(yoe) + era * 400 + (m <= 2), m, d};
}

long long FloorDays(long long epoch) {
  return epoch >= 0 ? epoch / 86400 : (epoch - 86399) / 86400;
}

std::string Two(unsigned n) { return std::string(1, '0' + n / 10) + char('0' + n % 10); }

// "Mon, 14 Dec 2026 01:02:03 +0000", as a Debian changelog dates its entries.
std::string ChangelogDate(long long epoch) {
  static const char* kDays[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
  static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  long long days = FloorDays(epoch);
  long long seconds = epoch - days * 86400;
  Civil date = CivilFromDays(days);
  return std::string(kDays[((days % 7) + 7) % 7]) + ", " + Two(date.day) + " " +
         kMonths[date.month - 1] + " " + std::to_string(date.year) + " " +
         Two(static_cast<unsigned>(seconds / 3600)) + ":" +
         Two(static_cast<unsigned>(seconds / 60 % 60)) + ":" +
         Two(static_cast<unsigned>(seconds % 60)) + " +0000";
}

std::string Year(long long epoch) { return std::to_string(CivilFromDays(FloorDays(epoch)).year); }

// The values that the file may leave out, worked out.
std::string Copyright(const Game& game, const BuildDate& date) {
  return game.copyright.empty() ? Year(date.epoch) + " " + game.publisher : game.copyright;
}

std::string MenuSummary(const Game& game) {
  return game.summary.empty() ? "Start the game " + game.name : game.summary;
}

std::string DebSummary(const Game& game) {
  return game.summary.empty() ? "Launcher of the game " + game.name : game.summary;
}

std::string DebDescriptionBody(const Game& game) {
  if (!game.description.empty()) return game.description;
  return "Starts the game " + game.name +
         " from its folder and gets out of the way. When the game cannot start, it says why in "
         "one error box, shown by zenity, kdialog or xmessage, whichever the desktop has.";
}

const GameSystem& SystemOf(const Game& game, const std::string& system) {
  return system == "windows" ? game.windows : game.linux;
}

// The program a command names, with "/" between folders, as the package's
// files are named.
std::string ProgramPath(const std::string& program) {
  std::string path = program;
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

std::string LauncherTexts(const Game& game, const BuildFacts& facts) {
  return "/* Made by the configure step from the game file (tools/GameOutputs.cpp); "
         "res/LauncherTexts.h\n * says how these literals are written. */\n"
         "#ifndef GAME_LAUNCHER_TEXTS_H\n#define GAME_LAUNCHER_TEXTS_H\n\n"
         "#include \"StringIds.h\"\n\n"
         "#define GAME_COMMAND_TEXT " +
         RcLiteral(SystemOf(game, facts.system).command) + "\n#define ERROR_TITLE_TEXT " +
         RcLiteral(game.name) + "\n\n#endif\n";
}

std::string IcoPath(const Game& game, const BuildFacts& facts) {
  if (game.icon.empty()) return (fs::path(facts.source) / "res" / "quorvane.ico").string();
  return (fs::path(facts.binary) / "game" / "icons" / (game.id + ".ico")).string();
}

std::string GameIdentity(const Game& game, const BuildFacts& facts, const BuildDate& date) {
  std::string text =
      "/* Made by the configure step from the game file: what the Windows\n"
      " * resources say of the game. */\n";
  const std::pair<const char*, std::string> literals[] = {
      {"GAME_NAME_TEXT", game.name},
      {"GAME_PUBLISHER_TEXT", game.publisher},
      {"GAME_DESCRIPTION_TEXT", game.name + " Launcher"},
      {"GAME_COPYRIGHT_TEXT", "Copyright (C) " + Copyright(game, date)},
      {"GAME_LAUNCHER_TEXT", game.launcher},
      {"GAME_LAUNCHER_FILE_TEXT", game.launcher + ".exe"},
      {"GAME_VERSION_TEXT", game.version},
      {"GAME_ICON_FILE", IcoPath(game, facts)},
  };
  for (const auto& [name, value] : literals)
    text += std::string("#define ") + name + " " + RcLiteral(value) + "\n";
  text += "#define GAME_VERSION " + game.version_commas + "\n";
  return text;
}

// The sizes the menus' icons are drawn at: 512 too from an icon that large.
std::string IconSizes(const Game& game, const char* between) {
  std::string sizes;
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    if (size == 512 && game.icon_size < 512) break;
    sizes += (sizes.empty() ? "" : between) + std::to_string(size);
  }
  return sizes;
}

std::string CMakeSet(const std::string& name, const std::string& value) {
  return "set(" + name + " " + CMakeBracket(value) + ")\n";
}

// The menus' and AppStream's XML of the description and links.
std::string XmlDescription(const Game& game) {
  std::string xml;
  std::string text = game.description.empty()
                         ? "The launcher of " + game.name +
                               ": it starts the game from its folder and gets out of the way. "
                               "When the game cannot start, it says why in one box."
                         : game.description;
  for (const std::string& paragraph : Paragraphs(text))
    xml += (xml.empty() ? "" : "\n") + std::string("    <p>") + XmlText(paragraph) + "</p>";
  return xml;
}

std::string XmlLines(const std::vector<std::pair<std::string, std::string>>& elements,
                     const std::string& indent) {
  std::string xml;
  for (const auto& [open, text] : elements) {
    std::string close = open.substr(0, open.find(' '));
    xml +=
        (xml.empty() ? "" : "\n") + indent + "<" + open + ">" + XmlText(text) + "</" + close + ">";
  }
  return xml;
}

std::string LicenseText(const Game& game) {
  if (!game.license_file.empty()) return ReadFile(game.license_file);
  if (game.license == "LicenseRef-proprietary")
    return "All rights reserved. The launcher and the game may be installed and played by those "
           "who have obtained them from " +
           game.publisher +
           " or its distributors; they may not be redistributed without the studio's written "
           "permission.";
  return "See /usr/share/common-licenses/ or https://spdx.org/licenses/" + game.license + ".html";
}

// The values of the Linux files' templates (res/linux/*.in).
Values LinuxValues(const Game& game, const BuildFacts& facts, const BuildDate& date) {
  std::string folder = facts.prefix + "/lib/games/" + game.package;
  std::string exec = DesktopExecArgument(folder + "/" + game.launcher);
  // A "%" there would have to be written "%%", which GLib's launchers (gio,
  // GNOME) refuse, since they look for the program before they read it: a
  // folder with one in its name is started through the shell, from Path=.
  if (folder.find('%') != std::string::npos)
    exec = DesktopValue("sh -c \"exec ./" + game.launcher + "\"");
  std::string categories;
  for (const std::string& category : game.categories) categories += category + ";";
  std::vector<std::pair<std::string, std::string>> urls;
  if (!game.homepage.empty()) urls.push_back({"url type=\"homepage\"", game.homepage});
  if (!game.support.empty()) urls.push_back({"url type=\"help\"", game.support});
  std::vector<std::pair<std::string, std::string>> xml_categories;
  for (const std::string& category : game.categories)
    xml_categories.push_back({"category", category});
  bool wrap = game.license_file.empty();
  return {
      {"DESKTOP_NAME", DesktopValue(game.name)},
      {"DESKTOP_COMMENT", DesktopValue(MenuSummary(game))},
      {"DESKTOP_EXEC", exec},
      {"DESKTOP_PATH", DesktopValue(folder)},
      {"DESKTOP_ICON", DesktopValue(game.id)},
      {"DESKTOP_CATEGORIES", DesktopValue(categories)},
      {"XML_ID", XmlText(game.id)},
      {"XML_NAME", XmlText(game.name)},
      {"XML_SUMMARY", XmlText(MenuSummary(game))},
      {"XML_LICENSE", XmlText(game.license)},
      {"XML_PUBLISHER", XmlText(game.publisher)},
      {"XML_DESCRIPTION", XmlDescription(game)},
      {"XML_CATEGORIES", XmlLines(xml_categories, "    ")},
      {"XML_URLS", XmlLines(urls, "  ")},
      {"XML_VERSION", XmlText(game.version)},
      {"XML_DATE", IsoDate(date.epoch)},
      {"DEB_PACKAGE", game.package},
      {"DEB_VERSION", game.deb_version},
      {"DEB_NAME", Deb822Line(game.name)},
      {"DEB_MAINTAINER", Deb822Line(game.maintainer)},
      {"DEB_DATE", ChangelogDate(date.epoch)},
      {"DEB_CHANGES",
       DebChangelogItem("Release " + game.deb_version + " of the " + game.name + " launcher.")},
      {"DEB_SOURCE", game.homepage.empty() ? "" : "Source: " + Deb822Line(game.homepage) + "\n"},
      {"DEB_COPYRIGHT", Deb822Line(Copyright(game, date))},
      {"DEB_LICENSE",
       Deb822Text(game.license, LicenseText(game), wrap ? Deb822Body::kWrap : Deb822Body::kKeep)},
      {"LAUNCHER", game.launcher},
  };
}

// install.sh, the .tar.gz's menu installer: its first lines name the game,
// each value one shell word.
std::string InstallScript(const Game& game, std::string script) {
  std::string categories;
  for (const std::string& category : game.categories) categories += category + ";";
  const std::pair<const char*, std::string> values[] = {
      {"id", game.id},
      {"title", game.name},
      {"name", DesktopValue(game.name)},
      {"comment", DesktopValue(MenuSummary(game))},
      {"launcher", game.launcher},
      {"categories", DesktopValue(categories)},
      {"sizes", IconSizes(game, " ")},
  };
  for (const auto& [variable, value] : values) {
    std::string start = std::string("\n") + variable + "=";
    size_t at = script.find(start);
    if (at == std::string::npos) continue;
    size_t end = script.find('\n', at + 1);
    script.replace(at, end - at, start + ShellWord(value));
  }
  return script;
}

// The installer's part that the game file gives (installer/Game.nsh). The
// game's texts are written into the commands that use them, each read once:
// never into a !define, which makensis reads again wherever it is used, and
// which no writing gets a text through whole (Escape.h). The installer's
// pages and entries take them from variables that .onInit sets. The
// defines hold only names that their rules keep to letters, digits and a
// few marks, numbers, and paths of the build.
std::string NsisScript(const Game& game, const BuildFacts& facts, const BuildDate& date,
                       bool signing) {
  std::string text = "; Made by the configure step from the game file (tools/GameOutputs.cpp).\n";
  const std::pair<const char*, std::string> defines[] = {
      {"GAME_ID", game.id},
      {"LAUNCHER", game.launcher + ".exe"},
      {"GAME_VERSION_DOTTED", game.version_dotted},
      {"GAME_ICON", IcoPath(game, facts)},
      {"GAME_LICENSE_FILE", game.license_file},
      {"GAME_FILES", (fs::path(facts.binary) / "installer" / "Files.nsh").string()},
  };
  for (const auto& [name, value] : defines)
    if (!value.empty()) text += std::string("!define ") + name + " " + NsisString(value) + "\n";
  if (facts.arch == "x64") text += "!define PROGRAM_64_BIT\n";
  if (signing) {
    // makensis runs these through the system's shell; the build refuses a
    // build folder whose name holds a character that they would have to
    // escape.
    std::string sign = "sh \"" + (fs::path(facts.binary) / "sign.sh").string() + "\" \"%1\"";
    text += "!finalize '" + sign + "'\n!uninstfinalize '" + sign + "'\n";
  }

  // "&" marks a button's key where the second name is used: there it is doubled.
  std::string doubled;
  for (char c : game.name) doubled += c == '&' ? std::string("&&") : std::string(1, c);
  std::string program_files = facts.arch == "x64" ? "$PROGRAMFILES64\\" : "$PROGRAMFILES\\";
  text += "Name " + NsisString(game.name) + " " + NsisString(doubled) + "\n";
  text += "InstallDir \"" + program_files + NsisString(game.install_folder).substr(1) + "\n";
  text += "BrandingText " + NsisString(game.name + " " + game.version) + "\n";
  const std::pair<const char*, std::string> version_keys[] = {
      {"ProductName", game.name},
      {"CompanyName", game.publisher},
      {"FileDescription", game.name + " Setup"},
      {"FileVersion", game.version},
      {"ProductVersion", game.version},
      {"LegalCopyright", "Copyright " + Copyright(game, date)},
  };
  for (const auto& [key, value] : version_keys)
    text +=
        std::string("VIAddVersionKey /LANG=0 \"") + key + "\" " + NsisVersionString(value) + "\n";

  const std::pair<const char*, std::string> variables[] = {
      {"GameName", game.name},           {"GameShortcut", SafeFolderName(game.name, game.launcher)},
      {"GamePublisher", game.publisher}, {"GameVersion", game.version},
      {"GameHomepage", game.homepage},   {"GameSupport", game.support},
  };
  std::string set;
  for (const auto& [name, value] : variables) {
    text += std::string("Var ") + name + "\n";
    set += std::string("  StrCpy $") + name + " " + NsisString(value) + "\n";
  }
  return text + "!macro GameTexts\n" + set + "!macroend\n";
}

// How the Windows programs are signed: the command line's certificate and
// password file, else the game file's.
struct Signing {
  std::string pkcs12, password_file, password_variable;
  bool required = false;
};

Signing SigningOf(const Game& game, const BuildFacts& facts) {
  Signing signing{game.sign_pkcs12, game.sign_password_file, game.sign_password_variable,
                  game.sign_required || facts.require_signing};
  if (!facts.sign_pkcs12.empty()) {
    signing.pkcs12 = facts.sign_pkcs12;
    signing.password_file = facts.sign_password_file;
    signing.password_variable.clear();
  }
  return signing;
}

std::string SignScript(const Game& game, const BuildFacts& facts, const BuildDate& date,
                       const Signing& signing) {
  std::string password, readpass;
  if (!signing.password_variable.empty()) {
    password = "printenv " + ShellWord(signing.password_variable) + " | ";
    readpass = "/dev/stdin";
  } else {
    readpass = ShellWord(signing.password_file);
  }
  std::string url = game.homepage.empty() ? "" : "-i " + ShellWord(game.homepage) + " ";
  return "#!/bin/sh\n"
         "# Made by the configure step: signs the Windows program IN into OUT, or in\n"
         "# place when no OUT is given, at the build's fixed time.\n"
         "set -e\nin=$1\nout=${2:-$1.signed}\nrm -f \"$out\"\n" +
         password + ShellWord(facts.osslsigncode) + " sign -pkcs12 " + ShellWord(signing.pkcs12) +
         " -readpass " + readpass + " -h sha256 -n " + ShellWord(game.name) + " " + url + "-time " +
         std::to_string(date.epoch) +
         " -in \"$in\" -out \"$out\" >/dev/null\n"
         "[ -n \"${2:-}\" ] || mv -f \"$out\" \"$in\"\n";
}

}  // namespace

BuildDate DateOf(const Game& game, long long commit_time) {
  const char* given = std::getenv("SOURCE_DATE_EPOCH");
  if (given != nullptr && *given != '\0') {
    char* end = nullptr;
    long long epoch = std::strtoll(given, &end, 10);
    if (*end == '\0') return {epoch, "SOURCE_DATE_EPOCH"};
  }
  if (!game.released.empty()) {
    long long days = DaysFromCivil(std::stoll(game.released.substr(0, 4)),
                                   std::stoul(game.released.substr(5, 2)),
                                   std::stoul(game.released.substr(8, 2)));
    return {days * 86400, "the game file's \"released\""};
  }
  return {commit_time, "the launcher's last commit (no SOURCE_DATE_EPOCH, no \"released\")"};
}

std::string IsoDate(long long epoch) {
  Civil date = CivilFromDays(FloorDays(epoch));
  return std::to_string(date.year) + "-" + Two(date.month) + "-" + Two(date.day);
}

bool ApplyFolders(const BuildFacts& facts, bool every_system, Game* game, std::string* error) {
  for (auto [name, system, given] : {std::tuple{"windows", &game->windows, facts.windows_folder},
                                     std::tuple{"linux", &game->linux, facts.linux_folder}}) {
    if (!every_system && facts.system != name) continue;
    std::string upper = std::string(name) == "windows" ? "WINDOWS" : "LINUX";
    std::string folder = !given.empty()               ? given
                         : !facts.both_folder.empty() ? facts.both_folder
                                                      : system->folder;
    if (folder.empty()) continue;
    std::error_code ignored;
    fs::path path = fs::absolute(folder, ignored).lexically_normal();
    if (!fs::is_directory(path, ignored)) {
      std::string where = !given.empty() ? "-DQUORVANE_" + upper + "_GAME_DIR"
                          : !facts.both_folder.empty()
                              ? std::string("-DQUORVANE_GAME_DIR")
                              : "The game file " + game->file + ": \"folders." + name + "\"";
      *error = where + ": the game's " + name + " files should be in \"" + path.string() +
               "\", which is not a folder.";
      return false;
    }
    std::string text = path.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    system->folder = text;
  }
  return true;
}

std::string PackageFault(const std::string& system, const std::string& folder,
                         const std::string& command) {
  std::string program = ProgramPath(std::string(CommandLineProgram(command)));
  std::string name = fs::path(program).filename().string();
  if (system == "windows" && name.find('.') == std::string::npos) program += ".exe";
  fs::path file = fs::path(program).is_absolute() ? fs::path(program) : fs::path(folder) / program;
  std::error_code ignored;
  std::string problem;
  if (folder.empty() && !fs::path(program).is_absolute()) {
    problem = "the package holds the launcher alone: no folder of the game's " + system +
              " files is given";
  } else if (!fs::is_regular_file(file, ignored)) {
    problem = "no file of that name is in the package";
  } else {
    std::string head = ReadFile(file).substr(0, 4);
    bool windows = head.compare(0, 2, "MZ") == 0;
    bool elf = head ==
               "\x7f"
               "ELF";
    bool script = head.compare(0, 2, "#!") == 0;
    if (system == "windows" && !windows) {
      problem = "it is not a Windows program";
    } else if (system == "linux" && !elf && !script) {
      problem = windows ? "it is a Windows program, not a Linux one"
                        : "it is not a Linux program (ELF) or script";
    }
  }
  if (problem.empty()) return "";
  std::string upper = system == "windows" ? "WINDOWS" : "LINUX";
  std::string advice;
  size_t length = program.size();
  bool exe = length >= 4 && (program.compare(length - 4, 4, ".exe") == 0 ||
                             program.compare(length - 4, 4, ".EXE") == 0);
  if (system == "linux" && exe) {
    advice =
        "The Linux command names a Windows program: give the Linux program in the game "
        "file's \"command\": { \"linux\": ... }.";
  } else if (!fs::exists(file, ignored)) {
    advice = "Check the game file's \"command\": { \"" + system +
             "\": ... } (the Windows launcher adds .exe to a name without one), and that its "
             "\"folders\" (or -DQUORVANE_" +
             upper + "_GAME_DIR=<folder>) give the game's " + system + " files.";
  } else {
    advice = "Give the game's " + system + " files in the game file's \"folders\" (or -DQUORVANE_" +
             upper + "_GAME_DIR=<folder>).";
  }
  return "Refusing the " + system + " package: the game command \"" + command + "\" names \"" +
         program + "\", and " + problem + ". " + advice;
}

bool WriteOutputs(const Game& game, const BuildFacts& facts, std::string* error) {
  BuildDate date = DateOf(game, facts.commit_time);
  fs::path binary = facts.binary;
  fs::path source = facts.source;
  const GameSystem& system = SystemOf(game, facts.system);
  if (system.command.empty()) {
    *error = "The game file " + game.file + " gives no command for " + facts.system +
             " (\"command\": { \"" + facts.system + "\": ... }), so a launcher for " +
             facts.system + " would start nothing.";
    return false;
  }

  // Signing: the command line's, else the game file's.
  Signing signing = SigningOf(game, facts);

  std::string cmake = "# Made by the configure step from the game file (tools/GameOutputs.cpp).\n";
  const std::pair<const char*, std::string> values[] = {
      {"GAME_FILE", game.file},
      {"GAME_NAME", game.name},
      {"GAME_ID", game.id},
      {"GAME_PACKAGE", game.package},
      {"GAME_LAUNCHER", game.launcher},
      {"GAME_VERSION", game.version},
      {"GAME_DEB_VERSION", game.deb_version},
      {"GAME_PUBLISHER", game.publisher},
      {"GAME_MAINTAINER", game.maintainer},
      {"GAME_HOMEPAGE", game.homepage},
      {"GAME_DEB_SUMMARY", Deb822Line(DebSummary(game))},
      {"GAME_ICON", game.icon},
      {"GAME_ICO", IcoPath(game, facts)},
      {"GAME_LICENSE_FILE", game.license_file},
      {"GAME_COMMAND", system.command},
      {"GAME_PROGRAM", ProgramPath(system.program)},
      {"GAME_FOLDER", system.folder},
      {"GAME_ICON_SIZES", IconSizes(game, ";")},
      {"GAME_EPOCH", std::to_string(date.epoch)},
      {"GAME_SIGN_PKCS12", signing.pkcs12},
      {"GAME_SIGN_PASSWORD_FILE", signing.password_file},
      {"GAME_SIGN_PASSWORD_VARIABLE", signing.password_variable},
      {"GAME_SIGN_REQUIRED", signing.required ? "ON" : "OFF"},
  };
  for (const auto& [name, value] : values) cmake += CMakeSet(name, value);

  std::string text;
  if (!WriteIfChanged(binary / "game" / "game.cmake", cmake, error) ||
      !WriteIfChanged(binary / "game" / "LauncherTexts.h", LauncherTexts(game, facts), error))
    return false;

  if (facts.system == "windows") {
    Values manifest = {{"GAME_ID_XML", XmlText(game.id)},
                       {"GAME_DESCRIPTION_XML", XmlText(game.name + " Launcher")},
                       {"PROJECT_VERSION", XmlText(facts.launcher_version)}};
    if (!WriteIfChanged(binary / "res" / "GameIdentity.h", GameIdentity(game, facts, date),
                        error) ||
        !Fill(source / "res" / "launcher.manifest.in", manifest, &text, error) ||
        !WriteIfChanged(binary / "res" / "launcher.manifest", text, error))
      return false;
    if (!WriteIfChanged(binary / "installer" / "Game.nsh",
                        NsisScript(game, facts, date, !signing.pkcs12.empty()), error))
      return false;
    if (!signing.pkcs12.empty() &&
        !WriteIfChanged(binary / "sign.sh", SignScript(game, facts, date, signing), error))
      return false;
    return true;
  }

  Values linux = LinuxValues(game, facts, date);
  fs::path made = binary / "res" / "linux";
  fs::path templates = source / "res" / "linux";
  const std::pair<const char*, std::string> files[] = {
      {"game.desktop.in", game.id + ".desktop"},
      {"game.metainfo.xml.in", game.id + ".metainfo.xml"},
      {"changelog.in", "changelog"},
      {"copyright.in", "copyright"},
      {"lintian-overrides.in", "lintian-overrides"},
  };
  for (const auto& [from, to] : files) {
    if (!Fill(templates / from, linux, &text, error) || !WriteIfChanged(made / to, text, error))
      return false;
  }
  // The .deb's Description, which a step after CPack writes into its
  // control file (cmake/DebDescription.cmake).
  if (!WriteIfChanged(made / "description",
                      Deb822Text(DebSummary(game), DebDescriptionBody(game), Deb822Body::kWrap),
                      error))
    return false;
  return WriteIfChanged(made / "install.sh",
                        InstallScript(game, ReadFile(templates / "install.sh")), error);
}

bool PrintPlan(const Game& game, const BuildFacts& facts, const std::string& machine,
               const std::string& deb_arch, std::string* plan, std::string* error) {
  BuildDate date = DateOf(game, facts.commit_time);
  auto is_default = [&](const char* key) {
    for (const std::string& d : game.defaults)
      if (d == key) return true;
    return false;
  };
  std::string categories;
  for (const std::string& category : game.categories)
    categories += (categories.empty() ? "" : ", ") + category;
  const std::pair<const char*, std::string> shown[] = {
      {"name", game.name},
      {"id", game.id},
      {"package", game.package},
      {"launcher", game.launcher},
      {"version", game.version},
      {"released", game.released},
      {"publisher", game.publisher},
      {"maintainer", game.maintainer},
      {"homepage", game.homepage},
      {"support", game.support},
      {"summary", game.summary},
      {"license", game.license},
      {"licenseFile", game.license_file},
      {"copyright", Copyright(game, date)},
      {"icon", game.icon},
      {"command.windows", game.windows.command},
      {"command.linux", game.linux.command},
      {"folders.windows", game.windows.folder},
      {"folders.linux", game.linux.folder},
      {"categories", categories},
      {"installFolder", game.install_folder},
      {"signing.pkcs12", game.sign_pkcs12},
  };
  std::printf("The game, from %s:\n", game.file.c_str());
  for (const auto& [key, value] : shown) {
    std::string text = value;
    if (is_default(key)) {
      text += " (the default)";
    } else if (text.empty()) {
      text = "(none)";
    }
    std::printf("  %s: %s\n", key, text.c_str());
  }
  std::printf("Every date of the packages: %s, from %s.\n", IsoDate(date.epoch).c_str(),
              date.source.c_str());
  std::printf("The support log's folder: \"%s\" (the name, as a folder may be named).\n",
              SafeFolderName(game.name, game.launcher).c_str());

  Signing signing = SigningOf(game, facts);
  std::string systems;
  for (const char* system : {"linux", "windows"}) {
    const GameSystem& it = SystemOf(game, system);
    if (it.command.empty()) {
      std::printf("No %s packages: the game file gives no command for %s.\n", system, system);
      continue;
    }
    if (std::string(system) == "linux" && game.maintainer.empty()) {
      *error = "The game file " + game.file +
               " has no \"maintainer\" (\"Name <email>\"), which a .deb must name.";
      return false;
    }
    std::string fault = PackageFault(system, it.folder, it.command);
    if (!fault.empty()) {
      *error = fault;
      return false;
    }
    systems += std::string(systems.empty() ? "" : ";") + system;
    std::vector<std::pair<std::string, std::string>> packages;
    std::string signed_by;
    if (std::string(system) == "linux") {
      packages = {
          {game.package + "-" + game.version + "-linux-" + machine + ".tar.gz", game.version},
          {game.package + "_" + game.deb_version + "_" + deb_arch + ".deb", game.deb_version}};
      signed_by = "unsigned (Linux packages carry no code signature)";
    } else {
      packages = {{game.package + "-" + game.version + "-windows-x64.zip", game.version},
                  {game.package + "-" + game.version + "-windows-x64.exe", game.version}};
      signed_by = signing.pkcs12.empty() ? "unsigned" : "signed with " + signing.pkcs12;
    }
    for (const auto& [name, version] : packages) {
      std::printf("%s\n  version %s; the game from %s\n", name.c_str(), version.c_str(),
                  it.folder.c_str());
      std::printf("  launcher %s, its texts as it reads them:\n", game.launcher.c_str());
      std::printf("    id 3 (the game command): %s\n", it.command.c_str());
      std::printf("    id 4 (the box's title):  %s\n", game.name.c_str());
      if (std::string(system) == "windows")
        std::printf("  installs into \"%s\" under Program Files\n", game.install_folder.c_str());
      std::printf("  %s\n", signed_by.c_str());
    }
  }
  *plan = CMakeSet("PLAN_SYSTEMS", systems) + CMakeSet("PLAN_SIGN_PKCS12", signing.pkcs12) +
          CMakeSet("PLAN_SIGN_PASSWORD_FILE", signing.password_file) +
          CMakeSet("PLAN_SIGN_PASSWORD_VARIABLE", signing.password_variable) +
          CMakeSet("PLAN_SIGN_REQUIRED", signing.required ? "ON" : "OFF") +
          CMakeSet("PLAN_EPOCH", std::to_string(date.epoch));
  return true;
}
