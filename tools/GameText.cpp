// The build's one reader of a studio's game file, for the machine the build
// runs on. The configure step runs it once; it checks the file against the
// rules (GameRules.cpp) and writes everything made from it.
//
//   GameText configure FILE NAME=VALUE...  reads FILE and writes the build's
//                                          files (GameOutputs.h); the NAMEs
//                                          are BuildFacts' (system, layout,
//                                          arch, source, binary, prefix, ...)
//   GameText plan FILE OUT NAME=VALUE...   prints what each package will be,
//                                          and checks what it can; OUT gets
//                                          the systems and the signing
//   GameText package-check SYSTEM FOLDER COMMAND
//                                          refuses a package whose FOLDER
//                                          lacks the program COMMAND names
//   GameText nsis-files LIST LAUNCHER OUT  the installer's lists of the
//                                          game's files and folders
//   GameText check FILE                    reads and checks FILE alone
//   GameText schema                        the game file's JSON schema
//   GameText program COMMAND               the program COMMAND starts, as the
//                                          launcher finds it (quotes off)
//   GameText escape FORMAT [FIRST]         stdin written for FORMAT (Escape.h)
//   GameText nearest WORD NAME...          the NAME closest to WORD, if close

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLineProgram.h"
#include "Escape.h"
#include "GameFile.h"
#include "GameOutputs.h"
#include "GameRules.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 1;
}

// BuildFacts from NAME=VALUE arguments; false for a NAME it does not know.
bool ReadFacts(int argc, char** argv, BuildFacts* facts, std::map<std::string, std::string>* rest) {
  std::map<std::string, std::string*> fields = {
      {"system", &facts->system},
      {"layout", &facts->layout},
      {"arch", &facts->arch},
      {"source", &facts->source},
      {"binary", &facts->binary},
      {"prefix", &facts->prefix},
      {"launcher-version", &facts->launcher_version},
      {"windows-folder", &facts->windows_folder},
      {"linux-folder", &facts->linux_folder},
      {"both-folder", &facts->both_folder},
      {"sign-pkcs12", &facts->sign_pkcs12},
      {"sign-password-file", &facts->sign_password_file},
      {"osslsigncode", &facts->osslsigncode},
  };
  for (int i = 0; i < argc; ++i) {
    std::string argument = argv[i];
    size_t equals = argument.find('=');
    std::string name = argument.substr(0, equals);
    std::string value = equals == std::string::npos ? "" : argument.substr(equals + 1);
    auto field = fields.find(name);
    if (field != fields.end()) {
      *field->second = value;
    } else if (name == "require-signing") {
      facts->require_signing = value == "ON" || value == "1" || value == "TRUE";
    } else if (name == "commit-time") {
      facts->commit_time = value.empty() ? 0 : std::stoll(value);
    } else if (rest != nullptr) {
      (*rest)[name] = value;
    } else {
      std::fprintf(stderr, "GameText: unknown fact \"%s\"\n", name.c_str());
      return false;
    }
  }
  return true;
}

bool ReadGame(const char* file, const BuildFacts& facts, bool every_system, Game* game,
              std::string* error) {
  return GameFile::Read(file, game, error) && ApplyFolders(facts, every_system, game, error);
}

int Configure(int argc, char** argv) {
  BuildFacts facts;
  Game game;
  std::string error;
  if (!ReadFacts(argc - 1, argv + 1, &facts, nullptr)) return 2;
  if (!ReadGame(argv[0], facts, false, &game, &error) || !WriteOutputs(game, facts, &error))
    return Fail(error);
  return 0;
}

int Plan(int argc, char** argv) {
  BuildFacts facts;
  std::map<std::string, std::string> rest;
  Game game;
  std::string error, plan;
  if (!ReadFacts(argc - 2, argv + 2, &facts, &rest)) return 2;
  if (!ReadGame(argv[0], facts, true, &game, &error) ||
      !PrintPlan(game, facts, rest["machine"], rest["deb-arch"], &plan, &error))
    return Fail(error);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << plan;
  return out ? 0 : Fail(std::string("Could not write ") + argv[1]);
}

