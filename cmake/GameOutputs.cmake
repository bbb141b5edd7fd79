# What the launcher program takes from the game file (cmake/GameFile.cmake):
# its two texts (game/LauncherTexts.h), what the Windows resources say of
# the game (res/GameIdentity.h, res/launcher.manifest) and its icons. Each
# file is written only when its content changes, so that a new version
# rebuilds the resources alone and a new text only what compiles the texts.

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${GAME_FILE}")

# A text as a string literal that the C++ compiler and the resource compiler
# read alike (see res/LauncherTexts.h): \\ for a backslash, \042 for a double
# quote, \t for a tab; the rest, UTF-8 included, as it is.
function(game_c_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\042" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# A text for XML content or an attribute.
function(game_xml out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(WIN32)
  set(game_platform windows)
else()
  set(game_platform linux)
endif()
string(TOUPPER "${game_platform}" upper)
set(GAME_COMMAND "${GAME_COMMAND_${upper}}")
set(GAME_PROGRAM "${GAME_PROGRAM_${upper}}")
if(GAME_COMMAND STREQUAL "")
  message(FATAL_ERROR "The game file ${GAME_FILE} gives no command for ${game_platform} "
    "(\"command\": { \"${game_platform}\": ... }), so a launcher for ${game_platform} would "
    "start nothing.")
endif()

game_c_literal(GAME_COMMAND_LITERAL "${GAME_COMMAND}")
game_c_literal(GAME_NAME_LITERAL "${GAME_NAME}")
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/game/LauncherTexts.h" @ONLY CONTENT
"/* Made by the configure step from the game file; res/LauncherTexts.h says
 * how these literals are written. */
#ifndef GAME_LAUNCHER_TEXTS_H
#define GAME_LAUNCHER_TEXTS_H

#include \"StringIds.h\"

#define GAME_COMMAND_TEXT @GAME_COMMAND_LITERAL@
#define ERROR_TITLE_TEXT @GAME_NAME_LITERAL@

#endif
")

# The icons: the game file's, drawn at every size from its PNG at build time,
# or the launcher's own.
if(GAME_ICON)
  set(GAME_ICON_FOLDER "${PROJECT_BINARY_DIR}/game/icons")
  set(GAME_ICO "${GAME_ICON_FOLDER}/${GAME_ID}.ico")
  set(GAME_ICON_SIZES 16 24 32 48 64 128 256)
  file(READ "${GAME_ICON}" head LIMIT 20 HEX)
  string(SUBSTRING "${head}" 32 8 width)
  math(EXPR width "0x${width}")
  if(width GREATER_EQUAL 512)
    list(APPEND GAME_ICON_SIZES 512)
  endif()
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
  set(GAME_ICO "${PROJECT_SOURCE_DIR}/res/quorvane.ico")
  set(GAME_ICON_SIZES 16 24 32 48 64 128 256)
endif()

# What the Windows program's version block and manifest say of the game.
# The file version is the launcher's own; the product is the game.
game_c_literal(GAME_PUBLISHER_LITERAL "${GAME_PUBLISHER}")
game_c_literal(GAME_DESCRIPTION_LITERAL "${GAME_NAME} Launcher")
game_c_literal(GAME_COPYRIGHT_LITERAL "Copyright (C) ${GAME_COPYRIGHT}")
game_c_literal(GAME_LAUNCHER_LITERAL "${GAME_LAUNCHER}")
game_c_literal(GAME_LAUNCHER_FILE_LITERAL "${GAME_LAUNCHER}.exe")
game_c_literal(GAME_VERSION_LITERAL "${GAME_VERSION}")
game_c_literal(GAME_ICO_LITERAL "${GAME_ICO}")
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/res/GameIdentity.h" @ONLY CONTENT
"/* Made by the configure step from the game file: what the Windows
 * resources say of the game. */
#define GAME_NAME_TEXT @GAME_NAME_LITERAL@
#define GAME_PUBLISHER_TEXT @GAME_PUBLISHER_LITERAL@
#define GAME_DESCRIPTION_TEXT @GAME_DESCRIPTION_LITERAL@
#define GAME_COPYRIGHT_TEXT @GAME_COPYRIGHT_LITERAL@
#define GAME_LAUNCHER_TEXT @GAME_LAUNCHER_LITERAL@
#define GAME_LAUNCHER_FILE_TEXT @GAME_LAUNCHER_FILE_LITERAL@
#define GAME_VERSION @GAME_VERSION_QUAD@
#define GAME_VERSION_TEXT @GAME_VERSION_LITERAL@
#define GAME_ICON_FILE @GAME_ICO_LITERAL@
")
game_xml(GAME_ID_XML "${GAME_ID}")
game_xml(GAME_DESCRIPTION_XML "${GAME_NAME} Launcher")
configure_file(res/launcher.manifest.in res/launcher.manifest @ONLY)
