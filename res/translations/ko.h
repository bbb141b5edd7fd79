/* Korean: the launcher's own sentences. Written as LauncherTexts.h says;
 * %1 and %2 are what the sentence names, and each text keeps the inserts of
 * the English one. */
#define TRANSLATION_LANGUAGE "ko"
#define TEXT_START_FAILURE "폴더 \042%2\042에서 \042%1\042을(를) 시작할 수 없습니다: "
#define TEXT_START_FAILURE_UNKNOWN_FOLDER "알 수 없는 폴더에서 \042%1\042을(를) 시작할 수 없습니다: "
#define TEXT_STARTS_ITSELF "명령이 런처 자체(\042%1\042)를 가리키고 있어, 런처가 자기 자신만 계속 다시 시작하게 됩니다."
