#include "EarlyEndReport.h"

#include <vector>

#include "BidiControls.h"
#include "StringIds.h"
#include "TellFailure.h"
#include "settings/StringTableReader.h"

namespace {

// The most names that a list shows; the rest it counts, so that the box
// still fits on a screen.
constexpr size_t kMostNamesShown = 5;

// `list` with `next` after it, joined by `separator`. A separator that is a
// word of Chinese or Japanese (" 和 ", " と ": its first letter from U+3000
// to U+9FFF, E3 to E9 in UTF-8) has blanks for the Latin names beside it,
// the runtimes'; beside a quote mark of those languages (“”, 「」), with
// which a library's name comes, it stands without them, as they write it.
std::string Joined(const std::string& list, std::string separator, const std::string& next) {
  size_t word = separator.find_first_not_of(' ');
  auto byte = [](char c) { return static_cast<unsigned char>(c); };
  if (word != std::string::npos && byte(separator[word]) >= 0xE3 && byte(separator[word]) <= 0xE9) {
    if (!list.empty() && byte(list.back()) >= 0x80 && separator.front() == ' ')
      separator.erase(0, 1);
    if (!next.empty() && byte(next.front()) >= 0x80 && !separator.empty() &&
        separator.back() == ' ')
      separator.pop_back();
  }
  return list + separator + next;
}

}  // namespace

EarlyEndReport::EarlyEndReport(const LaunchSettings& settings) : settings_(settings) {}

std::string EarlyEndReport::NameList(const std::vector<std::string>& names, UINT id_offset) const {
  StringTableReader texts(settings_);
  // Names go in with their bidirectional controls shown, so that they cannot
  // rearrange the rest.
  if (names.size() == 1) return WithVisibleBidiControls(names[0]);
  // One more is named rather than counted, so the count is never 1, whose
  // words differ from the other numbers' in most languages.
  size_t shown = names.size() == kMostNamesShown + 1 ? names.size() : kMostNamesShown;
  std::vector<std::string> quoted;
  for (size_t i = 0; i < names.size() && i < shown; ++i)
    quoted.push_back(
        texts.ReadWithInserts(IDS_LIBRARY_NAME + id_offset, {WithVisibleBidiControls(names[i])}));
  // A list cut short ends with its count, which brings its own "and".
  if (names.size() > shown)
    return List(quoted, false, id_offset) +
           texts.ReadWithInserts(IDS_MORE_NAMES + id_offset,
                                 {std::to_string(names.size() - shown)});
  return List(quoted, true, id_offset);
}

std::string EarlyEndReport::List(const std::vector<std::string>& items, bool whole,
                                 UINT id_offset) const {
  StringTableReader texts(settings_);
  std::string list;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i == 0) {
      list = items[i];
      continue;
    }
    bool last = whole && i + 1 == items.size();
    list =
        Joined(list, texts.Read((last ? IDS_LAST_NAME_SEPARATOR : IDS_NAME_SEPARATOR) + id_offset),
               items[i]);
  }
  return list;
}

std::string EarlyEndReport::Describe(const EarlyEnd& end, UINT id_offset) const {
  StringTableReader texts(settings_);
  std::string command = WithVisibleBidiControls(settings_.GetGameCommand());
  // The window that the watcher watched, which a test launcher shortens; one
  // second has words of its own, as most languages word 1 apart from the
  // other numbers.
  if (end.reason == 0 && end.window_seconds == 1)
    return texts.ReadWithInserts(IDS_ENDED_EARLY_ONE_SECOND + id_offset, {command, end.how});
  if (end.reason == 0)
    return texts.ReadWithInserts(IDS_ENDED_EARLY + id_offset,
                                 {command, std::to_string(end.window_seconds), end.how});

  std::vector<std::string> inserts;
  if (!end.names.empty()) inserts.push_back(NameList(end.names, id_offset));
  for (const std::string& insert : end.inserts) inserts.push_back(WithVisibleBidiControls(insert));
  std::string text = texts.ReadWithInserts(IDS_STOPPED_AT_START + id_offset, {command, end.how}) +
                     texts.ReadWithInserts(end.reason + id_offset, inserts);
  // Every product in one sentence, however many there are: those named as
  // they are, then those that the launcher words in the sentence's language.
  std::vector<std::string> products = end.products;
  for (UINT product : end.worded_products) products.push_back(texts.Read(product + id_offset));
  if (!products.empty())
    text +=
        texts.ReadWithInserts(IDS_INSTALL_RUNTIME + id_offset, {List(products, true, id_offset)});
  return text;
}

void EarlyEndReport::Tell(const EarlyEnd& end) const {
  std::string line = Describe(end, IDS_LOG_SENTENCES);
  std::string shown = end.box ? Describe(end, 0) : "";
  LogEntry where;
  where.folder = end.folder;
  where.command = settings_.GetGameCommand();
  where.system_words = end.system_words;
  TellFailure(settings_, shown, line, where, end.box);
}

void TellEarlyEnd(HINSTANCE instance, const EarlyEnd& end) {
  LaunchSettings settings(instance);
  settings.Load();
  EarlyEndReport(settings).Tell(end);
}
