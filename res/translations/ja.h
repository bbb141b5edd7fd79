/* Japanese: the launcher's own texts, as translations/en.h
 * describes them. */
#define JA_START_FAILURE "フォルダー「%2」から「%1」を起動できませんでした："
#define JA_START_FAILURE_UNKNOWN_FOLDER "不明なフォルダーから「%1」を起動できませんでした："
#define JA_STARTS_ITSELF \
  "コマンドがランチャー自身（「%1」）を指しているため、自分自身を何度も起動するだけです。"
#define JA_ERROR_2 "指定されたファイルが見つかりません。"
#define JA_ERROR_3 "指定されたパスが見つかりません。"
#define JA_ERROR_5 "アクセスが拒否されました。"
#define JA_ERROR_8 "このコマンドを実行するのに十分なメモリ リソースがありません。"
#define JA_ERROR_32 "別のプロセスが使用中のため、プロセスはファイルにアクセスできません。"
#define JA_ERROR_87 "パラメーターが間違っています。"
#define JA_ERROR_193 "%1 は、このシステムで実行できるプログラムではありません。"
#define JA_ERROR_206 "ファイル名または拡張子が長すぎます。"
#define JA_THE_FILE_NAMED "ファイル「%1」"
#define JA_THE_FILE "このファイル"
#define JA_THE_INTERPRETER "インタープリター「%1」"
#define JA_SCRIPT_WINDOWS_LINE_ENDINGS                                                                                                       \
  "%1は Windows "                                                                                                                           \
  "の改行で保存されたスクリプトです。システムは名前の末尾に復帰文字の付いたインタープリター「%" \
  "2」を探します。Unix "                                                                                                              \
  "の改行で保存し直してください。"
#define JA_INTERPRETER_NOT_INSTALLED  \
  "%1はインタープリター「%" \
  "2」用のスクリプトですが、このインタープリターはインストールされていません。"
#define JA_SCRIPT_FOR_INTERPRETER "%1はインタープリター「%2」用のスクリプトです。"
#define JA_LOADER_NOT_INSTALLED \
  "%1は %2 用のプログラムで、ローダー「%3」が必要ですが、インストールされていません。"
#define JA_IS_A_FOLDER "%1はフォルダーで、プログラムではありません。"
#define JA_IS_A_NAMED_PIPE "%1は名前付きパイプで、プログラムではありません。"
#define JA_IS_A_DEVICE "%1はデバイスで、プログラムではありません。"
#define JA_IS_A_SOCKET "%1はソケットで、プログラムではありません。"
#define JA_ON_NOEXEC \
  "%1は「noexec」でマウントされたファイル システム上にあり、そこではプログラムを実行できません。"
#define JA_NOT_EXECUTABLE "%1には実行権限がありません（実行可能としてマークされていません）。"
#define JA_EMPTY_FILE "%1は空です。"
#define JA_WINDOWS_PROGRAM \
  "%1は Windows のプログラムです。Linux では Wine や Proton などの互換レイヤーが必要です。"
#define JA_BYTE_ORDER_MARK                                                                     \
  "%1はバイト順マークで始まるスクリプト（「BOM 付き UTF-8」で保存）" \
  "のため、システムが「#!」の行を認識できません。BOM "                   \
  "なしで保存し直してください。"
#define JA_OTHER_MACHINE \
  "%1は %2 用のプログラムです。このコンピューターは %3 用のプログラムを実行します。"
#define JA_CANNOT_LOAD \
  "%1は %2 "          \
  "用のプログラムですが、システムが読み込めません。破損しているか不完全な可能性があります。"
#define JA_NAME_IS_A_FOLDER_NAMED "「%1」はプログラムではなく、フォルダーの名前です。"
#define JA_NAME_IS_A_FOLDER "この名前はプログラムではなく、フォルダーの名前です。"
#define JA_BEING_WRITTEN \
  "別のプログラムがこのファイルに書き込んでいます。更新中の可能性があります。"
#define JA_UNKNOWN_MACHINE "ELF マシン番号 %1"
#define JA_STOPPED_AT_START "「%1」は起動直後に終了しました（%2）："
#define JA_REASON_WINDOWS_LINE_ENDINGS                                                                                           \
  "Windows の改行で保存されたスクリプトのため、システムがそのままでは実行できません。Unix " \
  "の改行で保存し直してください。"
