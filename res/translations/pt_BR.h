/* Brazilian Portuguese: the launcher's own sentences. Written as LauncherTexts.h says;
 * %1 and %2 are what the sentence names, and each text keeps the inserts of
 * the English one. */
#define TRANSLATION_LANGUAGE "pt_BR"
#define TEXT_START_FAILURE "Não foi possível iniciar “%1” a partir da pasta “%2”: "
#define TEXT_START_FAILURE_UNKNOWN_FOLDER "Não foi possível iniciar “%1” a partir de uma pasta desconhecida: "
#define TEXT_STARTS_ITSELF "o comando aponta para o próprio inicializador (“%1”), que só iniciaria a si mesmo sem parar."
