/* Korean: the launcher's own texts, as translations/en.h
 * describes them. */
#define KO_START_FAILURE "폴더 \042%2\042에서 \042%1\042 명령을 실행할 수 없습니다: "
#define KO_START_FAILURE_UNKNOWN_FOLDER "알 수 없는 폴더에서 \042%1\042 명령을 실행할 수 없습니다: "
#define KO_STARTS_ITSELF \
  "명령이 런처 자체(\042%1\042)를 가리키고 있어, 런처가 자기 자신만 계속 다시 시작하게 됩니다."
#define KO_ERROR_2 "지정된 파일을 찾을 수 없습니다."
#define KO_ERROR_3 "지정된 경로를 찾을 수 없습니다."
#define KO_ERROR_5 "액세스가 거부되었습니다."
#define KO_ERROR_8 "이 명령을 처리할 메모리 리소스가 부족합니다."
#define KO_ERROR_32 "다른 프로세스가 파일을 사용 중이기 때문에 프로세스가 액세스할 수 없습니다."
#define KO_ERROR_87 "매개 변수가 틀립니다."
#define KO_ERROR_193 "%1 파일은 이 시스템에서 실행할 수 있는 프로그램이 아닙니다."
#define KO_ERROR_206 "파일 이름이나 확장명이 너무 깁니다."
#define KO_THE_FILE_NAMED "\042%1\042 파일"
#define KO_THE_FILE "이 파일"
#define KO_THE_INTERPRETER "인터프리터인 \042%1\042 파일"
#define KO_SCRIPT_WINDOWS_LINE_ENDINGS                                                                                  \
  "%1은 Windows 줄 끝으로 저장된 스크립트입니다. 시스템이 이름 끝에 캐리지 리턴이 붙은 " \
  "\042%2\042 인터프리터를 "                                                                                      \
  "찾습니다. Unix 줄 끝으로 저장해야 합니다."
#define KO_INTERPRETER_NOT_INSTALLED \
  "%1은 \042%2\042 인터프리터용 스크립트인데, 이 인터프리터가 설치되어 있지 않습니다."
#define KO_SCRIPT_FOR_INTERPRETER "%1은 \042%2\042 인터프리터용 스크립트입니다."
#define KO_LOADER_NOT_INSTALLED \
  "%1은 %2용 프로그램으로 \042%3\042 로더가 필요하지만, 설치되어 있지 않습니다."
#define KO_IS_A_FOLDER "%1은 폴더이며, 프로그램이 아닙니다."
#define KO_IS_A_NAMED_PIPE "%1은 명명된 파이프이며, 프로그램이 아닙니다."
#define KO_IS_A_DEVICE "%1은 장치이며, 프로그램이 아닙니다."
#define KO_IS_A_SOCKET "%1은 소켓이며, 프로그램이 아닙니다."
#define KO_ON_NOEXEC \
  "%1은 \042noexec\042로 마운트된 파일 시스템에 있어, 어떤 프로그램도 실행할 수 없습니다."
#define KO_NOT_EXECUTABLE "%1에는 실행 권한이 없습니다(실행 파일로 표시되어 있지 않음)."
#define KO_EMPTY_FILE "%1은 비어 있습니다."
#define KO_WINDOWS_PROGRAM \
  "%1은 Windows 프로그램입니다. Linux에서는 Wine이나 Proton 같은 호환성 계층이 필요합니다."
#define KO_BYTE_ORDER_MARK                                                                                                 \
  "%1은 바이트 순서 표시로 시작하는 스크립트(\042BOM 포함 UTF-8\042로 저장됨)여서, 시스템이 " \
  "\042#!\042 줄을 인식하지 "                                                                                        \
  "못합니다. BOM 없이 저장해야 합니다."
#define KO_OTHER_MACHINE "%1은 %2용 프로그램입니다. 이 컴퓨터는 %3용 프로그램을 실행합니다."
#define KO_CANNOT_LOAD \
  "%1은 %2용 프로그램이지만 시스템이 불러올 수 없습니다. 손상되었거나 불완전할 수 있습니다."
#define KO_NAME_IS_A_FOLDER_NAMED "\042%1\042 이름은 프로그램이 아니라 폴더의 이름입니다."
#define KO_NAME_IS_A_FOLDER "이 이름은 프로그램이 아니라 폴더의 이름입니다."
#define KO_BEING_WRITTEN "다른 프로그램이 파일에 쓰고 있습니다. 업데이트가 진행 중일 수 있습니다."
#define KO_UNKNOWN_MACHINE "알 수 없는 머신(ELF 머신 %1)"
#define KO_STOPPED_AT_START "\042%1\042 프로그램이 시작하자마자 종료되었습니다(%2): "
#define KO_REASON_WINDOWS_LINE_ENDINGS                                                                                           \
  "Windows 줄 끝으로 저장된 스크립트여서 시스템이 그대로는 실행할 수 없습니다. Unix 줄 끝으로 " \
  "저장해야 합니다."
