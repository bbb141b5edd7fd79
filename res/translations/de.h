/* German: the launcher's own sentences. Written as LauncherTexts.h says;
 * %1 and %2 are what the sentence names, and each text keeps the inserts of
 * the English one. */
#define TRANSLATION_LANGUAGE "de"
#define TEXT_START_FAILURE "„%1“ konnte nicht aus dem Ordner „%2“ gestartet werden: "
#define TEXT_START_FAILURE_UNKNOWN_FOLDER "„%1“ konnte nicht aus einem unbekannten Ordner gestartet werden: "
#define TEXT_STARTS_ITSELF "Der Befehl nennt den Launcher selbst („%1“), der sich nur immer wieder selbst starten würde."
