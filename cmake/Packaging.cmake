# What a studio ships: the install rules and the packages (CPack), all named
# and worded from the game file (GAME_* values, cmake/GameFile.cmake).
#
# Two layouts. The game folder (the default, and always on Windows): the
# launcher at the top of the install, beside the game's own files, to unpack
# into the game's folder. The system layout (QUORVANE_INSTALL_LAYOUT=system,
# for the .deb): the launcher and the game in lib/games/<package>, with a
# desktop entry, icons, AppStream metadata and the package's documents.

# The game's own files, installed beside the launcher: each platform's from
# a folder of its own, or from one folder for a game whose files are the same
# on both; else from the game file's "folders".
set(QUORVANE_GAME_DIR "" CACHE PATH "The game's files, for both platforms")
set(QUORVANE_WINDOWS_GAME_DIR "" CACHE PATH "The Windows game's files (the ZIP)")
set(QUORVANE_LINUX_GAME_DIR "" CACHE PATH "The Linux game's files (the .tar.gz and the .deb)")
game_folder(game_dir ${game_platform})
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
  set(launcher_folder lib/games/${GAME_PACKAGE})
else()
  set(system_layout OFF)
  set(launcher_folder .)
endif()

# Signing, Windows only: from the command line (both options), else from
# the game file's "signing". Whatever asks for it and cannot be carried out
# (a file missing, half of the pair, a password that does not open the
# certificate) stops here, before anything is made. Signer.txt names the
# signer, or says "unsigned", for scripts/package.sh's summary.
set(sign_pkcs12 "")
set(sign_password_file "")
set(sign_password_variable "")
set(sign_required ${QUORVANE_REQUIRE_SIGNING})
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
  set(sign_pkcs12 "${QUORVANE_SIGN_PKCS12}")
  set(sign_password_file "${QUORVANE_SIGN_PASSWORD_FILE}")
elseif(GAME_SIGN_PKCS12)
  set(sign_pkcs12 "${GAME_SIGN_PKCS12}")
  set(sign_password_file "${GAME_SIGN_PASSWORD_FILE}")
  set(sign_password_variable "${GAME_SIGN_PASSWORD_VARIABLE}")
endif()
if(GAME_SIGN_REQUIRED)
  set(sign_required ON)
endif()
set(signer "unsigned")
if(WIN32 AND sign_pkcs12)
  find_program(OSSLSIGNCODE osslsigncode REQUIRED)
  if(sign_password_variable)
    if(NOT DEFINED ENV{${sign_password_variable}})
      message(FATAL_ERROR "Cannot sign: the game file's signing.passwordVariable names "
        "\"${sign_password_variable}\", which is not set in the environment.")
    endif()
    set(passin "env:${sign_password_variable}")
  else()
    set(passin "file:${sign_password_file}")
  endif()
  game_signer(signer "${sign_pkcs12}" "${passin}")
elseif(WIN32 AND sign_required)
  message(FATAL_ERROR "Signing is required, and nothing says how to sign: give the game file's "
    "\"signing\" or -DQUORVANE_SIGN_PKCS12=<file> -DQUORVANE_SIGN_PASSWORD_FILE=<file>.")
endif()
file(WRITE "${PROJECT_BINARY_DIR}/Signer.txt" "${signer}\n")

# The signing command, a script of the build's (sign.sh IN [OUT]; IN in
# place without OUT) that both the launcher's build and the installer run:
# the password is read from its file, or from the environment when the
# script runs, never from a command line; the signature's description is
# the game's name. Every value is in single quotes, where a shell takes
# each character as it is.
function(shell_quoted out text)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()
set(sign_script "${PROJECT_BINARY_DIR}/sign.sh")
if(WIN32 AND sign_pkcs12)
  shell_quoted(q_tool "${OSSLSIGNCODE}")
  shell_quoted(q_pkcs12 "${sign_pkcs12}")
  shell_quoted(q_name "${GAME_NAME}")
  set(q_url "")
  if(GAME_HOMEPAGE)
    shell_quoted(q_url "${GAME_HOMEPAGE}")
    set(q_url "-i ${q_url} ")
  endif()
  if(sign_password_variable)
    set(password "printenv ${sign_password_variable} |")
    set(readpass /dev/stdin)
  else()
    set(password "")
    shell_quoted(readpass "${sign_password_file}")
  endif()
  file(CONFIGURE OUTPUT "${sign_script}" @ONLY CONTENT [==[#!/bin/sh
# Made by the configure step: signs the Windows program IN into OUT, or in
# place when no OUT is given, at the build's fixed time.
set -e
in=$1
out=${2:-$1.signed}
rm -f "$out"
@password@ @q_tool@ sign -pkcs12 @q_pkcs12@ -readpass @readpass@ -h sha256 -n @q_name@ @q_url@-time @QUORVANE_EPOCH@ -in "$in" -out "$out" >/dev/null
[ -n "${2:-}" ] || mv -f "$out" "$in"
]==])
endif()

