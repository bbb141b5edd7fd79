/* French: the launcher's own sentences. Written as LauncherTexts.h says;
 * %1 and %2 are what the sentence names, and each text keeps the inserts of
 * the English one. */
#define TRANSLATION_LANGUAGE "fr"
#define TEXT_START_FAILURE "Impossible de lancer « %1 » depuis le dossier « %2 » : "
#define TEXT_START_FAILURE_UNKNOWN_FOLDER "Impossible de lancer « %1 » depuis un dossier inconnu : "
#define TEXT_STARTS_ITSELF "la commande désigne le lanceur lui-même (« %1 »), qui ne ferait que se relancer encore et encore."
