/* Traditional Chinese: the launcher's own texts, as translations/en.h
 * describes them. */
#define ZH_TW_START_FAILURE "無法從資料夾「%2」啟動「%1」："
#define ZH_TW_START_FAILURE_UNKNOWN_FOLDER "無法從未知的資料夾啟動「%1」："
#define ZH_TW_STARTS_ITSELF "該命令指向啟動器本身（「%1」），這樣它只會一再地啟動自己。"
#define ZH_TW_ERROR_2 "系統找不到指定的檔案。"
#define ZH_TW_ERROR_3 "系統找不到指定的路徑。"
#define ZH_TW_ERROR_5 "存取被拒。"
#define ZH_TW_ERROR_8 "記憶體資源不足，無法處理此命令。"
#define ZH_TW_ERROR_32 "由於另一個處理程序正在使用檔案，所以無法存取。"
#define ZH_TW_ERROR_87 "參數錯誤。"
#define ZH_TW_ERROR_193 "%1 不是這個系統可以執行的程式。"
#define ZH_TW_ERROR_206 "檔案名稱或副檔名太長。"
#define ZH_TW_THE_FILE_NAMED "檔案「%1」"
#define ZH_TW_THE_FILE "該檔案"
#define ZH_TW_THE_INTERPRETER "直譯器「%1」"
#define ZH_TW_SCRIPT_WINDOWS_LINE_ENDINGS                                                                                              \
  "%1是以 Windows 換行字元儲存的指令碼：系統尋找的直譯器「%2」名稱結尾帶有歸位字元。必須以 Unix " \
  "換行字元儲存。"
#define ZH_TW_INTERPRETER_NOT_INSTALLED "%1是直譯器「%2」的指令碼，但該直譯器未安裝。"
#define ZH_TW_SCRIPT_FOR_INTERPRETER "%1是直譯器「%2」的指令碼。"
#define ZH_TW_LOADER_NOT_INSTALLED "%1是 %2 的程式，需要載入器「%3」，但該載入器未安裝。"
#define ZH_TW_IS_A_FOLDER "%1是資料夾，不是程式。"
#define ZH_TW_IS_A_NAMED_PIPE "%1是具名管道，不是程式。"
#define ZH_TW_IS_A_DEVICE "%1是裝置，不是程式。"
#define ZH_TW_IS_A_SOCKET "%1是通訊端，不是程式。"
#define ZH_TW_ON_NOEXEC "%1位於以「noexec」掛載的檔案系統上，那裡不能執行任何程式。"
#define ZH_TW_NOT_EXECUTABLE "%1沒有執行權限（未標示為可執行）。"
#define ZH_TW_EMPTY_FILE "%1是空的。"
#define ZH_TW_WINDOWS_PROGRAM "%1是 Windows 程式；在 Linux 上需要 Wine 或 Proton 等相容層。"
#define ZH_TW_BYTE_ORDER_MARK                                                  \
  "%1是以位元組順序標記開頭的指令碼（儲存為「含 BOM 的 " \
  "UTF-8」），因此系統看不到它的「#!」行。必須不含 BOM 儲存。"
#define ZH_TW_OTHER_MACHINE "%1是 %2 的程式；這台電腦執行的是 %3 的程式。"
#define ZH_TW_CANNOT_LOAD "%1是 %2 的程式，但系統無法載入它；它可能已損毀或不完整。"
#define ZH_TW_NAME_IS_A_FOLDER_NAMED "名稱「%1」屬於資料夾，而不是程式。"
#define ZH_TW_NAME_IS_A_FOLDER "該名稱屬於資料夾，而不是程式。"
#define ZH_TW_BEING_WRITTEN "另一個程式正在寫入該檔案：可能正在更新。"
#define ZH_TW_UNKNOWN_MACHINE "ELF 機器編號 %1"
#define ZH_TW_STOPPED_AT_START "「%1」啟動後立即停止了（%2）："
#define ZH_TW_REASON_WINDOWS_LINE_ENDINGS \
  "它是以 Windows 換行字元儲存的指令碼，系統無法直接執行。必須以 Unix 換行字元儲存。"
