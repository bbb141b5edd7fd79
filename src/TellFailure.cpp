#include "TellFailure.h"

#include "BidiControls.h"
#include "StringIds.h"
#include "settings/StringTableReader.h"

void TellFailure(const LaunchSettings& settings, const std::string& text,
                 const std::string& log_text, LogEntry where, bool box) {
  std::string title = settings.GetErrorTitle();
  where.line = (title.empty() ? "" : title + ": ") + log_text;
  OutputDebugStringA(where.line.c_str());
  std::string log = SupportLog(title).Write(where);
  if (!box) return;
  std::string shown = text;
  if (!log.empty())
    shown += "\n\n" + StringTableReader(settings).ReadWithInserts(IDS_LOG_DETAILS,
                                                                  {WithVisibleBidiControls(log)});
  MessageBoxA(nullptr, shown.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}
