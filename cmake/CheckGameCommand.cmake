# Run by cpack once the package's files are staged (CPACK_PRE_BUILD_SCRIPTS):
# refuses a package in which the game command does not name a program for
# the package's platform, found as the launcher finds it: the command's
# first token (a quoted part, or up to the first blank or tab; the configure
# step works it out), backslashes as folder separators, from the launcher's
# folder; on Windows ".exe" is added to a name without an extension, as
# CreateProcess does.

set(program "${QUORVANE_GAME_PROGRAM}")
get_filename_component(name "${program}" NAME)
if(QUORVANE_GAME_PLATFORM STREQUAL "windows" AND NOT name MATCHES "\\.")
  string(APPEND program ".exe")
endif()

# The launcher's folder among the staged files.
set(folder
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${QUORVANE_GAME_FOLDER}")
if(IS_ABSOLUTE "${program}")
  set(file "${program}")
else()
  set(file "${folder}/${program}")
endif()

set(problem "")
if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
  set(problem "no file of that name is in the package")
else()
  file(READ "${file}" head LIMIT 4 HEX)
  if(QUORVANE_GAME_PLATFORM STREQUAL "windows" AND NOT head MATCHES "^4d5a")
    set(problem "it is not a Windows program")
  elseif(QUORVANE_GAME_PLATFORM STREQUAL "linux" AND NOT head MATCHES "^(7f454c46|2321)")
    if(head MATCHES "^4d5a")
      set(problem "it is a Windows program, not a Linux one")
    else()
      set(problem "it is not a Linux program (ELF) or script")
    endif()
  endif()
endif()
if(problem)
  # Advice for the mistakes a studio makes: a Windows name in the Linux
  # command, ".exe" in both, or files of the wrong system.
  if(QUORVANE_GAME_PLATFORM STREQUAL "linux" AND program MATCHES "\\.[eE][xX][eE]$")
    set(advice "The Linux command names a Windows program: give the Linux program in the game "
      "file's \"command\": { \"linux\": ... }.")
  elseif(NOT EXISTS "${file}")
    set(advice "Check the game file's \"command\": { \"${QUORVANE_GAME_PLATFORM}\": ... } "
      "(the Windows launcher adds .exe to a name without one), and that its \"folders\" (or "
      "-DQUORVANE_${QUORVANE_GAME_PLATFORM_UPPER}_GAME_DIR=<folder>) give the game's "
      "${QUORVANE_GAME_PLATFORM} files.")
  else()
    set(advice "Give the game's ${QUORVANE_GAME_PLATFORM} files in the game file's \"folders\" "
      "(or -DQUORVANE_${QUORVANE_GAME_PLATFORM_UPPER}_GAME_DIR=<folder>).")
  endif()
  string(CONCAT advice ${advice})
  message(FATAL_ERROR "Refusing the ${QUORVANE_GAME_PLATFORM} package: the game command "
    "\"${QUORVANE_GAME_COMMAND}\" names \"${program}\", and ${problem}. ${advice}")
endif()
