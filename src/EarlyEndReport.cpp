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
  std::string list;
  for (size_t i = 0; i < names.size() && i < shown; ++i)
    list +=
        (list.empty() ? "" : texts.Read(IDS_NAME_SEPARATOR + id_offset)) +
        texts.ReadWithInserts(IDS_LIBRARY_NAME + id_offset, {WithVisibleBidiControls(names[i])});
  if (names.size() > shown)
    list +=
        texts.ReadWithInserts(IDS_MORE_NAMES + id_offset, {std::to_string(names.size() - shown)});
  return list;
}

std::string EarlyEndReport::ProductList(const std::vector<std::string>& products,
                                        UINT id_offset) const {
  StringTableReader texts(settings_);
  std::string list;
  for (size_t i = 0; i < products.size(); ++i) {
    if (i > 0)
      list += texts.Read((i + 1 == products.size() ? IDS_LAST_NAME_SEPARATOR : IDS_NAME_SEPARATOR) +
                         id_offset);
    list += products[i];
  }
  return list;
}

std::string EarlyEndReport::Describe(const EarlyEnd& end, UINT id_offset) const {
  StringTableReader texts(settings_);
  std::string command = WithVisibleBidiControls(settings_.GetGameCommand());
  if (end.reason == 0)
    return texts.ReadWithInserts(IDS_ENDED_EARLY + id_offset,
                                 {command, std::to_string(kEarlyEndWindowSeconds), end.how});

  std::vector<std::string> inserts;
  if (!end.names.empty()) inserts.push_back(NameList(end.names, id_offset));
  for (const std::string& insert : end.inserts) inserts.push_back(WithVisibleBidiControls(insert));
  std::string text = texts.ReadWithInserts(IDS_STOPPED_AT_START + id_offset, {command, end.how}) +
                     texts.ReadWithInserts(end.reason + id_offset, inserts);
  // Every product in one sentence, however many there are.
  if (!end.products.empty())
    text += texts.ReadWithInserts(IDS_INSTALL_RUNTIME + id_offset,
                                  {ProductList(end.products, id_offset)});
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
