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
      {"", LAUNCHER_FILE_NAME},
      {" . ", LAUNCHER_FILE_NAME},
      {"CON", "_CON"},
      {"nul.txt", "_nul.txt"},
      {"Com1", "_Com1"},
      {"COM0", "COM0"},
      {"LPT9", "_LPT9"},
      {"COM10", "COM10"},
      {"CONSOLE", "CONSOLE"},
      // What Windows takes for the device: the part before the first dot,
      // blanks at its end left out.
      {"Con .Net", "_Con .Net"},
      {"Aux.", "_Aux"},
      {"Con_Net", "Con_Net"},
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
            "2026-12-09T13:10:00Z " LAUNCHER_FILE_NAME " " LAUNCHER_VERSION_TEXT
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
            "1970-01-01T00:00:00Z " LAUNCHER_FILE_NAME " " LAUNCHER_VERSION_TEXT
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

// The first line's time, in UTC, across the edges of months and years:
// February, and 29 February in a leap year, in the year they belong to.
TEST(SupportLogTest, TheTimeIsTheCalendarsInUtc) {
  struct Case {
    time_t now;
    const char* time;
  } cases[] = {
      {0, "1970-01-01T00:00:00Z"},          {1706745599, "2024-01-31T23:59:59Z"},
      {1675209600, "2023-02-01T00:00:00Z"}, {1709251199, "2024-02-29T23:59:59Z"},
      {1709251200, "2024-03-01T00:00:00Z"}, {951825600, "2000-02-29T12:00:00Z"},
      {4107542399, "2100-02-28T23:59:59Z"}, {4107542400, "2100-03-01T00:00:00Z"},
      {1798761599, "2026-12-31T23:59:59Z"},
  };
  for (const Case& c : cases) {
    std::string text = SupportLog::EntryText(LogEntry(), c.now, "");
    EXPECT_EQ(text.substr(0, text.find(' ')), c.time) << c.now;
  }
}

// Whatever a folder's name holds, each field stays one line, for any reader:
// C0, DEL and C1 controls and the Unicode line separators, which a reader
// that splits lines the Unicode way breaks at, are written out, and so are
// the bidirectional controls, which would show the rest backwards.
TEST(SupportLogTest, EveryControlInAFieldIsWrittenOut) {
  struct Case {
    std::string folder;
    std::string written;
  } cases[] = {
      {"/g/a\x7f", "/g/a<U+007F>"},
      {"/g/\x7f"
       "b\x1f",
       "/g/<U+007F>b<U+001F>"},
      {"/g/\xc2\x85"
       "Command: forged",
       "/g/<U+0085>Command: forged"},
      {"/g/\xc2\x80\xc2\x9f\xc2\xa0", "/g/<U+0080><U+009F>\xc2\xa0"},
      {"/g/\xe2\x80\xa8x\xe2\x80\xa9", "/g/<U+2028>x<U+2029>"},
      {"/g/\xe2\x80\xaegnp.exe", "/g/<U+202E>gnp.exe"},
      {"/g/\xe2\x81\xa6x\xe2\x81\xa9\xe2\x80\x8f", "/g/<U+2066>x<U+2069><U+200F>"},
      // Letters of two and three bytes, and a cut character, stay as they are.
      {"/g/\xc3\xa9\xe6\x97\xa5\xe2\x80", "/g/\xc3\xa9\xe6\x97\xa5\xe2\x80"},
  };
  for (const Case& c : cases) {
    LogEntry entry;
    entry.folder = c.folder;
    entry.command = c.folder;
    entry.system_words = c.folder;
    std::string text = SupportLog::EntryText(entry, 0, c.folder);
    EXPECT_NE(text.find("System: " + c.written + "\nFolder: " + c.written +
                        "\nCommand: " + c.written + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("The system's words:\n  " + c.written + "\n\n"), std::string::npos) << text;
  }
}

// The system's words are kept up to their bound whole, and cut with "…" past
// it, never inside a character.
TEST(SupportLogTest, TheSystemsWordsAreCutAtTheirBound) {
  const size_t most = SupportLog::kLongestSystemWords;
  struct Case {
    std::string words;
    std::string kept;
  } cases[] = {
      {std::string(most, 'x'), std::string(most, 'x')},
      {std::string(most + 1, 'x'), std::string(most, 'x') + "\xe2\x80\xa6"},
      {std::string(most - 1, 'x') + "\xc3\xa9", std::string(most - 1, 'x') + "\xe2\x80\xa6"},
      {std::string(most - 2, 'x') + "\xc3\xa9", std::string(most - 2, 'x') + "\xc3\xa9"},
  };
  for (const Case& c : cases) {
    LogEntry entry;
    entry.system_words = c.words;
    std::string text = SupportLog::EntryText(entry, 0, "");
    EXPECT_EQ(text.substr(text.find("The system's words:\n  ")),
              "The system's words:\n  " + c.kept + "\n\n")
        << c.words.size();
  }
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
