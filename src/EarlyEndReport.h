#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "settings/LaunchSettings.h"

// Words a game that ended as it started, as either system's watcher
// describes it (EarlyEnd, Platform.h), in the launcher's sentences from the
// string table of the module that the settings record names.
class EarlyEndReport {
 public:
  explicit EarlyEndReport(const LaunchSettings& settings);

  // The text for `end`, each sentence's id moved by `id_offset`: 0 for the
  // player's language, IDS_LOG_SENTENCES for the log's English. The game's
  // command comes from the settings record.
  std::string Describe(const EarlyEnd& end, UINT id_offset) const;

  // Tells of `end` through TellFailure: the English line and the support
  // log's entry, then the box where `end` deserves one.
  void Tell(const EarlyEnd& end) const;

 private:
  // `names` as the reason's %1 shows them, in the sentences at `id_offset`.
  std::string NameList(const std::vector<std::string>& names, UINT id_offset) const;
  // `items` as one list, joined as the language joins a list: "A, B and C"
  // when it is `whole`, "A, B, C" for a list that goes on with a count.
  std::string List(const std::vector<std::string>& items, bool whole, UINT id_offset) const;

  LaunchSettings settings_;
};
