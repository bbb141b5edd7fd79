/* Spanish: the launcher's own sentences. Written as LauncherTexts.h says;
 * %1 and %2 are what the sentence names, and each text keeps the inserts of
 * the English one. */
#define TRANSLATION_LANGUAGE "es"
#define TEXT_START_FAILURE "No se pudo iniciar «%1» desde la carpeta «%2»: "
#define TEXT_START_FAILURE_UNKNOWN_FOLDER "No se pudo iniciar «%1» desde una carpeta desconocida: "
#define TEXT_STARTS_ITSELF "el comando apunta al propio lanzador («%1»), que solo se iniciaría a sí mismo una y otra vez."
