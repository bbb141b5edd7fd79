/* Russian: the launcher's own sentences. Written as LauncherTexts.h says;
 * %1 and %2 are what the sentence names, and each text keeps the inserts of
 * the English one. */
#define TRANSLATION_LANGUAGE "ru"
#define TEXT_START_FAILURE "Не удалось запустить «%1» из папки «%2»: "
#define TEXT_START_FAILURE_UNKNOWN_FOLDER "Не удалось запустить «%1» из неизвестной папки: "
#define TEXT_STARTS_ITSELF "команда указывает на сам лаунчер («%1»), который лишь запускал бы себя снова и снова."
