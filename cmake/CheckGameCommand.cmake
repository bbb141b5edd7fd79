# Run by cpack once the package's files are staged (CPACK_PRE_BUILD_SCRIPTS):
# refuses a package in which the game command does not name a program for
# the package's platform, found as the launcher finds it. The game tool
# applies the rule, the same one that scripts/package.sh --dry-run applies
# to the game's folder before anything is built.

set(folder
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${QUORVANE_GAME_FOLDER}")
execute_process(COMMAND "${QUORVANE_GAME_TOOL}" package-check "${QUORVANE_GAME_PLATFORM}"
                        "${folder}" "${GAME_COMMAND}"
  RESULT_VARIABLE refused ERROR_VARIABLE problem ERROR_STRIP_TRAILING_WHITESPACE)
if(refused)
  message(FATAL_ERROR "${problem}")
endif()
