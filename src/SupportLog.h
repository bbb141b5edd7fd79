#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// What the support log keeps of one failure, beside the time, the
// launcher's version and the system, which it adds itself.
struct LogEntry {
  std::string line;     // the English line, as OutputDebugStringA gets it
  std::string folder;   // the folder the command runs from; "" unknown
  std::string command;  // the game's command; "" where it is missing
  // The system's own words on the failure, where the watcher has them (the
  // loader's lines on what is not found); "" for none.
  std::string system_words;
};

// The log that support asks for: each failure the launcher or its watcher
// tells, as one entry in English, appended to "launcher.log" in a folder
// named for the launcher's title, where the player's programs keep their
// state. It costs the player at most a short wait for its turn at the log
// (AppendToLog): a log that cannot be written is left alone, and a start
// that succeeds never touches it.
class SupportLog {
 public:
  // The most a log holds, in bytes: an entry that would take it past this
  // moves it to "launcher.log.1" first.
  static constexpr uint64_t kLargestLog = 256 * 1024;
  // The most of the system's words an entry keeps, in bytes.
  static constexpr size_t kLongestSystemWords = 4096;

  // `title`: the launcher's title, which names the log's folder, so that
  // another studio's build keeps a log of its own.
  explicit SupportLog(const std::string& title);

  // Appends `entry`. Returns the log's path as the player's system writes
  // it; "" when nothing could be written.
  std::string Write(const LogEntry& entry) const;

  // The folder's name: the title, with what no file name on Windows or
  // Linux may hold (control characters, < > : " / \ | ? *) as "_", without
  // leading and trailing blanks and dots, at most 64 bytes, and not a name
  // that Windows keeps for a device ("CON", "nul.txt"). The launcher's file
  // name where nothing is left.
  std::string FolderName() const;

  // The entry's text, written at `now` on `system` (SystemDescription):
  // its first line the UTC time (ISO 8601) and the launcher's version, then
  // a line each for the system, the folder, the command and the English
  // line, then the system's words, indented, and an empty line. A control
  // character in any of them (C0, DEL, C1, and the line and paragraph
  // separators) is written out ("<U+000A>"), so that an entry cannot pass
  // for two nor a field for another, and so is a bidirectional control
  // ("<U+202E>"), as the box shows it.
  static std::string EntryText(const LogEntry& entry, time_t now, const std::string& system);

 private:
  std::string title_;
};
