#include "platform/windows/GameExit.h"

#include <gtest/gtest.h>

#include "FakeSystem.h"
#include "StringIds.h"

namespace {

// What the Windows watcher tells of a game's exit: its facts put into the
// terms that both watchers tell, then worded by the core.
class GameExitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFake();
    module_.strings = WithSentences({{3, ".\\Quorvane"}, {4, "Quorvane"}});
  }

  // Tells of `exit` and returns the one line, or "" when none was written.
  std::string Tell(const GameExit& exit) {
    EarlyEnd end;
    if (EarlyEndOf(exit, &end)) TellEarlyEnd(&module_, end);
    EXPECT_LE(Fake().debug_output.size(), 1u);
    return Fake().debug_output.empty() ? "" : Fake().debug_output[0];
  }

  static GameExit Exit(DWORD code) {
    GameExit exit;
    exit.code = code;
    return exit;
  }

  Module module_;
};

// Machines as a PE header numbers them.
constexpr uint16_t kX86 = 0x014C, kX64 = 0x8664, kArm64 = 0xAA64, kArm = 0x01C4;

constexpr char kStopped[] = "Quorvane: \".\\Quorvane\" stopped as soon as it started (";

TEST_F(GameExitTest, EachExitCodeIsToldWithItsNameAndOnlyTheFailuresGetABox) {
  struct Case {
    DWORD code;
    const char* line;  // after "Quorvane: "
    bool box;
  } cases[] = {
      {0xC0000005u,
       "\".\\Quorvane\" stopped as soon as it started (0xC0000005 STATUS_ACCESS_VIOLATION): it "
       "crashed. Its files may be damaged or incomplete.",
       true},
      {0xC0000409u,
       "\".\\Quorvane\" stopped as soon as it started (0xC0000409 STATUS_STACK_BUFFER_OVERRUN): "
       "it crashed. Its files may be damaged or incomplete.",
       true},
      {0xC0000374u,
       "\".\\Quorvane\" stopped as soon as it started (0xC0000374 STATUS_HEAP_CORRUPTION): it "
       "crashed. Its files may be damaged or incomplete.",
       true},
      {0xC00000FDu,
       "\".\\Quorvane\" stopped as soon as it started (0xC00000FD STATUS_STACK_OVERFLOW): it "
       "crashed. Its files may be damaged or incomplete.",
       true},
      {0xC0000142u,
       "\".\\Quorvane\" stopped as soon as it started (0xC0000142 STATUS_DLL_INIT_FAILED): it "
       "crashed. Its files may be damaged or incomplete.",
       true},
      {0xC0000094u,
       "\".\\Quorvane\" stopped as soon as it started (0xC0000094 STATUS_INTEGER_DIVIDE_BY_ZERO): "
       "it crashed. Its files may be damaged or incomplete.",
       true},
      {0xC0000006u,
       "\".\\Quorvane\" stopped as soon as it started (0xC0000006 STATUS_IN_PAGE_ERROR): it "
       "crashed. Its files may be damaged or incomplete.",
       true},
      {0xC0000096u,
       "\".\\Quorvane\" stopped as soon as it started (0xC0000096 STATUS_PRIVILEGED_INSTRUCTION): "
       "it crashed. Its files may be damaged or incomplete.",
       true},
      {0xC000001Du,
       "\".\\Quorvane\" stopped as soon as it started (0xC000001D STATUS_ILLEGAL_INSTRUCTION): it "
       "needs processor instructions that this computer lacks.",
       true},
      {0xC0000135u,
       "\".\\Quorvane\" stopped as soon as it started (0xC0000135 STATUS_DLL_NOT_FOUND): a DLL "
       "that it needs was not found.",
       true},
      {0xC000007Bu,
       "\".\\Quorvane\" stopped as soon as it started (0xC000007B STATUS_INVALID_IMAGE_FORMAT): "
       "one of its DLLs is damaged or built for another kind of computer.",
       true},
      {0xC0000139u,
       "\".\\Quorvane\" stopped as soon as it started (0xC0000139 STATUS_ENTRYPOINT_NOT_FOUND): "
       "one of its DLLs is too old for the game; it lacks a function that the game uses.",
       true},
      // Games end at once for reasons of their own: a line, no box.
      {1, "\".\\Quorvane\" ended within 10 seconds of its start (exit code 1).", false},
      {0xC000013Au, "\".\\Quorvane\" ended within 10 seconds of its start (exit code 0xC000013A).",
       false},
      // Codes up to 16 bits read best in decimal; a larger one is written
      // whole, in hexadecimal.
      {0xFFFFu, "\".\\Quorvane\" ended within 10 seconds of its start (exit code 65535).", false},
      {0x10000u, "\".\\Quorvane\" ended within 10 seconds of its start (exit code 0x00010000).",
       false},
      {0xFFFFFFFFu, "\".\\Quorvane\" ended within 10 seconds of its start (exit code 0xFFFFFFFF).",
       false},
  };
  for (const Case& c : cases) {
    ResetFake();
    EXPECT_EQ(Tell(Exit(c.code)), std::string("Quorvane: ") + c.line);
    ASSERT_EQ(Fake().boxes.size(), c.box ? 1u : 0u) << c.code;
    if (!c.box) continue;
    const MessageBoxCall& box = Fake().boxes[0];
    EXPECT_EQ(box.text, c.line);
    EXPECT_EQ(box.caption, "Quorvane");
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.type, MB_OK | MB_ICONERROR);
  }
  // A game that ended well is no failure.
  ResetFake();
  EXPECT_EQ(Tell(Exit(0)), "");
  EXPECT_TRUE(Fake().boxes.empty());
}

