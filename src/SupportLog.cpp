#include "SupportLog.h"

#include <cctype>

#include "HexNumber.h"
#include "LauncherVersion.h"
#include "platform/Platform.h"

namespace {

// `text` on one line: each control character written out.
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F)
      line += "<U+" + HexNumber(byte, 4) + ">";
    else
      line += c;
  }
  return line;
}

// `text` cut to `most` bytes at a character's start, with "…" where it was
// cut.
std::string CutAt(const std::string& text, size_t most) {
  if (text.size() <= most) return text;
  size_t cut = most;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "\xe2\x80\xa6";
}

bool IsDeviceName(const std::string& name) {
  // The part before the first dot counts: "nul.txt" is the device too.
  std::string stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (char& c : stem) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return true;
  return stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
         stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

SupportLog::SupportLog(const std::string& title) : title_(title) {}

std::string SupportLog::FolderName() const {
  std::string name;
  for (char c : title_) {
    unsigned char byte = static_cast<unsigned char>(c);
    bool forbidden =
        byte < 0x20 || byte == 0x7F || std::string("<>:\"/\\|?*").find(c) != std::string::npos;
    name += forbidden ? '_' : c;
  }
  size_t first = name.find_first_not_of(" .");
  if (first == std::string::npos) return "QuorvaneLauncher";
  name = name.substr(first, name.find_last_not_of(" .") - first + 1);
  if (name.size() > 64) {
    name = CutAt(name, 64);
    name.erase(name.size() - 3);  // no "…" in a name
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  }
  if (IsDeviceName(name)) name = "_" + name;
  return name;
}

std::string SupportLog::EntryText(const LogEntry& entry, time_t now, const std::string& system) {
  char time[32] = "";
  const struct tm* utc = std::gmtime(&now);
  if (utc == nullptr || std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%SZ", utc) == 0)
    time[0] = '\0';
  std::string text = std::string(time) + " QuorvaneLauncher " LAUNCHER_VERSION_TEXT "\n";
  text += "System: " + OneLine(system) + "\n";
  text += "Folder: " + OneLine(entry.folder) + "\n";
  text += "Command: " + OneLine(entry.command) + "\n";
  text += "Failure: " + OneLine(entry.line) + "\n";
  std::string words = CutAt(entry.system_words, kLongestSystemWords);
  if (!words.empty()) {
    text += "The system's words:\n";
    size_t start = 0;
    while (start < words.size()) {
      size_t end = words.find('\n', start);
      if (end == std::string::npos) end = words.size();
      std::string line = words.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      text += "  " + OneLine(line) + "\n";
      start = end + 1;
    }
  }
  return text + "\n";
}

std::string SupportLog::Write(const LogEntry& entry) const {
  return AppendToLog(FolderName(), EntryText(entry, std::time(nullptr), SystemDescription()),
                     kLargestLog);
}
