# What a studio ships: the install rules and the packages (CPack).
#
# Two layouts. The game folder (the default, and always on Windows): the
# launcher at the top of the install, beside the game's own files, to unpack
# into the game's folder. The system layout (QUORVANE_INSTALL_LAYOUT=system,
# for the .deb): the launcher and the game in lib/games/quorvane, with a
# desktop entry, icons, AppStream metadata and the package's documents.

# The game's own files, installed beside the launcher: each platform's from
# a folder of its own, or from one folder for a game whose files are the same
# on both.
set(QUORVANE_GAME_DIR "" CACHE PATH "The game's files, for both platforms")
set(QUORVANE_WINDOWS_GAME_DIR "" CACHE PATH "The Windows game's files (the ZIP)")
set(QUORVANE_LINUX_GAME_DIR "" CACHE PATH "The Linux game's files (the .tar.gz and the .deb)")
if(WIN32)
  set(game_dir "${QUORVANE_WINDOWS_GAME_DIR}")
else()
  set(game_dir "${QUORVANE_LINUX_GAME_DIR}")
endif()
if(NOT game_dir)
  set(game_dir "${QUORVANE_GAME_DIR}")
endif()
set(QUORVANE_INSTALL_LAYOUT "folder" CACHE STRING "folder (the game's folder) or system (.deb)")
set_property(CACHE QUORVANE_INSTALL_LAYOUT PROPERTY STRINGS folder system)
if(NOT QUORVANE_INSTALL_LAYOUT MATCHES "^(folder|system)$")
  message(FATAL_ERROR "QUORVANE_INSTALL_LAYOUT is \"${QUORVANE_INSTALL_LAYOUT}\"; it must be "
    "\"folder\" (the game's folder) or \"system\" (the .deb's layout)")
endif()
set(QUORVANE_SIGN_PKCS12 "" CACHE FILEPATH
  "Windows: a PKCS#12 file with the code-signing certificate and key")
set(QUORVANE_SIGN_PASSWORD_FILE "" CACHE FILEPATH "Windows: a file holding the key's password")

# One time for everything that records one (the signature, the release
# date), so that the same sources give the same bytes: SOURCE_DATE_EPOCH,
# else the time of the last commit. It is set in the environment too, where
# string(TIMESTAMP) reads it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT epoch)
    set(epoch 0)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