TEST_F(GameExitTest, MissingDllsAreNamedWithTheRuntimesToInstallInOneSentence) {
  struct Case {
    std::vector<std::string> missing;
    uint16_t machine;  // the game's
    const char* reason;
  } cases[] = {
      {{"quorvane_engine.dll"},
       kX64,
       "the library \"quorvane_engine.dll\" that it needs is not installed."},
      {{"VCRUNTIME140.dll", "MSVCP140.dll", "quorvane_engine.dll"},
       kX64,
       "the libraries \"VCRUNTIME140.dll\", \"MSVCP140.dll\" and \"quorvane_engine.dll\" that "
       "it needs are not installed. Install Microsoft Visual C++ Redistributable (x64), then "
       "start the game again."},
      {{"vcruntime140_1.dll"},
       kX86,
       "the library \"vcruntime140_1.dll\" that it needs is not installed. Install "
       "Microsoft Visual C++ Redistributable (x86), then start the game again."},
      {{"api-ms-win-crt-runtime-l1-1-0.dll", "api-ms-win-crt-stdio-l1-1-0.dll"},
       kX86,
       "the libraries \"api-ms-win-crt-runtime-l1-1-0.dll\" and "
       "\"api-ms-win-crt-stdio-l1-1-0.dll\" that it needs are not installed. Install Microsoft "
       "Visual C++ Redistributable (x86), then start the game again."},
      // A box names five, and counts the rest; one more it names, so that
      // no language has to count "1 more".
      {{"a.dll", "b.dll", "c.dll", "d.dll", "e.dll"},
       kX64,
       "the libraries \"a.dll\", \"b.dll\", \"c.dll\", \"d.dll\" and \"e.dll\" that it needs are "
       "not installed."},
      {{"a.dll", "b.dll", "c.dll", "d.dll", "e.dll", "f.dll", "g.dll"},
       kX64,
       "the libraries \"a.dll\", \"b.dll\", \"c.dll\", \"d.dll\", \"e.dll\" and 2 more that it "
       "needs are not installed."},
      {{"a.dll", "b.dll", "c.dll", "d.dll", "e.dll", "f.dll"},
       kX64,
       "the libraries \"a.dll\", \"b.dll\", \"c.dll\", \"d.dll\", \"e.dll\" and \"f.dll\" that "
       "it needs are not installed."},
      // Every runtime in one sentence, listed as the language lists.
      {{"d3dx9_43.dll", "msvcr120.dll"},
       kX64,
       "the libraries \"d3dx9_43.dll\" and \"msvcr120.dll\" that it needs are not installed. "
       "Install DirectX End-User Runtime and Microsoft Visual C++ 2013 Redistributable (x64), "
       "then start the game again."},
      {{"d3dx9_43.dll", "msvcr120.dll", "xinput1_3.dll", "vcruntime140.dll"},
       kX64,
       "the libraries \"d3dx9_43.dll\", \"msvcr120.dll\", \"xinput1_3.dll\" and "
       "\"vcruntime140.dll\" that it needs are not installed. Install DirectX End-User Runtime, "
       "Microsoft Visual C++ 2013 Redistributable (x64) and Microsoft Visual C++ Redistributable "
       "(x64), then start the game again."},
      // The runtime built for the game's machine.
      {{"vcruntime140.dll"},
       kArm64,
       "the library \"vcruntime140.dll\" that it needs is not installed. Install Microsoft "
       "Visual C++ Redistributable (ARM64), then start the game again."},
  };
  for (const Case& c : cases) {
    ResetFake();
    GameExit exit = Exit(0xC0000135u);
    exit.missing_dlls = c.missing;
    exit.game_pe_machine = c.machine;
    EXPECT_EQ(Tell(exit), std::string(kStopped) + "0xC0000135 STATUS_DLL_NOT_FOUND): " + c.reason);
  }
}

