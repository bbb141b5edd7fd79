/* Japanese: the launcher's own sentences. Written as LauncherTexts.h says;
 * %1 and %2 are what the sentence names, and each text keeps the inserts of
 * the English one. */
#define TRANSLATION_LANGUAGE "ja"
#define TEXT_START_FAILURE "フォルダー「%2」から「%1」を起動できませんでした："
#define TEXT_START_FAILURE_UNKNOWN_FOLDER "不明なフォルダーから「%1」を起動できませんでした："
#define TEXT_STARTS_ITSELF "コマンドがランチャー自身（「%1」）を指しているため、自分自身を何度も起動するだけです。"
