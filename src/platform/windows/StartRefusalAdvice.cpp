// StartRefusalAdvice on Windows. Pure: it calls nothing of the system's,
// so the core's tests use it as the Windows program does.

#include "StringIds.h"
#include "platform/Platform.h"

UINT StartRefusalAdvice(DWORD code) {
  // The system's texts for these name what happened ("Operation did not
  // complete successfully because the file contains a virus or potentially
  // unwanted software.") but not what a player can do about it.
  switch (code) {
    case ERROR_ELEVATION_REQUIRED:
      return IDS_ADVICE_ELEVATION;
    case ERROR_VIRUS_INFECTED:
      return IDS_ADVICE_QUARANTINE;
    case ERROR_SYSTEM_INTEGRITY_POLICY_VIOLATION:
      return IDS_ADVICE_APP_CONTROL;
    case ERROR_ACCESS_DISABLED_BY_POLICY:
      return IDS_ADVICE_ADMIN_POLICY;
    case ERROR_ACCESS_DENIED:
      return IDS_ADVICE_ACCESS_DENIED;
    // "The filename or extension is too long.": the path is, and a shorter
    // one is what helps (long paths need a setting that players rarely
    // have, and do not reach every call of the start).
    case ERROR_FILENAME_EXCED_RANGE:
      return IDS_ADVICE_PATH_TOO_LONG;
    default:
      return 0;
  }
}