// Every sentence of the box, its list's separators and its last line come
// from the player's language; the line for the log is all English.
TEST_F(GameExitTest, TheBoxSpeaksThePlayersLanguageAndTheLogEnglish) {
  module_.strings = WithSentences({{3, ".\\Quorvane"}, {4, "Quorvane"}}, Player::kJapanese);
  const std::string kLog = "/home/p/.local/state/quorvane/launcher.log";
  struct Case {
    GameExit exit;
    std::string line;
    std::string box;  // "" for none
  } cases[] = {
      {Exit(0xC0000135u),
       std::string(kStopped) +
           "0xC0000135 STATUS_DLL_NOT_FOUND): the libraries \"d3dx9_43.dll\", "
           "\"vcruntime140.dll\", \"c.dll\", \"d.dll\", \"e.dll\" and 2 more that it needs are not "
           "installed. Install DirectX End-User Runtime and Microsoft Visual C++ Redistributable "
           "(x64), then start the game again.",
       "「.\\Quorvane」は起動直後に終了しました（0xC0000135 STATUS_DLL_NOT_FOUND）："
       "必要なライブラリ「d3dx9_43.dll」、「vcruntime140.dll」、「c.dll」、「d.dll」、「e.dll」"
       "ほか 2 件がインストールされていません。DirectX End-User Runtime と Microsoft Visual C++ "
       "Redistributable (x64) をインストールしてから、ゲームをもう一度起動してください。"},
      {Exit(0xC0000135u),
       std::string(kStopped) +
           "0xC0000135 STATUS_DLL_NOT_FOUND): the library \"quorvane_engine.dll\" that it needs "
           "is not installed.",
       "「.\\Quorvane」は起動直後に終了しました（0xC0000135 STATUS_DLL_NOT_FOUND）："
       "必要なライブラリ「quorvane_engine.dll」がインストールされていません。"},
      // "And" stands without blanks between names in quote marks, with them
      // between Latin ones.
      {Exit(0xC0000135u),
       std::string(kStopped) +
           "0xC0000135 STATUS_DLL_NOT_FOUND): the libraries \"d3dx9_43.dll\" and "
           "\"vcruntime140.dll\" that it needs are not installed. Install DirectX End-User Runtime "
           "and Microsoft Visual C++ Redistributable (x64), then start the game again.",
       "「.\\Quorvane」は起動直後に終了しました（0xC0000135 STATUS_DLL_NOT_FOUND）："
       "必要なライブラリ「d3dx9_43.dll」と「vcruntime140.dll」がインストールされていません。"
       "DirectX End-User Runtime と Microsoft Visual C++ Redistributable (x64) "
       "をインストールしてから、ゲームをもう一度起動してください。"},
      {Exit(0xC000007Bu),
       std::string(kStopped) +
           "0xC000007B STATUS_INVALID_IMAGE_FORMAT): the DLL \"quorvane_engine.dll\" is built "
           "for 32-bit x86, but the game is built for 64-bit x86.",
       "「.\\Quorvane」は起動直後に終了しました（0xC000007B STATUS_INVALID_IMAGE_FORMAT）："
       "DLL「quorvane_engine.dll」は 32-bit x86 用にビルドされていますが、ゲームは 64-bit x86 "
       "用です。"},
      {Exit(0xC0000139u),
       std::string(kStopped) +
           "0xC0000139 STATUS_ENTRYPOINT_NOT_FOUND): the DLL \"quorvane_engine.dll\" is too old "
           "for the game; it lacks a function that the game uses.",
       "「.\\Quorvane」は起動直後に終了しました（0xC0000139 STATUS_ENTRYPOINT_NOT_FOUND）："
       "DLL「quorvane_engine.dll」はこのゲームには古すぎるため、ゲームが使う関数がありません。"},
      {Exit(0xC0000005u),
       std::string(kStopped) +
           "0xC0000005 STATUS_ACCESS_VIOLATION): it crashed. Its files may be damaged or "
           "incomplete.",
       "「.\\Quorvane」は起動直後に終了しました（0xC0000005 STATUS_ACCESS_VIOLATION）："
       "クラッシュしました。ファイルが破損しているか不完全な可能性があります。"},
      {Exit(1), "Quorvane: \".\\Quorvane\" ended within 10 seconds of its start (exit code 1).",
       ""},
  };
  cases[0].exit.missing_dlls = {
      "d3dx9_43.dll", "vcruntime140.dll", "c.dll", "d.dll", "e.dll", "f.dll", "g.dll"};
  cases[1].exit.missing_dlls = {"quorvane_engine.dll"};
  cases[2].exit.missing_dlls = {"d3dx9_43.dll", "vcruntime140.dll"};
  cases[3].exit.foreign_dll = "quorvane_engine.dll";
  cases[3].exit.foreign_machine = "32-bit x86";
  cases[3].exit.game_machine = "64-bit x86";
  cases[4].exit.outdated_dll = "quorvane_engine.dll";
  for (const Case& c : cases) {
    ResetFake();
    Fake().log_path = kLog;
    EXPECT_EQ(Tell(c.exit), c.line);
    ASSERT_EQ(Fake().log_entries.size(), 1u);
    EXPECT_NE(Fake().log_entries[0].find("\nFailure: " + c.line + "\n"), std::string::npos)
        << Fake().log_entries[0];
    ASSERT_EQ(Fake().boxes.size(), c.box.empty() ? 0u : 1u) << c.line;
    if (!c.box.empty()) {
      EXPECT_EQ(Fake().boxes[0].text, c.box + "\n\n詳細：" + kLog);
    }
  }
}

