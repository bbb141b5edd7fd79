# What the build takes from the game file. The game tool (cmake/GameFile.cmake)
# reads and checks it, once, and writes every file made from it: the
# launcher's two texts (game/LauncherTexts.h), what the Windows resources
# say of the game (res/GameIdentity.h, res/launcher.manifest), the Linux
# menus' and the .deb's files (res/linux/), the installer's definitions
# (installer/Game.nsh), the signing script (sign.sh) and the values this
# build takes (game/game.cmake). It writes a file only when its content
# changes, so that a new version rebuilds the resources alone and a new text
# only what compiles the texts. Here: the options that the tool is told of,
# and the icons, which are drawn at build time.

include(${CMAKE_CURRENT_LIST_DIR}/GameFile.cmake)
if(QUORVANE_GAME_FILE)
  set(game_file "${QUORVANE_GAME_FILE}")
else()
  set(game_file "${PROJECT_SOURCE_DIR}/examples/quorvane/game.json")
endif()
# The configure step runs again when the game file, the templates the tool
# fills in, or the tool itself change.
file(GLOB game_inputs "${PROJECT_SOURCE_DIR}/res/linux/*" "${PROJECT_SOURCE_DIR}/tools/*")
list(APPEND game_inputs "${game_file}" "${PROJECT_SOURCE_DIR}/res/launcher.manifest.in")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${game_inputs})

# The game's own files, installed beside the launcher: each platform's from
# a folder of its own, or from one folder for a game whose files are the same
# on both; else from the game file's "folders".
set(QUORVANE_GAME_DIR "" CACHE PATH "The game's files, for both platforms")
set(QUORVANE_WINDOWS_GAME_DIR "" CACHE PATH "The Windows game's files (the ZIP)")
set(QUORVANE_LINUX_GAME_DIR "" CACHE PATH "The Linux game's files (the .tar.gz and the .deb)")
set(QUORVANE_INSTALL_LAYOUT "folder" CACHE STRING "folder (the game's folder) or system (.deb)")
set_property(CACHE QUORVANE_INSTALL_LAYOUT PROPERTY STRINGS folder system)
if(NOT QUORVANE_INSTALL_LAYOUT MATCHES "^(folder|system)$")
  message(FATAL_ERROR "QUORVANE_INSTALL_LAYOUT is \"${QUORVANE_INSTALL_LAYOUT}\"; it must be "
    "\"folder\" (the game's folder) or \"system\" (the .deb's layout)")
endif()
set(QUORVANE_SIGN_PKCS12 "" CACHE FILEPATH
  "Windows: a PKCS#12 file with the code-signing certificate and key")
set(QUORVANE_SIGN_PASSWORD_FILE "" CACHE FILEPATH "Windows: a file holding the key's password")
option(QUORVANE_REQUIRE_SIGNING "Windows: fail rather than make unsigned packages" OFF)
if(QUORVANE_SIGN_PKCS12 OR QUORVANE_SIGN_PASSWORD_FILE)
  if(NOT QUORVANE_SIGN_PKCS12 OR NOT QUORVANE_SIGN_PASSWORD_FILE)
    message(FATAL_ERROR "Signing is half given: -DQUORVANE_SIGN_PKCS12=<file> and "
      "-DQUORVANE_SIGN_PASSWORD_FILE=<file> go together.")
  endif()
  foreach(path IN ITEMS "${QUORVANE_SIGN_PKCS12}" "${QUORVANE_SIGN_PASSWORD_FILE}")
    if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
      message(FATAL_ERROR "Cannot sign: the file \"${path}\" does not exist.")
    endif()
  endforeach()
endif()

if(WIN32)
  set(game_platform windows)
else()
  set(game_platform linux)
endif()
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  set(game_arch x64)
else()
  set(game_arch x86)
endif()
find_program(OSSLSIGNCODE osslsigncode)
game_tool("${CMAKE_BINARY_DIR}/tools")
game_commit_time(commit_time)
execute_process(COMMAND "${GAME_TOOL}" configure "${game_file}" "system=${game_platform}"
                        "layout=${QUORVANE_INSTALL_LAYOUT}" "arch=${game_arch}"
                        "source=${PROJECT_SOURCE_DIR}" "binary=${PROJECT_BINARY_DIR}"
                        "prefix=${CMAKE_INSTALL_PREFIX}" "launcher-version=${PROJECT_VERSION}"
                        "windows-folder=${QUORVANE_WINDOWS_GAME_DIR}"
                        "linux-folder=${QUORVANE_LINUX_GAME_DIR}" "both-folder=${QUORVANE_GAME_DIR}"
                        "sign-pkcs12=${QUORVANE_SIGN_PKCS12}"
                        "sign-password-file=${QUORVANE_SIGN_PASSWORD_FILE}"
                        "require-signing=${QUORVANE_REQUIRE_SIGNING}"
                        "osslsigncode=${OSSLSIGNCODE}" "commit-time=${commit_time}"
  RESULT_VARIABLE failed ERROR_VARIABLE problem)
if(failed)
  message(FATAL_ERROR "${problem}")
endif()
include("${PROJECT_BINARY_DIR}/game/game.cmake")
message(STATUS "The game ${GAME_PACKAGE} ${GAME_VERSION}, from ${GAME_FILE}")

# The icons: the game file's, drawn at every size from its PNG at build time,
# or the launcher's own.
if(GAME_ICON)
  set(GAME_ICON_FOLDER "${PROJECT_BINARY_DIR}/game/icons")
  set(outputs "${GAME_ICO}")
  foreach(size IN LISTS GAME_ICON_SIZES)
    list(APPEND outputs "${GAME_ICON_FOLDER}/hicolor/${size}x${size}/apps/${GAME_ID}.png")
  endforeach()
  find_program(GAME_CONVERT convert REQUIRED)
  find_program(GAME_ICOTOOL icotool REQUIRED)
  add_custom_command(OUTPUT ${outputs}
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${GAME_ICON}" "-DFOLDER=${GAME_ICON_FOLDER}"
            "-DID=${GAME_ID}" "-DSIZES=${GAME_ICON_SIZES}" "-DCONVERT=${GAME_CONVERT}"
            "-DICOTOOL=${GAME_ICOTOOL}" -P "${PROJECT_SOURCE_DIR}/cmake/MakeIcons.cmake"
    DEPENDS "${GAME_ICON}" "${PROJECT_SOURCE_DIR}/cmake/MakeIcons.cmake"
    COMMENT "Drawing the game's icons" VERBATIM)
  add_custom_target(GameIcons ALL DEPENDS ${outputs})
else()
  set(GAME_ICON_FOLDER "${PROJECT_SOURCE_DIR}/res/icons")
endif()
