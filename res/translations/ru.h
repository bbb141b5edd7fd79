/* Russian: the launcher's own texts, as translations/en.h
 * describes them. */
#define RU_START_FAILURE "Не удалось запустить «%1» из папки «%2». "
#define RU_START_FAILURE_UNKNOWN_FOLDER "Не удалось запустить «%1» из неизвестной папки. "
#define RU_STARTS_ITSELF                                                                                                           \
  "Команда указывает на сам лаунчер («%1»), который лишь запускал бы себя " \
  "снова и снова."
#define RU_ERROR_2 "Не удается найти указанный файл."
#define RU_ERROR_3 "Системе не удается найти указанный путь."
#define RU_ERROR_5 "Отказано в доступе."
#define RU_ERROR_8 "Недостаточно ресурсов памяти для обработки этой команды."
#define RU_ERROR_32                                                                                                         \
  "Процесс не может получить доступ к файлу, так как этот файл занят " \
  "другим процессом."
#define RU_ERROR_87 "Параметр задан неверно."
#define RU_ERROR_193 "Файл «%1» не является программой, которую может запустить эта система."
#define RU_ERROR_206 "Имя файла или его расширение имеет слишком большую длину."
#define RU_THE_FILE_NAMED "Файл «%1»"
#define RU_THE_FILE "Файл"
#define RU_THE_INTERPRETER "Интерпретатор «%1»"
#define RU_SCRIPT_WINDOWS_LINE_ENDINGS                                                                                                 \
  "%1 — скрипт, сохранённый с окончаниями строк Windows: система ищет его "          \
  "интерпретатор «%2» с символом возврата каретки в конце имени. Его нужно " \
  "сохранить с окончаниями строк Unix."
#define RU_INTERPRETER_NOT_INSTALLED "%1 — скрипт для интерпретатора «%2», который не установлен."
#define RU_SCRIPT_FOR_INTERPRETER "%1 — скрипт для интерпретатора «%2»."
#define RU_LOADER_NOT_INSTALLED \
  "%1 — программа для %2, которой нужен загрузчик «%3», а он не установлен."
#define RU_IS_A_FOLDER "%1 — это папка, а не программа."
#define RU_IS_A_NAMED_PIPE "%1 — это именованный канал, а не программа."
#define RU_IS_A_DEVICE "%1 — это устройство, а не программа."
#define RU_IS_A_SOCKET "%1 — это сокет, а не программа."
#define RU_ON_NOEXEC                                                                                                           \
  "%1 находится в файловой системе, смонтированной с «noexec», где нельзя " \
  "запускать программы."
#define RU_NOT_EXECUTABLE "%1 не имеет разрешения на запуск (не помечен как исполняемый)."
#define RU_EMPTY_FILE "%1 пуст."
#define RU_WINDOWS_PROGRAM                                                                                   \
  "%1 — программа для Windows; в Linux ей нужен слой совместимости, " \
  "например Wine или Proton."
#define RU_BYTE_ORDER_MARK                                                                                                       \
  "%1 — скрипт, который начинается с метки порядка байтов (сохранён как " \
  "«UTF-8 с BOM»), поэтому система не видит его строку «#!». Его нужно "              \
  "сохранить без метки."
#define RU_OTHER_MACHINE "%1 — программа для %2; этот компьютер запускает программы для %3."
#define RU_CANNOT_LOAD                                                                                                        \
  "%1 — программа для %2, которую система не может загрузить; возможно, " \
  "она повреждена или неполна."
#define RU_NAME_IS_A_FOLDER_NAMED "Имя «%1» принадлежит папке, а не программе."
#define RU_NAME_IS_A_FOLDER "Имя принадлежит папке, а не программе."
#define RU_BEING_WRITTEN "Другая программа записывает этот файл: возможно, идёт обновление."
#define RU_UNKNOWN_MACHINE "неизвестной машины (машина ELF %1)"
#define RU_STOPPED_AT_START "Работа «%1» прекратилась сразу после запуска (%2): "
#define RU_REASON_WINDOWS_LINE_ENDINGS                                                                                           \
  "это скрипт, сохранённый с окончаниями строк Windows, и система не может " \
  "запустить его как есть. Его нужно сохранить с окончаниями строк Unix."