// The log's path is the player's: a folder there may hold a bidirectional
// control, which the box writes out as it does in the game's names.
TEST_F(GameExitTest, TheBoxWritesOutTheBidiControlsOfTheLogsPath) {
  Fake().log_path = "/home/p\xe2\x80\xaegnp/\xe2\x81\xa9state\xe2\x80\xaf/launcher.log";
  Tell(Exit(0xC0000005u));
  ASSERT_EQ(Fake().boxes.size(), 1u);
  const std::string& text = Fake().boxes[0].text;
  // U+202F, a narrow no-break space, is no control, and stays.
  EXPECT_EQ(text.substr(text.rfind("\n\n")),
            "\n\nDetails: /home/p<U+202E>gnp/<U+2069>state\xe2\x80\xaf/launcher.log");
}

TEST_F(GameExitTest, TheDllThatIsForAnotherMachineOrTooOldIsNamed) {
  GameExit foreign = Exit(0xC000007Bu);
  foreign.foreign_dll = "quorvane_engine.dll";
  foreign.foreign_machine = "32-bit x86";
  foreign.game_machine = "64-bit x86";
  const std::string kForeign =
      "the DLL \"quorvane_engine.dll\" is built for 32-bit x86, but the game is built for 64-bit "
      "x86.";
  EXPECT_EQ(Tell(foreign),
            std::string(kStopped) + "0xC000007B STATUS_INVALID_IMAGE_FORMAT): " + kForeign);
  // Wine passes over such a DLL and reports it as not found.
  ResetFake();
  foreign.code = 0xC0000135u;
  EXPECT_EQ(Tell(foreign), std::string(kStopped) + "0xC0000135 STATUS_DLL_NOT_FOUND): " + kForeign);

  ResetFake();
  GameExit outdated = Exit(0xC0000139u);
  outdated.outdated_dll = "quorvane_engine.dll";
  EXPECT_EQ(Tell(outdated), std::string(kStopped) +
                                "0xC0000139 STATUS_ENTRYPOINT_NOT_FOUND): the DLL "
                                "\"quorvane_engine.dll\" is too old for the game; it lacks a "
                                "function that the game uses.");
}