#define JA_REASON_LIBRARY_MISSING "必要なライブラリ「%1」がインストールされていません。"
#define JA_REASON_LIBRARIES_MISSING "必要なライブラリ%1がインストールされていません。"
#define JA_REASON_COMMAND_OR_LIBRARY_MISSING \
  "必要なコマンドまたはライブラリが見つかりません。詳細は標準エラー出力にあります。"
#define JA_REASON_MAY_NOT_RUN "起動しようとしたプログラムの実行が許可されていません。"
#define JA_REASON_PROCESSOR "このコンピューターにないプロセッサ命令が必要です。"
#define JA_REASON_CRASHED "クラッシュしました。ファイルが破損しているか不完全な可能性があります。"
#define JA_ENDED_EARLY "「%1」は起動後 %2 秒以内に終了しました（%3）。"
#define JA_ENDED_EARLY_ONE_SECOND "「%1」は起動後 1 秒以内に終了しました（%2）。"
#define JA_LIBRARY_NAME "「%1」"
#define JA_NAME_SEPARATOR "、"

#define JA_REASON_DLL_NOT_FOUND "必要な DLL が見つかりませんでした。"
#define JA_INSTALL_RUNTIME "%1 をインストールしてから、ゲームをもう一度起動してください。"
#define JA_MEDIA_FEATURE_PACK \
  "Windows の N エディションに含まれていない Media Feature Pack（設定 > アプリ > オプション機能）"
#define JA_REASON_DLL_WRONG_MACHINE "DLL「%1」は %2 用にビルドされていますが、ゲームは %3 用です。"
#define JA_REASON_BAD_IMAGE \
  "DLL のいずれかが破損しているか、別の種類のコンピューター用にビルドされています。"
#define JA_REASON_DLL_TOO_OLD \
  "DLL「%1」はこのゲームには古すぎるため、ゲームが使う関数がありません。"
#define JA_REASON_ENTRY_POINT \
  "DLL のいずれかがこのゲームには古すぎるため、ゲームが使う関数がありません。"

#define JA_REASON_VERSION_MISSING                                                                                                        \
  "より新しいシステムが必要です。このシステムのライブラリ「%1」には、ビルド時のバージョン %2 " \
  "がありません。"

#define JA_MORE_NAMES "ほか %1 件"
#define JA_LOG_DETAILS "詳細：%1"
#define JA_LOADER_NOT_EXECUTABLE \
  "%1にはローダー「%2」が必要ですが、このローダーには実行権限がありません。"
#define JA_LAST_NAME_SEPARATOR " と "
#define JA_ADVICE_ELEVATION                                                                                  \
  "このゲームは管理者として実行する必要があります。もう一度起動し、Windows " \
  "に確認されたら許可してください。"
#define JA_ADVICE_QUARANTINE                                                                                                                      \
  "セキュリティ "                                                                                                                           \
  "ソフトがゲームのファイルをブロックしました。検疫から復元するか除外を追加してから、ストアでゲー" \
  "ムのファイルを検証してください。"
#define JA_ADVICE_APP_CONTROL                            \
  "Windows のアプリ制御（スマート アプリ " \
  "コントロールなど）がゲームをブロックしました。スタジオの署名がないか、まだ信頼されていません。"
#define JA_ADVICE_ADMIN_POLICY                                                                                                                    \
  "このコンピューターの管理者が設定したポリシーによって、ゲームがブロックされています。管理者に許" \
  "可を依頼してください。"
#define JA_ADVICE_ACCESS_DENIED                                                                                                                   \
  "セキュリティ "                                                                                                                           \
  "ソフトがゲームのファイルをブロックしているか、お使いのアカウントに実行権限がない可能性がありま" \
  "す。"
#define JA_ADVICE_PATH_TOO_LONG                                                                                         \
  "ゲームのパスが Windows で扱える長さを超えています。パスの短いフォルダー（C:\\Games " \
  "など）にゲームを移動してから、もう一度起動してください。"
