/* Traditional Chinese: the launcher's own sentences. Written as LauncherTexts.h says;
 * %1 and %2 are what the sentence names, and each text keeps the inserts of
 * the English one. */
#define TRANSLATION_LANGUAGE "zh_TW"
#define TEXT_START_FAILURE "無法從資料夾「%2」啟動「%1」："
#define TEXT_START_FAILURE_UNKNOWN_FOLDER "無法從未知的資料夾啟動「%1」："
#define TEXT_STARTS_ITSELF "該命令指向啟動器本身（「%1」），這樣它只會一再地啟動自己。"