// The installer's macros for the game's files, from LIST: "d PATH" for a
// folder, "f PATH" for a file, paths with "/" from the game's folder. The
// uninstaller removes exactly these, folders deepest first and only when
// empty: a folder holding a player's saves stays.
int NsisFiles(const char* list, const std::string& launcher, const char* out_path) {
  std::ifstream in(list, std::ios::binary);
  std::string make, remove_files, remove_folders;
  auto in_folder = [](const std::string& path) {
    std::string windows = path;
    for (char& c : windows)
      if (c == '/') c = '\\';
    return "\"$INSTDIR\\" + NsisString(windows).substr(1);
  };
  remove_files += "  Delete " + in_folder(launcher + ".exe") + "\n";
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() < 3) continue;
    std::string path = line.substr(2);
    if (line[0] == 'd') {
      make += "  CreateDirectory " + in_folder(path) + "\n";
      remove_folders = "  RMDir " + in_folder(path) + "\n" + remove_folders;
    } else {
      remove_files += "  Delete " + in_folder(path) + "\n";
    }
  }
  std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
  out << "!macro GameMakeFolders\n"
      << make << "!macroend\n!macro GameRemoveFiles\n"
      << remove_files << "!macroend\n!macro GameRemoveFolders\n"
      << remove_folders << "!macroend\n";
  return out ? 0 : Fail(std::string("Could not write ") + out_path);
}

int Escape(const std::string& format, const char* first) {
  std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  std::string_view body = first != nullptr ? first : "";
  // The escapers of one text, by the names the tests give the formats.
  const std::map<std::string, std::string (*)(std::string_view)> one_text = {
      {"rc", RcLiteral},
      {"nsis", NsisString},
      {"nsis-version", NsisVersionString},
      {"changelog", DebChangelogItem},
      {"desktop", DesktopValue},
      {"desktop-exec", DesktopExecArgument},
      {"xml", XmlText},
      {"shell", ShellWord},
      {"deb822-line", Deb822Line},
      {"cmake", CMakeBracket},
  };
  std::string out;
  auto escaper = one_text.find(format);
  if (escaper != one_text.end()) {
    out = escaper->second(text);
  } else if (format == "deb822-wrap" || format == "deb822-keep") {
    out = Deb822Text(body, text, format == "deb822-wrap" ? Deb822Body::kWrap : Deb822Body::kKeep);
  } else {
    return Fail("GameText: no format \"" + format + "\"");
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string verb = argc >= 2 ? argv[1] : "";
  if (verb == "configure" && argc >= 3) return Configure(argc - 2, argv + 2);
  if (verb == "plan" && argc >= 4) return Plan(argc - 2, argv + 2);
  if (verb == "package-check" && argc == 5) {
    std::string fault = PackageFault(argv[2], argv[3], argv[4]);
    return fault.empty() ? 0 : Fail(fault);
  }
  if (verb == "nsis-files" && argc == 5) return NsisFiles(argv[2], argv[3], argv[4]);
  if (verb == "check" && argc == 3) {
    Game game;
    std::string error;
    return GameFile::Read(argv[2], &game, &error) ? 0 : Fail(error);
  }
  if (verb == "schema") {
    std::printf("%s", GameSchema().c_str());
    return 0;
  }
  if (verb == "program" && argc >= 3) {
    std::printf("%s\n", std::string(CommandLineProgram(argv[2])).c_str());
    return 0;
  }
  if (verb == "escape" && argc >= 3) return Escape(argv[2], argc >= 4 ? argv[3] : nullptr);
  if (verb == "nearest" && argc >= 3) {
    std::string nearest = NearestName(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    if (!nearest.empty()) std::printf("%s\n", nearest.c_str());
    return 0;
  }
  std::fprintf(
      stderr,
      "usage: GameText configure|plan|package-check|nsis-files|check|schema|program|escape|"
      "nearest ...\n");
  return 2;
}