# The launcher: on Windows, signed when a certificate is given. Signing
# comes last: nothing changes the program after it, and the signing time is
# the fixed one, so signing twice gives the same bytes.
if(WIN32 AND sign_pkcs12)
  set(signed "${PROJECT_BINARY_DIR}/signed/${GAME_LAUNCHER}.exe")
  add_custom_command(OUTPUT ${signed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/signed
    COMMAND sh ${sign_script} $<TARGET_FILE:QuorvaneLauncher> ${signed}
    DEPENDS QuorvaneLauncher ${sign_pkcs12} ${sign_password_file} ${sign_script}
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

# The game command of this system, and the program that it names in the
# game's folder ("./Quorvane" for .\Quorvane), worked out by the launcher's
# own rule (cmake/GameFile.cmake).
set(game_command "${GAME_COMMAND}")
string(REPLACE "\\" "/" game_program "${GAME_PROGRAM}")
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
                          -name "*]*"
    WORKING_DIRECTORY "${game_dir}" OUTPUT_VARIABLE unpackable OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(unpackable)
    string(REGEX REPLACE "(^|\n)\\./" "\\1  " unpackable "${unpackable}")
    message(FATAL_ERROR "The game's folder \"${game_dir}\" holds what no package can hold: "
      "a named pipe, socket or device, or a name with ; [ or ], which the packaging cannot "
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

# The texts the Linux menus and packages take from the game file: a desktop
# entry's values have their backslashes doubled; XML its five characters
# written out. Where the file gives no summary or description, the launcher
# says what it does for the game.
string(REPLACE "\\" "\\\\" DESKTOP_NAME "${GAME_NAME}")
if(GAME_SUMMARY)
  set(summary "${GAME_SUMMARY}")
  set(deb_summary "${GAME_SUMMARY}")
else()
  set(summary "Start the game ${GAME_NAME}")
  set(deb_summary "Launcher of the game ${GAME_NAME}")
endif()
string(REPLACE "\\" "\\\\" DESKTOP_COMMENT "${summary}")
list(JOIN GAME_CATEGORIES ";" DESKTOP_CATEGORIES)
string(APPEND DESKTOP_CATEGORIES ";")
game_xml(XML_NAME "${GAME_NAME}")
game_xml(XML_SUMMARY "${summary}")
game_xml(XML_PUBLISHER "${GAME_PUBLISHER}")
if(GAME_DESCRIPTION)
  set(XML_DESCRIPTION "")
  set(deb_description "")
  string(REGEX REPLACE "\n[ \t]*\n[\n \t]*" "\n\n" paragraphs "${GAME_DESCRIPTION}")
  string(STRIP "${paragraphs}" paragraphs)
  string(REPLACE ";" "\\;" paragraphs "${paragraphs}")
  string(REPLACE "\n\n" ";" paragraphs "${paragraphs}")
  foreach(paragraph IN LISTS paragraphs)
    string(REPLACE "\n" " " paragraph "${paragraph}")
    game_xml(xml "${paragraph}")
    if(XML_DESCRIPTION)
      string(APPEND XML_DESCRIPTION "\n")
      string(APPEND deb_description "\n\n")
    endif()
    string(APPEND XML_DESCRIPTION "    <p>${xml}</p>")
    string(APPEND deb_description "${paragraph}")
  endforeach()
else()
  set(XML_DESCRIPTION "    <p>
      The launcher of ${XML_NAME}: it starts the game from its folder and gets out of the way.
      When the game cannot start, it says why in one box.
    </p>")
  set(deb_description "Starts the game ${GAME_NAME} from its folder and gets out of the way.
When the game cannot start, it says why in one error box, shown by zenity,
kdialog or xmessage, whichever the desktop has.")
endif()
set(XML_CATEGORIES "")
foreach(category IN LISTS GAME_CATEGORIES)
  if(XML_CATEGORIES)
    string(APPEND XML_CATEGORIES "\n")
  endif()
  string(APPEND XML_CATEGORIES "    <category>${category}</category>")
endforeach()
set(XML_URLS "")
foreach(pair IN ITEMS "homepage;HOMEPAGE" "help;SUPPORT")
  list(GET pair 0 type)
  list(GET pair 1 key)
  if(GAME_${key})
    game_xml(url "${GAME_${key}}")
    if(XML_URLS)
      string(APPEND XML_URLS "\n")
    endif()
    string(APPEND XML_URLS "  <url type=\"${type}\">${url}</url>")
  endif()
endforeach()
string(TIMESTAMP QUORVANE_RELEASE_DATE "%Y-%m-%d" UTC)
set(made ${PROJECT_BINARY_DIR}/res/linux)
set(linux ${PROJECT_SOURCE_DIR}/res/linux)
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
  # for the many systems where a .deb does not apply. install.sh names the
  # game in its first lines, which are written here from the game file.
  configure_file(${linux}/game.metainfo.xml.in "${metainfo}" @ONLY)
  file(READ ${linux}/install.sh script)
  list(JOIN GAME_ICON_SIZES " " sizes)
  foreach(pair IN ITEMS "id;${GAME_ID}" "name;${DESKTOP_NAME}" "comment;${DESKTOP_COMMENT}"
          "launcher;${GAME_LAUNCHER}" "categories;${DESKTOP_CATEGORIES}" "sizes;${sizes}")
    list(GET pair 0 variable)
    list(SUBLIST pair 1 -1 value)
    list(JOIN value ";" value)
    string(REPLACE "'" "'\\''" value "${value}")
    string(REGEX REPLACE "\n${variable}=[^\n]*" "\n${variable}='${value}'" script "${script}")
  endforeach()
  # Written as it is (no ${} of CMake's in a shell script), and replaced only
  # when it changes.
  file(WRITE "${made}/install.sh.new" "${script}")
  configure_file("${made}/install.sh.new" "${made}/install.sh" COPYONLY)
  install(PROGRAMS "${made}/install.sh" DESTINATION .)
  install(FILES "${metainfo}" DESTINATION desktop PERMISSIONS ${data_permissions})
  install_icons(desktop/icons)
endif()

if(system_layout)
  if(NOT GAME_MAINTAINER)
    message(FATAL_ERROR "The game file ${GAME_FILE} has no \"maintainer\" (\"Name <email>\"), "
      "which a .deb must name.")
  endif()
  set(QUORVANE_INSTALL_FOLDER ${CMAKE_INSTALL_PREFIX}/${launcher_folder})
  # Exec= as desktop files require it: a path with a blank or
  # another reserved character is quoted, with " ` $ and \ escaped inside;
  # and every backslash is doubled again, as in any value.
  set(QUORVANE_EXEC "${QUORVANE_INSTALL_FOLDER}/${GAME_LAUNCHER}")
  if(QUORVANE_EXEC MATCHES "[ \t\n\"'\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" QUORVANE_EXEC "${QUORVANE_EXEC}")
    set(QUORVANE_EXEC "\"${QUORVANE_EXEC}\"")
  endif()
  string(REPLACE "\\" "\\\\" QUORVANE_EXEC "${QUORVANE_EXEC}")
  # A "%" there would have to be written "%%", which GLib's launchers (gio,
  # GNOME) refuse, since they look for the program before they read it: a
  # folder with one in its name is started through the shell, from Path=.
  if(QUORVANE_INSTALL_FOLDER MATCHES "%")
    set(QUORVANE_EXEC "sh -c \"exec ./${GAME_LAUNCHER}\"")
  endif()
  string(REPLACE "\\" "\\\\" QUORVANE_PATH_VALUE "${QUORVANE_INSTALL_FOLDER}")
  string(TIMESTAMP QUORVANE_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
  # The copyright file: the licence's own text when the game file gives
  # one; for a proprietary game, the studio's terms.
  set(COPYRIGHT_SOURCE "")
  if(GAME_HOMEPAGE)
    set(COPYRIGHT_SOURCE "Source: ${GAME_HOMEPAGE}\n")
  endif()
  if(GAME_LICENSE_FILE)
    file(READ "${GAME_LICENSE_FILE}" text)
  elseif(GAME_LICENSE STREQUAL "LicenseRef-proprietary")
    set(text "All rights reserved. The launcher and the game may be installed and played by those "
      "who have obtained them from ${GAME_PUBLISHER} or its distributors; they may not be "
      "redistributed without the studio's written permission.")
    string(CONCAT text ${text})
    # Lines of at most 79 columns, as the rest of the file; a ";" of the
    # text is no list separator.
    string(REPLACE ";" "\\;" text "${text}")
    string(REPLACE " " ";" words "${text}")
    set(text "")
    set(line "")
    foreach(word IN LISTS words)
      string(LENGTH "${line} ${word}" width)
      if(line AND width GREATER 78)
        string(APPEND text "${line}\n")
        set(line "${word}")
      elseif(line)
        string(APPEND line " ${word}")
      else()
        set(line "${word}")
      endif()
    endforeach()
    string(APPEND text "${line}")
  else()
    set(text "See /usr/share/common-licenses/ or https://spdx.org/licenses/${GAME_LICENSE}.html")
  endif()
  string(STRIP "${text}" text)
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " COPYRIGHT_LICENSE_TEXT " ${text}")
  configure_file(${linux}/game.desktop.in "${made}/${GAME_ID}.desktop" @ONLY)
  configure_file(${linux}/game.metainfo.xml.in "${metainfo}" @ONLY)
  configure_file(${linux}/changelog.in ${made}/changelog @ONLY)
  configure_file(${linux}/copyright.in ${made}/copyright @ONLY)
  configure_file(${linux}/lintian-overrides.in ${made}/lintian-overrides @ONLY)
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
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${deb_summary}")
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
  # file of its own that it includes as UTF-8: CPack would mangle the
  # signing command's quotes. NSIS reads $ as the start of a variable, so
  # every text has its $ doubled and its " written $\".
  function(nsis_text out text)
    string(REPLACE "$" "$$" text "${text}")
    string(REPLACE "\"" "$\\\"" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
  endfunction()
  string(REGEX REPLACE "[<>:\"/\\|?*]" "" shortcut "${GAME_NAME}")
  string(REGEX REPLACE "[ .]+$" "" shortcut "${shortcut}")
  if(shortcut STREQUAL "")
    set(shortcut "${GAME_LAUNCHER}")
  endif()
  set(defines "")
  foreach(pair IN ITEMS "GAME_NAME;${GAME_NAME}" "GAME_SHORTCUT;${shortcut}"
          "GAME_PUBLISHER;${GAME_PUBLISHER}" "GAME_COPYRIGHT;${GAME_COPYRIGHT}"
          "GAME_VERSION;${GAME_VERSION}" "GAME_VERSION_DOTTED;${GAME_VERSION_DOTTED}"
          "GAME_INSTALL_FOLDER;${GAME_INSTALL_FOLDER}" "GAME_ID;${GAME_ID}"
          "GAME_HOMEPAGE;${GAME_HOMEPAGE}" "GAME_SUPPORT;${GAME_SUPPORT}"
          "LAUNCHER;${GAME_LAUNCHER}.exe" "GAME_ICON;${GAME_ICO}"
          "GAME_LICENSE_FILE;${GAME_LICENSE_FILE}")
    list(GET pair 0 name)
    list(SUBLIST pair 1 -1 value)
    list(JOIN value ";" value)
    if(NOT value STREQUAL "")
      nsis_text(value "${value}")
      string(APPEND defines "!define ${name} \"${value}\"\n")
    endif()
  endforeach()
  if(arch STREQUAL "x64")
    set(CPACK_QUORVANE_PROGRAM_FILES PROGRAMFILES64)
    string(APPEND defines "!define PROGRAM_64_BIT\n")
  else()
    set(CPACK_QUORVANE_PROGRAM_FILES PROGRAMFILES)
  endif()
  # Signed as the launcher is: the installer once makensis has written it,
  # and the uninstaller before makensis puts it into the installer.
  if(sign_pkcs12)
    if(sign_script MATCHES "[\"'`$\\]")
      message(FATAL_ERROR "The installer cannot be signed from the build folder "
        "\"${PROJECT_BINARY_DIR}\": its name has one of the characters \" ' ` $ \\, which "
        "the installer's signing command cannot pass on.")
    endif()
    set(sign "sh \"${sign_script}\" \"%1\"")
    string(APPEND defines "!finalize '${sign}'\n!uninstfinalize '${sign}'\n")
  endif()
  # The game's folders, made by the installer even when empty (the files
  # bring the others), and removed by the uninstaller when it leaves them
  # empty, deepest first: a folder with a player's saves in it stays. The
  # files it removes are those it installed, by name.
  set(make "")
  set(remove "")
  foreach(folder IN LISTS game_folders)
    string(REPLACE "/" "\\" folder "${folder}")
    nsis_text(folder "${folder}")
    string(APPEND make "  CreateDirectory \"$INSTDIR\\${folder}\"\n")
    string(PREPEND remove "  RMDir \"$INSTDIR\\${folder}\"\n")
  endforeach()
  set(delete "  Delete \"$INSTDIR\\${GAME_LAUNCHER}.exe\"\n")
  foreach(file IN LISTS game_files)
    string(REPLACE "/" "\\" file "${file}")
    nsis_text(file "${file}")
    string(APPEND delete "  Delete \"$INSTDIR\\${file}\"\n")
  endforeach()
  string(APPEND defines "!macro GameMakeFolders\n${make}!macroend\n"
    "!macro GameRemoveFiles\n${delete}!macroend\n"
    "!macro GameRemoveFolders\n${remove}!macroend\n")
  set(CPACK_QUORVANE_NSIS_DEFINES ${PROJECT_BINARY_DIR}/installer/Defines.nsh)
  file(CONFIGURE OUTPUT ${CPACK_QUORVANE_NSIS_DEFINES} CONTENT "${defines}")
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
  set(CPACK_PACKAGE_DESCRIPTION "${deb_description}")
endif()

# cpack run on its own (as its presets are) packs with the same time as the
# build, and so gives the same bytes; and it refuses a package whose game
# command finds no program for its platform.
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