#define ZH_TW_REASON_LIBRARY_MISSING "它需要的程式庫「%1」未安裝。"
#define ZH_TW_REASON_LIBRARIES_MISSING "它需要的程式庫%1未安裝。"
#define ZH_TW_REASON_COMMAND_OR_LIBRARY_MISSING \
  "缺少它需要的命令或程式庫。詳細資訊請見標準錯誤輸出。"
#define ZH_TW_REASON_MAY_NOT_RUN "它啟動的某個程式不允許執行。"
#define ZH_TW_REASON_PROCESSOR "它需要這台電腦沒有的處理器指令。"
#define ZH_TW_REASON_CRASHED "它異常終止了。它的檔案可能已損毀或不完整。"
#define ZH_TW_ENDED_EARLY "「%1」在啟動後 %2 秒內結束了（%3）。"
#define ZH_TW_ENDED_EARLY_ONE_SECOND "「%1」在啟動後 1 秒內結束了（%2）。"
#define ZH_TW_LIBRARY_NAME "「%1」"
#define ZH_TW_NAME_SEPARATOR "、"

#define ZH_TW_REASON_DLL_NOT_FOUND "找不到它需要的某個 DLL。"
#define ZH_TW_INSTALL_RUNTIME "請安裝 %1，然後重新啟動遊戲。"
#define ZH_TW_MEDIA_FEATURE_PACK "Windows N 版未隨附的媒體功能套件（設定 > 應用程式 > 選用功能）"
#define ZH_TW_REASON_DLL_WRONG_MACHINE "DLL「%1」是為 %2 建置的，而遊戲是為 %3 建置的。"
#define ZH_TW_REASON_BAD_IMAGE "它的某個 DLL 已損毀，或是為其他類型的電腦建置的。"
#define ZH_TW_REASON_DLL_TOO_OLD "DLL「%1」對該遊戲而言太舊，缺少遊戲使用的某個函式。"
#define ZH_TW_REASON_ENTRY_POINT "它的某個 DLL 對該遊戲而言太舊，缺少遊戲使用的某個函式。"

#define ZH_TW_REASON_VERSION_MISSING \
  "它需要較新的系統。此系統的程式庫「%1」缺少它建置時所用的版本 %2。"

#define ZH_TW_MORE_NAMES "以及另外 %1 個"
#define ZH_TW_LOG_DETAILS "詳細資訊：%1"
#define ZH_TW_LOADER_NOT_EXECUTABLE "%1需要載入器「%2」，但該載入器沒有執行權限。"
#define ZH_TW_LAST_NAME_SEPARATOR " 和 "
#define ZH_TW_ADVICE_ELEVATION \
  "此遊戲需要以系統管理員身分執行。請重新啟動遊戲，並在 Windows 詢問時允許。"
#define ZH_TW_ADVICE_QUARANTINE \
  "安全性軟體封鎖了遊戲的檔案。請從隔離區還原該檔案或新增排除項目，然後在商店中驗證遊戲檔案。"
#define ZH_TW_ADVICE_APP_CONTROL \
  "Windows 的應用程式控制（例如智慧型應用程式控制）封鎖了該遊戲。工作室的簽章遺失或尚未受信任。"
#define ZH_TW_ADVICE_ADMIN_POLICY \
  "此電腦的系統管理員設定的原則封鎖了該遊戲。請聯絡系統管理員允許它執行。"
#define ZH_TW_ADVICE_ACCESS_DENIED "安全性軟體可能封鎖了遊戲的檔案，或者您的帳戶沒有執行它的權限。"
#define ZH_TW_ADVICE_PATH_TOO_LONG \
  "遊戲的路徑對 Windows 而言太長。請將遊戲移到路徑較短的資料夾（例如 C:\\Games），然後重新啟動。"
