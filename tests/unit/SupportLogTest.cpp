#include <gtest/gtest.h>

#include "FakeSystem.h"
#include "LauncherVersion.h"
#include "StringIds.h"
#include "SupportLog.h"

namespace {

// Names that no file system refuses, and that are not Windows' devices.
TEST(SupportLogTest, TheFolderIsTheTitleMadeSafeAsAFileName) {
  struct Case {
    std::string title;
    std::string folder;
  } cases[] = {
      {"Quorvane", "Quorvane"},
      {"Quorvan\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac", "Quorvan\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac"},
      {"Quorvane: Saga/II \\ <1|2> \"?\" *", "Quorvane_ Saga_II _ _1_2_ ___ _"},
      {"Tab\there\nand\x7f", "Tab_here_and_"},
      {" ..Dotted.. ", "Dotted"},
      {"../..", "_"},
      {"", "QuorvaneLauncher"},
      {" . ", "QuorvaneLauncher"},
      {"CON", "_CON"},
      {"nul.txt", "_nul.txt"},
      {"Com1", "_Com1"},
      {"COM0", "COM0"},
      {"CONSOLE", "CONSOLE"},
      {std::string(100, 'a'), std::string(64, 'a')},
      // 40 two-byte letters: cut between letters, at 32 of them.
      {[] {
         std::string e;
         for (int i = 0; i < 40; ++i) e += "\xc3\xa9";
         return e;
       }(),
       [] {
         std::string e;
         for (int i = 0; i < 32; ++i) e += "\xc3\xa9";
         return e;
       }()},
  };
  for (const Case& c : cases) EXPECT_EQ(SupportLog(c.title).FolderName(), c.folder) << c.title;
}

TEST(SupportLogTest, AnEntryHoldsEveryFieldOnItsOwnLine) {
  LogEntry entry;
  entry.line = "Quorvane: Could not start \".\\Quorvane\": Access is denied. (error 5)";
  entry.folder = "C:\\Games\\Quorvane";
  entry.command = ".\\Quorvane -windowed";
  EXPECT_EQ(SupportLog::EntryText(entry, 1796821800, "Windows 10.0.19045"),
            "2026-12-09T13:10:00Z QuorvaneLauncher " LAUNCHER_VERSION_TEXT
            "\n"
            "System: Windows 10.0.19045\n"
            "Folder: C:\\Games\\Quorvane\n"
            "Command: .\\Quorvane -windowed\n"
            "Failure: Quorvane: Could not start \".\\Quorvane\": Access is denied. (error 5)\n"
            "\n");

  // The system's words, a line each; a line break anywhere else is written
  // out, so that no field passes for another, nor an entry for two.
  entry.folder = "/home/p/Ga\nmes";
  entry.command = "./game\r\nFailure: forged";
  entry.system_words = "\tlibSDL2-2.0.so.0 => not found\n\tlibvulkan.so.1 => not found\n";
  EXPECT_EQ(SupportLog::EntryText(entry, 0, "Linux 6.1.0 x86_64; Debian GNU/Linux 12"),
            "1970-01-01T00:00:00Z QuorvaneLauncher " LAUNCHER_VERSION_TEXT
            "\n"
            "System: Linux 6.1.0 x86_64; Debian GNU/Linux 12\n"
            "Folder: /home/p/Ga<U+000A>mes\n"
            "Command: ./game<U+000D><U+000A>Failure: forged\n"
            "Failure: Quorvane: Could not start \".\\Quorvane\": Access is denied. (error 5)\n"
            "The system's words:\n"
            "  <U+0009>libSDL2-2.0.so.0 => not found\n"
            "  <U+0009>libvulkan.so.1 => not found\n"
            "\n");

  // However much the system says, an entry stays short.
  entry.system_words = std::string(100000, 'x');
  std::string text = SupportLog::EntryText(entry, 0, "");
  EXPECT_LT(text.size(), SupportLog::kLongestSystemWords + 1024);
  EXPECT_NE(text.find(std::string(SupportLog::kLongestSystemWords, 'x') + "\xe2\x80\xa6\n\n"),
            std::string::npos);
}

// Written where the title says, with the system's name, bounded; what comes
// back is what the box names.
TEST(SupportLogTest, WritesTheEntryToTheTitlesFolder) {
  ResetFake();
  Fake().log_path = "C:\\Users\\p\\AppData\\Local\\Quorvane\\launcher.log";
  LogEntry entry;
  entry.line = "Quorvane: it failed";
  EXPECT_EQ(SupportLog("Quorvane").Write(entry), Fake().log_path);
  ASSERT_EQ(Fake().log_entries.size(), 1u);
  EXPECT_EQ(Fake().log_folders, std::vector<std::string>{"Quorvane"});
  EXPECT_NE(Fake().log_entries[0].find("System: Fake OS 1.0\n"), std::string::npos);
  EXPECT_NE(Fake().log_entries[0].find("Failure: Quorvane: it failed\n"), std::string::npos);
}

}  // namespace