#define KO_REASON_LIBRARY_MISSING "필요한 \042%1\042 라이브러리가 설치되어 있지 않습니다."
#define KO_REASON_LIBRARIES_MISSING "필요한 %1 라이브러리가 설치되어 있지 않습니다."
#define KO_REASON_COMMAND_OR_LIBRARY_MISSING \
  "필요한 명령이나 라이브러리가 없습니다. 자세한 내용은 표준 오류 출력에 있습니다."
#define KO_REASON_MAY_NOT_RUN "시작하려는 프로그램을 실행할 수 없습니다."
#define KO_REASON_PROCESSOR "이 컴퓨터에 없는 프로세서 명령어가 필요합니다."
#define KO_REASON_CRASHED "비정상 종료되었습니다. 파일이 손상되었거나 불완전할 수 있습니다."
#define KO_ENDED_EARLY "\042%1\042 프로그램이 시작 후 %2초 안에 종료되었습니다(%3)."
#define KO_ENDED_EARLY_ONE_SECOND "\042%1\042 프로그램이 시작 후 1초 안에 종료되었습니다(%2)."
#define KO_LIBRARY_NAME "\042%1\042"
#define KO_NAME_SEPARATOR ", "

#define KO_REASON_DLL_NOT_FOUND "필요한 DLL을 찾을 수 없습니다."
#define KO_INSTALL_RUNTIME " 다음을 설치한 뒤 게임을 다시 시작하세요: %1."
#define KO_MEDIA_FEATURE_PACK "Windows N 및 KN 버전에 없는 미디어 기능 팩(설정 > 앱 > 선택적 기능)"
#define KO_REASON_DLL_WRONG_MACHINE "\042%1\042 DLL은 %2용으로 빌드되었지만 게임은 %3용입니다."
#define KO_REASON_BAD_IMAGE "DLL 중 하나가 손상되었거나 다른 종류의 컴퓨터용으로 빌드되었습니다."
#define KO_REASON_DLL_TOO_OLD \
  "\042%1\042 DLL은 이 게임에 쓰기에는 너무 오래되어, 게임이 사용하는 함수가 없습니다."
#define KO_REASON_ENTRY_POINT \
  "DLL 중 하나가 이 게임에 쓰기에는 너무 오래되어, 게임이 사용하는 함수가 없습니다."

#define KO_REASON_VERSION_MISSING                                                                                                    \
  "더 새로운 시스템이 필요합니다. 이 시스템의 라이브러리 \042%1\042에는 빌드에 사용된 버전(%2)이 " \
  "없습니다."

#define KO_MORE_NAMES " 외 %1개"
#define KO_LOG_DETAILS "자세한 내용: %1"
#define KO_LOADER_NOT_EXECUTABLE \
  "%1에는 \042%2\042 로더가 필요하지만, 이 로더에는 실행 권한이 없습니다."
#define KO_LAST_NAME_SEPARATOR " 및 "
#define KO_ADVICE_ELEVATION \
  "이 게임은 관리자 권한으로 실행해야 합니다. 게임을 다시 시작하고 Windows가 물으면 허용하세요."
#define KO_ADVICE_QUARANTINE                                                                                                    \
  "보안 프로그램이 게임 파일을 차단했습니다. 격리된 항목에서 복원하거나 예외를 추가한 뒤 " \
  "스토어에서 게임 파일을 확인하세요."
#define KO_ADVICE_APP_CONTROL                                                                                                         \
  "Windows 앱 제어(예: 스마트 앱 컨트롤)가 게임을 차단했습니다. 스튜디오의 서명이 없거나, 서명이 " \
  "아직 신뢰되지 않았습니다."
#define KO_ADVICE_ADMIN_POLICY \
  "이 컴퓨터의 관리자가 설정한 정책이 게임을 차단하고 있습니다. 관리자에게 허용을 요청하세요."
#define KO_ADVICE_ACCESS_DENIED \
  "보안 프로그램이 게임 파일을 차단하고 있거나, 계정에 게임을 실행할 권한이 없을 수 있습니다."
#define KO_ADVICE_PATH_TOO_LONG                                                                                                \
  "게임 경로가 Windows에서 처리하기에 너무 깁니다. 경로가 더 짧은 폴더(예: C:\\Games)로 게임을 " \
  "옮긴 뒤 다시 시작하세요."
