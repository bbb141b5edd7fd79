/* Simplified Chinese: the launcher's own sentences. Written as LauncherTexts.h says;
 * %1 and %2 are what the sentence names, and each text keeps the inserts of
 * the English one. */
#define TRANSLATION_LANGUAGE "zh_CN"
#define TEXT_START_FAILURE "无法从文件夹“%2”启动“%1”："
#define TEXT_START_FAILURE_UNKNOWN_FOLDER "无法从未知的文件夹启动“%1”："
#define TEXT_STARTS_ITSELF "该命令指向启动器本身（“%1”），这样它只会一次又一次地启动自己。"
