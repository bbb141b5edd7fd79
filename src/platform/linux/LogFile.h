#pragma once

// The support log's file on Linux, under AppendToLog (Platform.h), which
// finds its folder and gives it kLogTurnMilliseconds for its turn.

#include <cstdint>
#include <string>

// Appends `entry` to the log at `path`, a regular file made 0600 where it is
// missing and never followed through a link, as AppendToLog says: taking
// turns with other launchers by a lock on the file, waiting for it at most
// `turn_milliseconds`; moving a log that the entry would take past `limit`
// bytes to `path` + ".1" first, where it has its turn; leaving only a whole
// entry. Whether the entry was written.
bool AppendToLogFile(const std::string& path, const std::string& entry, uint64_t limit,
                     int turn_milliseconds);