set(QUORVANE_EPOCH $ENV{SOURCE_DATE_EPOCH})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(data_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

if(QUORVANE_INSTALL_LAYOUT STREQUAL "system" AND NOT WIN32)
  set(system_layout ON)
  set(launcher_folder lib/games/quorvane)
else()
  set(system_layout OFF)
  set(launcher_folder .)
endif()

# The launcher: on Windows, signed when a certificate is given. Signing
# comes last: nothing changes the program after it, and the signing time is
# the fixed one, so signing twice gives the same bytes.
if(WIN32 AND QUORVANE_SIGN_PKCS12 AND QUORVANE_SIGN_PASSWORD_FILE)
  find_program(OSSLSIGNCODE osslsigncode REQUIRED)
  set(signed ${PROJECT_BINARY_DIR}/signed/QuorvaneLauncher.exe)
  add_custom_command(OUTPUT ${signed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/signed
    COMMAND ${CMAKE_COMMAND} -E rm -f ${signed}
    COMMAND ${OSSLSIGNCODE} sign -pkcs12 ${QUORVANE_SIGN_PKCS12}
            -readpass ${QUORVANE_SIGN_PASSWORD_FILE} -h sha256 -n Quorvane
            -i https://quorvane.example/ -time $ENV{SOURCE_DATE_EPOCH}
            -in $<TARGET_FILE:QuorvaneLauncher> -out ${signed}
    DEPENDS QuorvaneLauncher ${QUORVANE_SIGN_PKCS12} ${QUORVANE_SIGN_PASSWORD_FILE}
    COMMENT "Signing QuorvaneLauncher.exe" VERBATIM)
  add_custom_target(SignedLauncher ALL DEPENDS ${signed})
  install(PROGRAMS ${signed} DESTINATION ${launcher_folder})
else()
  install(TARGETS QuorvaneLauncher DESTINATION ${launcher_folder})
endif()

# The game command, from the launcher's texts, and the program that it names
# in the game's folder ("./Quorvane" for .\Quorvane), as the launcher finds it.
file(STRINGS ${PROJECT_SOURCE_DIR}/res/LauncherTexts.h command_line
  REGEX "^#define GAME_COMMAND_TEXT ")
string(REGEX REPLACE "^#define GAME_COMMAND_TEXT \"(.*)\"$" "\\1" game_command "${command_line}")
string(REPLACE "\\\\" "\\" game_command "${game_command}")
string(REGEX REPLACE "^[ \t]+" "" game_program "${game_command}")
if(game_program MATCHES "^\"([^\"]*)")
  set(game_program "${CMAKE_MATCH_1}")
else()
  string(REGEX REPLACE "[ \t].*$" "" game_program "${game_program}")
endif()
string(REPLACE "\\" "/" game_program "${game_program}")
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
# the rest 0644, other shared libraries included; folders 0755. A symbolic
# link is packed as a link, even to a file that is not there (a config.ini
# that points to /etc); a Windows package cannot hold one, and packs the file
# a link names, or leaves out, with a warning, a link to nothing.
set(program_permissions ${data_permissions} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
set(game_folders "")
if(game_dir)
  file(GLOB_RECURSE game_entries LIST_DIRECTORIES true RELATIVE "${game_dir}" "${game_dir}/*")
  execute_process(COMMAND find . -type f -perm -u+x WORKING_DIRECTORY "${game_dir}"
    OUTPUT_VARIABLE marked_to_run OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "(^|\n)\\./" "\\1" marked_to_run "${marked_to_run}")
  string(REPLACE "\n" ";" marked_to_run "${marked_to_run}")
  foreach(entry IN LISTS game_entries)
    set(path "${game_dir}/${entry}")
    get_filename_component(name "${entry}" NAME)
    get_filename_component(folder "${entry}" DIRECTORY)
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
      elseif(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
        message(WARNING "\"${entry}\" in the game's folder is a symbolic link to \"${target}\", "
          "which is not a file there; a Windows package cannot hold a link, so it is left out.")
        continue()
      endif()
    endif()
    if(IS_DIRECTORY "${path}")
      install(DIRECTORY DESTINATION "${launcher_folder}/${entry}")
      list(APPEND game_folders "${entry}")
      continue()
    endif()
    file(READ "${path}" head LIMIT 4 HEX)
    set(permissions ${data_permissions})
    if((head MATCHES "^7f454c46" AND NOT name MATCHES "\\.so(\\.[0-9.]+)?$") OR
       head MATCHES "^2321" OR head MATCHES "^4d5a" OR
       (head MATCHES "^7f454c46" AND name MATCHES "^ld-.*\\.so" AND entry IN_LIST marked_to_run))
      set(permissions ${program_permissions})
    endif()
    install(FILES "${path}" DESTINATION "${launcher_folder}/${folder}" PERMISSIONS ${permissions})
  endforeach()
endif()

if(NOT WIN32 AND NOT system_layout)
  # The game's folder on Linux (the .tar.gz) brings what a player's menu
  # needs, and install.sh, which adds it for the folder it was unpacked in:
  # for the many systems where a .deb does not apply.
  string(TIMESTAMP QUORVANE_RELEASE_DATE "%Y-%m-%d" UTC)
  configure_file(${PROJECT_SOURCE_DIR}/res/linux/com.quorvane.Quorvane.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/res/linux/com.quorvane.Quorvane.metainfo.xml @ONLY)
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/res/linux/install.sh DESTINATION .)
  install(FILES ${PROJECT_BINARY_DIR}/res/linux/com.quorvane.Quorvane.metainfo.xml
    DESTINATION desktop PERMISSIONS ${data_permissions})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/res/icons/ DESTINATION desktop/icons
    FILE_PERMISSIONS ${data_permissions})
endif()

if(system_layout)
  set(QUORVANE_INSTALL_FOLDER ${CMAKE_INSTALL_PREFIX}/${launcher_folder})
  # Exec= as desktop files require it: a path with a blank or
  # another reserved character is quoted, with " ` $ and \ escaped inside;
  # and every backslash is doubled again, as in any value.
  set(QUORVANE_EXEC "${QUORVANE_INSTALL_FOLDER}/QuorvaneLauncher")
  if(QUORVANE_EXEC MATCHES "[ \t\n\"'\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" QUORVANE_EXEC "${QUORVANE_EXEC}")
    set(QUORVANE_EXEC "\"${QUORVANE_EXEC}\"")
  endif()
  string(REPLACE "\\" "\\\\" QUORVANE_EXEC "${QUORVANE_EXEC}")
  # A "%" there would have to be written "%%", which GLib's launchers (gio,
  # GNOME) refuse, since they look for the program before they read it: a
  # folder with one in its name is started through the shell, from Path=.
  if(QUORVANE_INSTALL_FOLDER MATCHES "%")
    set(QUORVANE_EXEC "sh -c \"exec ./QuorvaneLauncher\"")
  endif()
  string(REPLACE "\\" "\\\\" QUORVANE_PATH_VALUE "${QUORVANE_INSTALL_FOLDER}")
  string(TIMESTAMP QUORVANE_RELEASE_DATE "%Y-%m-%d" UTC)
  string(TIMESTAMP QUORVANE_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(linux ${PROJECT_SOURCE_DIR}/res/linux)
  set(made ${PROJECT_BINARY_DIR}/res/linux)
  configure_file(${linux}/com.quorvane.Quorvane.desktop.in ${made}/com.quorvane.Quorvane.desktop
    @ONLY)
  configure_file(${linux}/com.quorvane.Quorvane.metainfo.xml.in
    ${made}/com.quorvane.Quorvane.metainfo.xml @ONLY)
  configure_file(${linux}/changelog.in ${made}/changelog @ONLY)
  # gzip -n: no name or time in the header.
  add_custom_command(OUTPUT ${made}/changelog.gz
    COMMAND gzip -9nc ${made}/changelog > ${made}/changelog.gz
    DEPENDS ${made}/changelog VERBATIM)
  add_custom_target(Changelog ALL DEPENDS ${made}/changelog.gz)

  install(FILES ${made}/com.quorvane.Quorvane.desktop DESTINATION share/applications
    PERMISSIONS ${data_permissions})
  install(FILES ${made}/com.quorvane.Quorvane.metainfo.xml DESTINATION share/metainfo
    PERMISSIONS ${data_permissions})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/res/icons/ DESTINATION share/icons
    FILE_PERMISSIONS ${data_permissions})
  install(FILES ${linux}/copyright ${made}/changelog.gz DESTINATION share/doc/quorvane
    PERMISSIONS ${data_permissions})
  install(FILES ${linux}/lintian-overrides DESTINATION share/lintian/overrides
    RENAME quorvane PERMISSIONS ${data_permissions})
endif()

# The packages. CPack would drop the version's fourth part unless told.
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Quorvane Studio")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quorvane Studio <support@quorvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Launcher of the game Quorvane")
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
  set(CPACK_PACKAGE_FILE_NAME quorvane-${PROJECT_VERSION}-windows-${arch})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/res/windows)
  set(CPACK_QUORVANE_ICON ${PROJECT_SOURCE_DIR}/res/quorvane.ico)
  set(CPACK_QUORVANE_HOMEPAGE https://quorvane.example/)
  # What the installer's script takes from the build, in a file of its own
  # that it includes: CPack would mangle the signing command's quotes.
  set(defines "")
  if(arch STREQUAL "x64")
    set(CPACK_QUORVANE_PROGRAM_FILES PROGRAMFILES64)
    string(APPEND defines "!define PROGRAM_64_BIT\n")
  else()
    set(CPACK_QUORVANE_PROGRAM_FILES PROGRAMFILES)
  endif()
  # Signed as the launcher is: the installer once makensis has written it,
  # and the uninstaller before makensis puts it into the installer.
  if(QUORVANE_SIGN_PKCS12 AND QUORVANE_SIGN_PASSWORD_FILE)
    foreach(path IN ITEMS "${QUORVANE_SIGN_PKCS12}" "${QUORVANE_SIGN_PASSWORD_FILE}")
      if(path MATCHES "[\"'`$\\]")
        message(FATAL_ERROR "The installer cannot be signed with \"${path}\": its name has "
          "one of the characters \" ' ` $ \\, which the signing command cannot pass on.")
      endif()
    endforeach()
    set(sign "'\"${OSSLSIGNCODE}\" sign -pkcs12 \"${QUORVANE_SIGN_PKCS12}\"")
    string(APPEND sign " -readpass \"${QUORVANE_SIGN_PASSWORD_FILE}\" -h sha256 -n Quorvane")
    string(APPEND sign " -i https://quorvane.example/ -time $ENV{SOURCE_DATE_EPOCH}")
    string(APPEND sign " -in \"%1\" -out \"%1.signed\" && mv -f \"%1.signed\" \"%1\"'")
    string(APPEND defines "!finalize ${sign}\n!uninstfinalize ${sign}\n")
  endif()
  # The game's folders, made by the installer even when empty (the files
  # bring the others), and removed by the uninstaller when it leaves them
  # empty, deepest first: a folder with a player's saves in it stays.
  set(make "")
  set(remove "")
  foreach(folder IN LISTS game_folders)
    string(REPLACE "/" "\\" folder "${folder}")
    string(REPLACE "$" "$$" folder "${folder}")
    string(APPEND make "  CreateDirectory \"$INSTDIR\\${folder}\"\n")
    string(PREPEND remove "  RMDir \"$INSTDIR\\${folder}\"\n")
  endforeach()
  string(APPEND defines "!macro QuorvaneMakeFolders\n${make}!macroend\n"
    "!macro QuorvaneRemoveFolders\n${remove}!macroend\n")
  set(CPACK_QUORVANE_NSIS_DEFINES ${PROJECT_BINARY_DIR}/installer/Defines.nsh)
  file(WRITE ${CPACK_QUORVANE_NSIS_DEFINES} "${defines}")
elseif(NOT system_layout)
  set(CPACK_GENERATOR TGZ)
  set(CPACK_PACKAGE_FILE_NAME quorvane-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quorvane.example/)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity | kdialog | x11-utils")
  # The launcher needs no library; a studio's game may, and its package then
  # depends on them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_PACKAGE_DESCRIPTION "Starts the game Quorvane from its folder and gets out of the way.
When the game cannot start, it says why in one error box, shown by zenity,
kdialog or xmessage, whichever the desktop has.")
endif()

# cpack run on its own (as its presets are) packs with the same time as the
# build, and so gives the same bytes; and it refuses a package whose game
# command finds no program for its platform.
if(WIN32)
  set(game_platform windows)
else()
  set(game_platform linux)
endif()
set(game_folder ${launcher_folder})
set(QUORVANE_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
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
