// The game tool's own rules beyond the game file's: which program a command
// names in a package's folder, the one date of a build, the defaults that
// the build works out, and what the tool writes for a hostile game.

#include "GameOutputs.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFile.h"

namespace fs = std::filesystem;

namespace {

class GameOutputsTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(testing::TempDir()) /
              ("game-outputs-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Write(const std::string& relative, const std::string& content) {
    fs::path path = folder_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  fs::path folder_;
};

TEST_F(GameOutputsTest, APackageHoldsTheProgramItsCommandNamesByTheLaunchersRule) {
  Write("win/Binaries/Win64/Etoile Tactics.exe", "MZ\x90");
  Write("win/Game.exe", "MZ\x90");
  Write("win/Tool.bat", "@echo off");
  Write("lin/bin/game",
        "\x7f"
        "ELF");
  Write("lin/start.sh", "#!/bin/sh\n");
  Write("lin/Game.exe", "MZ\x90");
  Write("lin/readme.txt", "words");
  std::string win = (folder_ / "win").string(), lin = (folder_ / "lin").string();
  struct Case {
    std::string system, folder, command, fault;  // "" when the package is right
  };
  const std::vector<Case> cases = {
      // Quoted with blanks and backslashes; .exe added to a name without one.
      {"windows", win, R"(".\Binaries\Win64\Etoile Tactics" -windowed)", ""},
      {"windows", win, R"(.\Game -x)", ""},
      {"windows", win, "Game.exe", ""},
      {"windows", win, R"(.\Missing)", "no file of that name is in the package"},
      {"windows", win, "Tool.bat", "it is not a Windows program"},
      {"linux", lin, "./bin/game --fast", ""},
      {"linux", lin, R"(.\start.sh)", ""},
      {"linux", lin, "./Game.exe", "names a Windows program"},
      {"linux", lin, "./readme.txt", "it is not a Linux program (ELF) or script"},
      {"linux", lin, "./bin", "no file of that name is in the package"},
      // No folder: the package would hold the launcher alone.
      {"linux", "", "./bin/game", "the package holds the launcher alone"},
  };
  for (const Case& c : cases) {
    std::string fault = PackageFault(c.system, c.folder, c.command);
    if (c.fault.empty()) {
      EXPECT_EQ(fault, "") << c.command;
    } else {
      EXPECT_NE(fault.find(c.fault), std::string::npos) << c.command << ": " << fault;
      EXPECT_NE(fault.find(c.command), std::string::npos) << fault;
    }
  }
}

TEST_F(GameOutputsTest, TheDateIsSourceDateEpochElseTheReleaseElseTheLastCommit) {
  Game game;
  game.released = "2026-12-01";
  const char* saved = std::getenv("SOURCE_DATE_EPOCH");
  std::string was = saved != nullptr ? saved : "";
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  EXPECT_EQ(DateOf(game, 5).epoch, 1700000000);
  EXPECT_EQ(DateOf(game, 5).source, "SOURCE_DATE_EPOCH");
  unsetenv("SOURCE_DATE_EPOCH");
  BuildDate released = DateOf(game, 5);
  EXPECT_EQ(IsoDate(released.epoch), "2026-12-01");
  EXPECT_EQ(released.epoch % 86400, 0);
  game.released.clear();
  EXPECT_EQ(DateOf(game, 5).epoch, 5);
  EXPECT_NE(DateOf(game, 5).source.find("last commit"), std::string::npos);
  if (saved != nullptr) setenv("SOURCE_DATE_EPOCH", was.c_str(), 1);
  // Dates across the eras' edges, and before 1970.
  EXPECT_EQ(IsoDate(0), "1970-01-01");
  EXPECT_EQ(IsoDate(951782400), "2000-02-29");
  EXPECT_EQ(IsoDate(-86400), "1969-12-31");
}

TEST_F(GameOutputsTest, AHostileGameReachesEveryFileAsWrittenAndItsFolderIsSafe) {
  fs::path file = Write("game/game.json", R"({
  "name": "Mörk Hamn: Ash & Tide $X ${X} @X@ 'q' \"d\" \\",
  "id": "com.studio.Mork",
  "package": "mork-hamn",
  "launcher": "MorkHamn",
  "version": "1.0.0",
  "released": "2026-12-01",
  "maintainer": "Mörk Studio <a@b.example>",
  "summary": "Ash; [A B] ]==] 100% <sea>",
  "description": ".hidden start\n\nSecond paragraph",
  "command": { "linux": "./MorkHamn", "windows": "\".\\Mork Hamn\" -dx12" }
})");
  Game game;
  std::string error;
  ASSERT_TRUE(GameFile::Read(file.string(), &game, &error)) << error;
  EXPECT_EQ(game.install_folder, "Mörk Hamn_ Ash & Tide $X ${X} @X@ 'q' _d_ _");
  BuildFacts facts;
  facts.source = SOURCE_DIR;
  facts.binary = (folder_ / "build").string();
  facts.prefix = "/usr";
  unsetenv("SOURCE_DATE_EPOCH");
  ASSERT_TRUE(WriteOutputs(game, facts, &error)) << error;
  std::string changelog = Read(folder_ / "build/res/linux/changelog");
  EXPECT_NE(changelog.find("Tue, 01 Dec 2026 00:00:00 +0000"), std::string::npos) << changelog;
  std::string desktop = Read(folder_ / "build/res/linux/com.studio.Mork.desktop");
  EXPECT_NE(desktop.find("Name=Mörk Hamn: Ash & Tide $X ${X} @X@ 'q' \"d\" \\\\\n"),
            std::string::npos)
      << desktop;
  std::string metainfo = Read(folder_ / "build/res/linux/com.studio.Mork.metainfo.xml");
  EXPECT_NE(metainfo.find("<summary>Ash; [A B] ]==] 100% &lt;sea&gt;</summary>"), std::string::npos)
      << metainfo;
  EXPECT_NE(metainfo.find("date=\"2026-12-01\""), std::string::npos);
  std::string copyright = Read(folder_ / "build/res/linux/copyright");
  EXPECT_NE(copyright.find("distributors; they may"), std::string::npos) << copyright;
  // The .deb's description, " .hidden" shown verbatim (a line that begins
  // with " ." is reserved), " ." between paragraphs.
  std::string description = Read(folder_ / "build/res/linux/description");
  EXPECT_EQ(description, "Ash; [A B] ]==] 100% <sea>\n  .hidden start\n .\n Second paragraph");

  facts.system = "windows";
  ASSERT_TRUE(WriteOutputs(game, facts, &error)) << error;
  // The installer's texts are written where they are used, never in a define.
  std::string installer = Read(folder_ / "build/installer/Game.nsh");
  EXPECT_NE(installer.find("InstallDir \"$PROGRAMFILES64\\Mörk Hamn_ Ash & Tide $$X $$${U+7B}X} "
                           "@X@ 'q' _d_ _\"\n"),
            std::string::npos)
      << installer;
  EXPECT_NE(installer.find("  StrCpy $GameName \"Mörk Hamn: Ash & Tide $$X $$${U+7B}X} @X@ 'q' "
                           "$\\\"d$\\\" \\\"\n"),
            std::string::npos)
      << installer;
  EXPECT_EQ(installer.find("!define GAME_NAME"), std::string::npos);
  std::string texts = Read(folder_ / "build/game/LauncherTexts.h");
  EXPECT_NE(texts.find(R"(#define GAME_COMMAND_TEXT "\042.\\Mork Hamn\042 -dx12")"),
            std::string::npos)
      << texts;
}

}  // namespace
