# What a studio ships: the install rules and the packages (CPack), all named
# and worded from the game file (GAME_* values, cmake/GameFile.cmake).
#
# Two layouts. The game folder (the default, and always on Windows): the
# launcher at the top of the install, beside the game's own files, to unpack
# into the game's folder. The system layout (QUORVANE_INSTALL_LAYOUT=system,
# for the .deb): the launcher and the game in lib/games/<package>, with a
# desktop entry, icons, AppStream metadata and the package's documents.

# The game's files for this system (the tool worked them out from the game
# file and -DQUORVANE_*GAME_DIR).
set(game_dir "${GAME_FOLDER}")

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(data_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

if(QUORVANE_INSTALL_LAYOUT STREQUAL "system" AND NOT WIN32)
  set(system_layout ON)
  set(launcher_folder lib/games/${GAME_PACKAGE})
else()
  set(system_layout OFF)
  set(launcher_folder .)
endif()

# Signing, Windows only: from the command line (both options), else from
# the game file's "signing" (the tool has worked out which). Whatever asks
# for it and cannot be carried out (a file missing, half of the pair, a
# password that does not open the certificate) stops here, before anything
# is made. Signer.txt names the signer, or says "unsigned", for
# scripts/package.sh's summary. The signing script (sign.sh IN [OUT]; IN in
# place without OUT), which the tool writes, reads the password from its
# file or from the environment, never from a command line.
set(sign_pkcs12 "${GAME_SIGN_PKCS12}")
set(signer "unsigned")
set(sign_script "${PROJECT_BINARY_DIR}/sign.sh")
if(WIN32 AND sign_pkcs12)
  if(NOT OSSLSIGNCODE)
    message(FATAL_ERROR "Cannot sign: osslsigncode is not installed.")
  endif()
  game_passin(passin "${GAME_SIGN_PASSWORD_FILE}" "${GAME_SIGN_PASSWORD_VARIABLE}")
  game_signer(signer "${sign_pkcs12}" "${passin}")
elseif(WIN32 AND GAME_SIGN_REQUIRED)
  message(FATAL_ERROR "Signing is required, and nothing says how to sign: give the game file's "
    "\"signing\" or -DQUORVANE_SIGN_PKCS12=<file> -DQUORVANE_SIGN_PASSWORD_FILE=<file>.")
endif()
file(WRITE "${PROJECT_BINARY_DIR}/Signer.txt" "${signer}\n")

# The launcher: on Windows, signed when a certificate is given. Signing
# comes last: nothing changes the program after it, and the signing time is
# the fixed one, so signing twice gives the same bytes.
if(WIN32 AND sign_pkcs12)
  set(signed "${PROJECT_BINARY_DIR}/signed/${GAME_LAUNCHER}.exe")
  add_custom_command(OUTPUT ${signed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/signed
    COMMAND sh ${sign_script} $<TARGET_FILE:QuorvaneLauncher> ${signed}
    DEPENDS QuorvaneLauncher ${sign_pkcs12} ${GAME_SIGN_PASSWORD_FILE} ${sign_script}
    COMMENT "Signing ${GAME_LAUNCHER}.exe" VERBATIM)
  add_custom_target(SignedLauncher ALL DEPENDS ${signed})
  install(PROGRAMS ${signed} DESTINATION ${launcher_folder})
elseif(QUORVANE_LAUNCHER_PROGRAM)
  # The same launcher as another package's build (scripts/package.sh builds
  # the Linux one once for the .tar.gz and the .deb).
  install(PROGRAMS "${QUORVANE_LAUNCHER_PROGRAM}" DESTINATION ${launcher_folder}
    RENAME "${GAME_LAUNCHER}")
else()
  install(TARGETS QuorvaneLauncher DESTINATION ${launcher_folder})
endif()

# The program this system's game command names in the game's folder
# ("./Quorvane" for .\Quorvane), found by the launcher's own rule.
set(game_program "${GAME_PROGRAM}")
# The other system's program of that name, which a folder that serves both
# systems holds too: Wine would start the Linux "Quorvane" before
# "Quorvane.exe", and a Linux player has no use for the Windows one.
string(REGEX REPLACE "^(\\./)+" "" other_program "${game_program}")
get_filename_component(game_program_name "${game_program}" NAME)
if(game_program_name MATCHES "\\.")
  set(other_program "")
elseif(NOT WIN32)
  string(APPEND other_program ".exe")
endif()

# Every file and folder of the game, folders empty or not (a game's Mods/ or
# saves/ may be), each file with a mode that every player can use, whatever
# mode the studio left it in: programs (ELF, "#!" scripts, Windows programs)
# 0755, and a loader that the studio marked to be run (a bundled
# ld-linux-x86-64.so.2, which a start script or the game's PT_INTERP runs);
# the rest 0644, other shared libraries included; folders 0755. On Linux a
# symbolic link is packed as a link, even to a file that is not there (a
# config.ini that points to /etc). A Windows package cannot hold a link: it
# packs the file a link names and a linked folder's content, and leaves out,
# with a warning, a link to nothing.
set(program_permissions ${data_permissions} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
set(game_folders "")
set(game_files "")
if(game_dir)
  # What no package can hold, found without reading it (a named pipe would
  # never end), and names that a list of files cannot carry.
  execute_process(COMMAND find . ( ! -type f ! -type d ! -type l ) -o -name "*[;[]*" -o
                          -name "*]*" -o -name "*\n*"
    WORKING_DIRECTORY "${game_dir}" OUTPUT_VARIABLE unpackable OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(unpackable)
    string(REGEX REPLACE "(^|\n)\\./" "\\1  " unpackable "${unpackable}")
    message(FATAL_ERROR "The game's folder \"${game_dir}\" holds what no package can hold: "
      "a named pipe, socket or device, or a name with ; [ ] or a line break, which the packaging cannot "
      "pass on. Rename or remove:\n${unpackable}")
  endif()
  if(WIN32)
    set(follow FOLLOW_SYMLINKS)
  else()
    set(follow "")
  endif()
  file(GLOB_RECURSE game_entries ${follow} LIST_DIRECTORIES true RELATIVE "${game_dir}"
    "${game_dir}/*")
  execute_process(COMMAND find -L . -type f -perm -u+x WORKING_DIRECTORY "${game_dir}"
    OUTPUT_VARIABLE marked_to_run OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "(^|\n)\\./" "\\1" marked_to_run "${marked_to_run}")
  string(REPLACE "\n" ";" marked_to_run "${marked_to_run}")
  # The package's own files, which a game file of the same name would
  # silently replace.
  if(WIN32)
    set(own_files "${GAME_LAUNCHER}.exe" Uninstall.exe)
  elseif(system_layout)
    set(own_files "${GAME_LAUNCHER}")
  else()
    set(own_files "${GAME_LAUNCHER}" install.sh desktop)
  endif()
  foreach(entry IN LISTS game_entries)
    set(path "${game_dir}/${entry}")
    get_filename_component(name "${entry}" NAME)
    get_filename_component(folder "${entry}" DIRECTORY)
    string(REGEX REPLACE "/.*" "" top_name "${entry}")
    string(TOLOWER "${top_name}" top_lower)
    foreach(own IN LISTS own_files)
      string(TOLOWER "${own}" own_lower)
      # Windows compares names without case.
      if(top_name STREQUAL own OR (WIN32 AND top_lower STREQUAL own_lower))
        message(FATAL_ERROR "The game's folder \"${game_dir}\" holds \"${entry}\", where the "
          "package puts its own \"${own}\". Rename the game's file, or choose another "
          "\"launcher\" name in the game file.")
      endif()
    endforeach()
    if(entry STREQUAL other_program)
      continue()
    endif()
    if(IS_SYMLINK "${path}")
      file(READ_SYMLINK "${path}" target)
      if(NOT WIN32)
        install(CODE "set(quorvane_link [==[${launcher_folder}/${entry}]==])
          get_filename_component(quorvane_folder \"\${quorvane_link}\" DIRECTORY)
          file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${quorvane_folder}\")
          file(CREATE_LINK [==[${target}]==]
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${quorvane_link}\" SYMBOLIC)")
        continue()
      elseif(NOT EXISTS "${path}")
        message(WARNING "\"${entry}\" in the game's folder is a symbolic link to \"${target}\", "
          "which is not there; a Windows package cannot hold a link, so it is left out.")
        continue()
      endif()
    endif()
    if(IS_DIRECTORY "${path}")
      install(DIRECTORY DESTINATION "${launcher_folder}/${entry}")
      list(APPEND game_folders "${entry}")
      continue()
    endif()
    # Through a link, the file it names, under the link's name.
    file(REAL_PATH "${path}" real)
    file(READ "${real}" head LIMIT 4 HEX)
    set(permissions ${data_permissions})
    if((head MATCHES "^7f454c46" AND NOT name MATCHES "\\.so(\\.[0-9.]+)?$") OR
       head MATCHES "^2321" OR head MATCHES "^4d5a" OR
       (head MATCHES "^7f454c46" AND name MATCHES "^ld-.*\\.so" AND entry IN_LIST marked_to_run))
      set(permissions ${program_permissions})
    endif()
    install(FILES "${real}" DESTINATION "${launcher_folder}/${folder}" PERMISSIONS ${permissions}
      RENAME "${name}")
    list(APPEND game_files "${entry}")
  endforeach()
endif()

set(made ${PROJECT_BINARY_DIR}/res/linux)
set(metainfo "${made}/${GAME_ID}.metainfo.xml")

# The menus' icons, named by the game's id.
macro(install_icons destination)
  foreach(size IN LISTS GAME_ICON_SIZES)
    set(icon "${GAME_ICON_FOLDER}/hicolor/${size}x${size}/apps/${GAME_ID}.png")
    if(NOT GAME_ICON)
      set(icon "${GAME_ICON_FOLDER}/hicolor/${size}x${size}/apps/com.quorvane.Quorvane.png")
    endif()
    install(FILES "${icon}" DESTINATION "${destination}/hicolor/${size}x${size}/apps"
      PERMISSIONS ${data_permissions} RENAME "${GAME_ID}.png")
  endforeach()
endmacro()

if(NOT WIN32 AND NOT system_layout)
  # The game's folder on Linux (the .tar.gz) brings what a player's menu
  # needs, and install.sh, which adds it for the folder it was unpacked in:
  # for the many systems where a .deb does not apply. The tool has written
  # the game's names into install.sh's first lines.
  install(PROGRAMS "${made}/install.sh" DESTINATION .)
  install(FILES "${metainfo}" DESTINATION desktop PERMISSIONS ${data_permissions})
  install_icons(desktop/icons)
endif()

if(system_layout)
  if(NOT GAME_MAINTAINER)
    message(FATAL_ERROR "The game file ${GAME_FILE} has no \"maintainer\" (\"Name <email>\"), "
      "which a .deb must name.")
  endif()
  # gzip -n: no name or time in the header.
  add_custom_command(OUTPUT ${made}/changelog.gz
    COMMAND gzip -9nc ${made}/changelog > ${made}/changelog.gz
    DEPENDS ${made}/changelog VERBATIM)
  add_custom_target(Changelog ALL DEPENDS ${made}/changelog.gz)

  install(FILES "${made}/${GAME_ID}.desktop" DESTINATION share/applications
    PERMISSIONS ${data_permissions})
  install(FILES "${metainfo}" DESTINATION share/metainfo PERMISSIONS ${data_permissions})
  install_icons(share/icons)
  install(FILES ${made}/copyright ${made}/changelog.gz DESTINATION share/doc/${GAME_PACKAGE}
    PERMISSIONS ${data_permissions})
  install(FILES ${made}/lintian-overrides DESTINATION share/lintian/overrides
    RENAME ${GAME_PACKAGE} PERMISSIONS ${data_permissions})
endif()

# The packages, named and versioned by the game file.
set(CPACK_PACKAGE_NAME "${GAME_PACKAGE}")
set(CPACK_PACKAGE_VENDOR "${GAME_PUBLISHER}")
set(CPACK_PACKAGE_VERSION "${GAME_VERSION}")
set(CPACK_PACKAGE_CONTACT "${GAME_MAINTAINER}")
# Every value reaches the packages' configuration as it is, whatever it holds.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
# CPack gives every file in an archive the time SOURCE_DATE_EPOCH names, so
# that the same sources give the same archives; scripts/package.sh sets it.
# The launcher of a Release build, which the packages are made from, is
# stripped when it is linked.
if(WIN32)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(arch x64)
  else()
    set(arch x86)
  endif()
  # The ZIP, to unpack into the game's folder (what stores take), and an
  # installer made from the same files with res/windows/NSIS.template.in.
  set(CPACK_GENERATOR ZIP NSIS)
  set(CPACK_PACKAGE_FILE_NAME "${GAME_PACKAGE}-${GAME_VERSION}-windows-${arch}")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/res/windows)
  # What the installer's script takes from the build and the game file, in a
  # file of its own that it includes as UTF-8 (the tool writes it, every
  # value escaped as makensis reads it), and the game's files, listed at
  # configure time and written as the installer's macros when building.
  if(arch STREQUAL "x64")
    set(CPACK_QUORVANE_PROGRAM_FILES PROGRAMFILES64)
  else()
    set(CPACK_QUORVANE_PROGRAM_FILES PROGRAMFILES)
  endif()
  # Signed as the launcher is: the installer once makensis has written it,
  # and the uninstaller before makensis puts it into the installer (the
  # tool's Game.nsh says so, with this script's path).
  if(sign_pkcs12 AND sign_script MATCHES "[\"'`$\\%]")
    message(FATAL_ERROR "The installer cannot be signed from the build folder "
      "\"${PROJECT_BINARY_DIR}\": its name has one of the characters \" ' ` $ \\ %, which "
      "the installer's signing command cannot pass on.")
  endif()
  # The game's folders, made by the installer even when empty (the files
  # bring the others), and removed by the uninstaller when it leaves them
  # empty, deepest first: a folder with a player's saves in it stays. The
  # files it removes are those it installed, by name. Listed here, one a
  # line, and written as the installer's macros by the tool.
  set(list "")
  foreach(folder IN LISTS game_folders)
    string(APPEND list "d ${folder}\n")
  endforeach()
  foreach(file IN LISTS game_files)
    string(APPEND list "f ${file}\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/installer/files.txt.new "${list}")
  configure_file(${PROJECT_BINARY_DIR}/installer/files.txt.new
    ${PROJECT_BINARY_DIR}/installer/files.txt COPYONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/installer/Files.nsh
    COMMAND "${GAME_TOOL}" nsis-files ${PROJECT_BINARY_DIR}/installer/files.txt "${GAME_LAUNCHER}"
            ${PROJECT_BINARY_DIR}/installer/Files.nsh
    DEPENDS ${PROJECT_BINARY_DIR}/installer/files.txt "${GAME_TOOL}" VERBATIM)
  add_custom_target(InstallerFiles ALL DEPENDS ${PROJECT_BINARY_DIR}/installer/Files.nsh)
  set(CPACK_QUORVANE_NSIS_GAME ${PROJECT_BINARY_DIR}/installer/Game.nsh)
elseif(NOT system_layout)
  set(CPACK_GENERATOR TGZ)
  set(CPACK_PACKAGE_FILE_NAME "${GAME_PACKAGE}-${GAME_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR}")
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_VERSION "${GAME_DEB_VERSION}")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  if(GAME_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GAME_HOMEPAGE}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity | kdialog | x11-utils")
  # The launcher needs no library; a studio's game may, and its package then
  # depends on them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # CPack is given the summary alone; the whole description, as the tool
  # wrapped it, goes into the control file once CPack has made the package.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${GAME_DEB_SUMMARY}")
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebDescription.cmake)
endif()

# cpack run on its own (as its presets are) packs with the same time as the
# build, and so gives the same bytes; and it refuses a package whose game
# command finds no program for its platform.
set(game_folder ${launcher_folder})
configure_file(${PROJECT_SOURCE_DIR}/cmake/CPackProjectConfig.cmake.in
  ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CheckGameCommand.cmake)
if(system_layout)
  # The .deb puts its files under /usr, as Debian's packages do, whatever
  # the prefix; its menu entry points where the prefix says.
  list(APPEND CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CheckDebPrefix.cmake)
endif()
include(CPack)