#define RU_REASON_LIBRARY_MISSING "не установлена необходимая библиотека «%1»."
#define RU_REASON_LIBRARIES_MISSING "не установлены необходимые библиотеки %1."
#define RU_REASON_COMMAND_OR_LIBRARY_MISSING                                                                                 \
  "отсутствует необходимая команда или библиотека. Подробности — в " \
  "стандартном потоке ошибок."
#define RU_REASON_MAY_NOT_RUN "запуск нужной программы запрещён."
#define RU_REASON_PROCESSOR "нужны инструкции процессора, которых нет у этого компьютера."
#define RU_REASON_CRASHED "произошёл сбой. Возможно, файлы повреждены или неполны."
#define RU_ENDED_EARLY "Работа «%1» завершилась в течение %2 секунд после запуска (%3)."
#define RU_ENDED_EARLY_ONE_SECOND "Работа «%1» завершилась в течение секунды после запуска (%2)."
#define RU_LIBRARY_NAME "«%1»"
#define RU_NAME_SEPARATOR ", "

#define RU_REASON_DLL_NOT_FOUND "не найдена необходимая DLL."
#define RU_INSTALL_RUNTIME " Установите %1, затем снова запустите игру."
#define RU_MEDIA_FEATURE_PACK                                                                                                \
  "пакет Media Feature Pack (его нет в выпусках Windows N; Параметры > Приложения > " \
  "Дополнительные компоненты)"
#define RU_REASON_DLL_WRONG_MACHINE "DLL «%1» собрана для %2, а игра — для %3."
#define RU_REASON_BAD_IMAGE "одна из DLL игры повреждена или собрана для другого типа компьютеров."
#define RU_REASON_DLL_TOO_OLD \
  "DLL «%1» слишком старая для игры; в ней нет функции, которую использует игра."
#define RU_REASON_ENTRY_POINT \
  "одна из DLL игры слишком старая; в ней нет функции, которую использует игра."

#define RU_REASON_VERSION_MISSING                                                                                                                                         \
  "нужна более новая система. В библиотеке «%1» этой системы нет версии %2, для которой собрана " \
  "программа."

#define RU_MORE_NAMES " и ещё %1"
#define RU_LOG_DETAILS "Подробности: %1"
#define RU_LOADER_NOT_EXECUTABLE "%1 требует загрузчик «%2», у которого нет разрешения на запуск."
#define RU_LAST_NAME_SEPARATOR " и "
#define RU_ADVICE_ELEVATION                                                                                                                                                 \
  "Игра требует запуска от имени администратора: запустите её снова и разрешите запуск, когда " \
  "Windows спросит."
#define RU_ADVICE_QUARANTINE                                                                                                                                              \
  "Антивирус заблокировал файл игры: восстановите его из карантина или добавьте исключение, " \
  "затем проверьте файлы игры в клиенте магазина."
#define RU_ADVICE_APP_CONTROL                                                                                                                                           \
  "Игру заблокировала функция Windows (например, «Интеллектуальное управление приложениями»): " \
  "подписи студии нет или ей ещё не доверяют."
#define RU_ADVICE_ADMIN_POLICY                                                                                                                                                       \
  "Политика, заданная администратором этого компьютера, блокирует игру; попросите администратора " \
  "разрешить её."
#define RU_ADVICE_ACCESS_DENIED                                                                                                                                 \
  "Возможно, файл игры блокирует программа безопасности или у вашей учётной записи нет " \
  "разрешения на его запуск."
#define RU_ADVICE_PATH_TOO_LONG                                                                                                                                 \
  "Путь к игре слишком длинный для Windows: переместите игру в папку с более коротким путём " \
  "(например, C:\\Games) и запустите её снова."
