/* English: the launcher's own sentences. Written as LauncherTexts.h says;
 * %1 and %2 are what the sentence names, and each text keeps the inserts of
 * the English one. */
#define TRANSLATION_LANGUAGE "en"
#define TEXT_START_FAILURE "Could not start \042%1\042 from the folder \042%2\042: "
#define TEXT_START_FAILURE_UNKNOWN_FOLDER "Could not start \042%1\042 from an unknown folder: "
#define TEXT_STARTS_ITSELF "the command names the launcher itself (\042%1\042), which would only start itself again and again."