TEST_F(GameExitTest, TheRuntimesThatPlayersInstallAreKnownByTheirDlls) {
  struct Case {
    const char* dll;
    uint16_t machine;  // the game's
    const char* runtime;
  } cases[] = {
      {"vcruntime140.dll", kX64, "Microsoft Visual C++ Redistributable (x64)"},
      {"VCRUNTIME140_1.DLL", kX64, "Microsoft Visual C++ Redistributable (x64)"},
      {"msvcp140_atomic_wait.dll", kX86, "Microsoft Visual C++ Redistributable (x86)"},
      {"concrt140.dll", kX64, "Microsoft Visual C++ Redistributable (x64)"},
      {"vcomp140.dll", kX64, "Microsoft Visual C++ Redistributable (x64)"},
      {"msvcr120.dll", kX86, "Microsoft Visual C++ 2013 Redistributable (x86)"},
      {"msvcp110.dll", kX64, "Microsoft Visual C++ 2012 Redistributable (x64)"},
      {"msvcr100.dll", kX64, "Microsoft Visual C++ 2010 Redistributable (x64)"},
      {"msvcr90.dll", kX64, "Microsoft Visual C++ 2008 Redistributable (x64)"},
      {"msvcp80.dll", kX86, "Microsoft Visual C++ 2005 Redistributable (x86)"},
      {"d3dx9_43.dll", kX64, "DirectX End-User Runtime"},
      {"D3DX11_43.dll", kX64, "DirectX End-User Runtime"},
      {"d3dcompiler_43.dll", kX64, "DirectX End-User Runtime"},
      {"xinput1_3.dll", kX64, "DirectX End-User Runtime"},
      {"xaudio2_7.dll", kX64, "DirectX End-User Runtime"},
      // The Universal C Runtime, which Windows 7 to 8.1 lack until the
      // Redistributable brings it.
      {"api-ms-win-crt-runtime-l1-1-0.dll", kX64, "Microsoft Visual C++ Redistributable (x64)"},
      {"API-MS-WIN-CRT-HEAP-L1-1-0.DLL", kX86, "Microsoft Visual C++ Redistributable (x86)"},
      {"ucrtbase.dll", kX64, "Microsoft Visual C++ Redistributable (x64)"},
      // An ARM64 game needs the ARM64 build, which the older years never had;
      // a 32-bit ARM game, a build that the player has to find.
      {"vcruntime140.dll", kArm64, "Microsoft Visual C++ Redistributable (ARM64)"},
      {"api-ms-win-crt-heap-l1-1-0.dll", kArm64, "Microsoft Visual C++ Redistributable (ARM64)"},
      {"msvcp120.dll", kArm64, "Microsoft Visual C++ 2013 Redistributable"},
      {"msvcp140.dll", kArm, "Microsoft Visual C++ Redistributable"},
      {"d3dx9_43.dll", kArm64, "DirectX End-User Runtime"},
      // What Windows itself carries, and the studio's own.
      {"msvcrt.dll", kX64, ""},
      {"d3dcompiler_47.dll", kX64, ""},
      {"xinput1_4.dll", kX64, ""},
      {"xaudio2_9.dll", kX64, ""},
      {"api-ms-win-core-synch-l1-2-0.dll", kX64, ""},
      {"vcruntime.dll", kX64, ""},
      {"quorvane_engine.dll", kX64, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RuntimeOfDll(c.dll, c.machine), c.runtime) << c.dll;
}

// Where Windows' loader has shown its own box, the watcher adds one only
// when it knows more than that box said: the runtime to install, or which
// DLL is for another machine. Wine and Proton show nothing, so every
// failure gets the watcher's box there; a crash always does.
TEST_F(GameExitTest, OneBoxAFailureWhereTheSystemHasShownItsOwn) {
  struct Case {
    DWORD code;
    std::vector<std::string> missing;
    std::string foreign;
    std::string outdated;
    bool system_boxes;
    bool box;
  } cases[] = {
      {0xC0000135u, {"quorvane_engine.dll"}, "", "", true, false},
      {0xC0000135u, {"quorvane_engine.dll"}, "", "", false, true},
      {0xC0000135u, {"quorvane_engine.dll", "vcruntime140.dll"}, "", "", true, true},
      {0xC0000135u, {}, "", "", true, false},
      {0xC000007Bu, {}, "", "", true, false},
      {0xC000007Bu, {}, "quorvane_engine.dll", "", true, true},
      {0xC0000139u, {}, "", "quorvane_engine.dll", true, false},
      {0xC0000139u, {}, "", "quorvane_engine.dll", false, true},
      {0xC0000142u, {}, "", "", true, false},
      {0xC0000142u, {}, "", "", false, true},
      {0xC0000005u, {}, "", "", true, true},
      {0xC0000094u, {}, "", "", true, true},
      {0xC000001Du, {}, "", "", true, true},
  };
  for (const Case& c : cases) {
    ResetFake();
    GameExit exit = Exit(c.code);
    exit.missing_dlls = c.missing;
    exit.foreign_dll = c.foreign;
    exit.outdated_dll = c.outdated;
    exit.system_shows_loader_boxes = c.system_boxes;
    // The line is written whether or not a box follows.
    EXPECT_NE(Tell(exit), "");
    EXPECT_EQ(Fake().boxes.size(), c.box ? 1u : 0u)
        << std::hex << c.code << " " << c.system_boxes << " " << c.missing.size();
  }
}

// A DLL of Windows' media features, which the N editions leave out, sends
// the player to the Media Feature Pack, worded in the player's language, in
// the one sentence of what to install; and Windows' own box, which names
// the DLL alone, gets the launcher's beside it.
TEST_F(GameExitTest, AMissingMediaDllSendsThePlayerToTheMediaFeaturePack) {
  for (const char* dll :
       {"mfplat.dll", "MFReadWrite.DLL", "mf.dll", "mfplay.dll", "mfcore.dll", "mfmediaengine.dll",
        "mfsensorgroup.dll", "evr.dll", "wmvcore.dll", "msmpeg2vdec.dll", "msmpeg2adec.dll"})
    EXPECT_EQ(WordedProductOfDll(dll), IDS_MEDIA_FEATURE_PACK) << dll;
  // Named alike, and Windows' own in every edition.
  for (const char* dll : {"mfc140.dll", "mfplat", "quartz.dll", "d3d11.dll"})
    EXPECT_EQ(WordedProductOfDll(dll), 0u) << dll;

  const std::string kBoxStart =
      "「.\\Quorvane」は起動直後に終了しました（0xC0000135 STATUS_DLL_NOT_FOUND）：";
  struct Case {
    std::vector<std::string> missing;
    std::string line;  // after kStopped
    std::string box;   // in Japanese, after kBoxStart
  } cases[] = {
      {{"mfplat.dll"},
       "0xC0000135 STATUS_DLL_NOT_FOUND): the library \"mfplat.dll\" that it needs is not "
       "installed. Install the Media Feature Pack, which Windows N editions leave out (Settings, "
       "Apps, Optional features), then start the game again.",
       "必要なライブラリ「mfplat.dll」がインストールされていません。Windows の N "
       "エディションに含まれていない Media Feature Pack（設定 > アプリ > オプション機能） "
       "をインストールしてから、ゲームをもう一度起動してください。"},
      // One sentence: the runtimes by their names, then the pack, once.
      {{"MFPlat.dll", "vcruntime140.dll", "evr.dll"},
       "0xC0000135 STATUS_DLL_NOT_FOUND): the libraries \"MFPlat.dll\", \"vcruntime140.dll\" and "
       "\"evr.dll\" that it needs are not installed. Install Microsoft Visual C++ Redistributable "
       "(x64) and the Media Feature Pack, which Windows N editions leave out (Settings, Apps, "
       "Optional features), then start the game again.",
       "必要なライブラリ「MFPlat.dll」、「vcruntime140.dll」と「evr.dll」がインストールされていま"
       "せん。Microsoft Visual C++ Redistributable (x64) と Windows の N "
       "エディションに含まれていない Media Feature Pack（設定 > アプリ > オプション機能） "
       "をインストールしてから、ゲームをもう一度起動してください。"},
  };
  module_.strings = WithSentences({{3, ".\\Quorvane"}, {4, "Quorvane"}}, Player::kJapanese);
  for (const Case& c : cases) {
    ResetFake();
    GameExit exit = Exit(0xC0000135u);
    exit.missing_dlls = c.missing;
    exit.system_shows_loader_boxes = true;
    EXPECT_EQ(Tell(exit), kStopped + c.line);
    ASSERT_EQ(Fake().boxes.size(), 1u) << c.missing[0];
    EXPECT_EQ(Fake().boxes[0].text, kBoxStart + c.box);
  }
}

}  // namespace
