/* Polish: the launcher's own sentences. Written as LauncherTexts.h says;
 * %1 and %2 are what the sentence names, and each text keeps the inserts of
 * the English one. */
#define TRANSLATION_LANGUAGE "pl"
#define TEXT_START_FAILURE "Nie można uruchomić „%1” z folderu „%2”: "
#define TEXT_START_FAILURE_UNKNOWN_FOLDER "Nie można uruchomić „%1” z nieznanego folderu: "
#define TEXT_STARTS_ITSELF "polecenie wskazuje sam launcher („%1”), który tylko uruchamiałby sam siebie w kółko."
