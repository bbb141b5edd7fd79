#include "SupportLog.h"

#include "BidiControls.h"
#include "CutText.h"
#include "SafeFolderName.h"
#include "HexNumber.h"
#include "LauncherVersion.h"
#include "Lines.h"
#include "platform/Platform.h"

namespace {

// `text` on one line: each control character written out, C0, DEL and C1,
// and the line and paragraph separators (U+2028, U+2029), where a reader
// that splits lines the Unicode way would see a new field; and the
// bidirectional controls, as the box shows them.
std::string OneLine(const std::string& text) {
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    auto byte = [&](size_t at) -> unsigned {
      return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
    };
    unsigned c = byte(i);
    size_t length = 1;
    if (c == 0xC2 && byte(i + 1) >= 0x80 && byte(i + 1) <= 0x9F) {
      c = byte(i + 1);
      length = 2;
    } else if (c == 0xE2 && byte(i + 1) == 0x80 && (byte(i + 2) == 0xA8 || byte(i + 2) == 0xA9)) {
      c = 0x2000 | (byte(i + 2) & 0x3F);
      length = 3;
    }
    if (c < 0x20 || c == 0x7F || length > 1) {
      line += "<U+" + HexNumber(c, 4) + ">";
      i += length - 1;
    } else {
      line += text[i];
    }
  }
  return WithVisibleBidiControls(line);
}

// `now` as UTC in ISO 8601 ("2026-12-13T09:54:02Z"), worked out here: the C
// library's gmtime and strftime would bring its time zone and locale code
// into the launcher, a sixth more program that every start would map.
std::string UtcTime(time_t now) {
  int64_t seconds = static_cast<int64_t>(now);
  int64_t days = seconds / 86400;
  int64_t of_day = seconds % 86400;
  if (of_day < 0) {
    of_day += 86400;
    --days;
  }
  // Days since 1970-01-01 to a civil date, by eras of 400 years of the
  // Gregorian calendar, each starting on 1 March.
  days += 719468;
  int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  int64_t day_of_era = days - era * 146097;
  int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  int64_t shifted_month = (5 * day_of_year + 2) / 153;
  int64_t day = day_of_year - (153 * shifted_month + 2) / 5 + 1;
  int64_t month = shifted_month < 10 ? shifted_month + 3 : shifted_month - 9;
  int64_t year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
  auto two = [](int64_t n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
  };
  return std::to_string(year) + "-" + two(month) + "-" + two(day) + "T" + two(of_day / 3600) + ":" +
         two(of_day / 60 % 60) + ":" + two(of_day % 60) + "Z";
}

}  // namespace

SupportLog::SupportLog(const std::string& title) : title_(title) {}

std::string SupportLog::FolderName() const { return SafeFolderName(title_, LAUNCHER_FILE_NAME); }

std::string SupportLog::EntryText(const LogEntry& entry, time_t now, const std::string& system) {
  std::string text = UtcTime(now) + " " LAUNCHER_FILE_NAME " " LAUNCHER_VERSION_TEXT "\n";
  text += "System: " + OneLine(system) + "\n";
  text += "Folder: " + OneLine(entry.folder) + "\n";
  text += "Command: " + OneLine(entry.command) + "\n";
  text += "Failure: " + OneLine(entry.line) + "\n";
  std::string words = CutText(entry.system_words, kLongestSystemWords);
  if (!words.empty()) {
    text += "The system's words:\n";
    for (std::string line : Lines(words)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      text += "  " + OneLine(line) + "\n";
    }
  }
  return text + "\n";
}

std::string SupportLog::Write(const LogEntry& entry) const {
  return AppendToLog(FolderName(), EntryText(entry, std::time(nullptr), SystemDescription()),
                     kLargestLog);
}
