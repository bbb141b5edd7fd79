/* Turkish: the launcher's own sentences. Written as LauncherTexts.h says;
 * %1 and %2 are what the sentence names, and each text keeps the inserts of
 * the English one. */
#define TRANSLATION_LANGUAGE "tr"
#define TEXT_START_FAILURE "\042%1\042, \042%2\042 klasöründen başlatılamadı: "
#define TEXT_START_FAILURE_UNKNOWN_FOLDER "\042%1\042 bilinmeyen bir klasörden başlatılamadı: "
#define TEXT_STARTS_ITSELF "komut başlatıcının kendisini (\042%1\042) gösteriyor; başlatıcı yalnızca kendini tekrar tekrar başlatırdı."
