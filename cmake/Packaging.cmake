# What a studio ships: the install rules and the packages (CPack).
#
# Two layouts. The game folder (the default, and always on Windows): the
# launcher at the top of the install, beside the game's own files, to unpack
# into the game's folder. The system layout (QUORVANE_INSTALL_LAYOUT=system,
# for the .deb): the launcher and the game in lib/games/quorvane, with a
# desktop entry, icons, AppStream metadata and the package's documents.

set(QUORVANE_GAME_DIR "" CACHE PATH
  "A folder whose contents are installed beside the launcher: the game's own files")
set(QUORVANE_INSTALL_LAYOUT "folder" CACHE STRING "folder (the game's folder) or system (.deb)")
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

if(QUORVANE_GAME_DIR)
  install(DIRECTORY ${QUORVANE_GAME_DIR}/ DESTINATION ${launcher_folder} USE_SOURCE_PERMISSIONS)
endif()

if(system_layout)
  set(QUORVANE_INSTALL_FOLDER ${CMAKE_INSTALL_PREFIX}/${launcher_folder})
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
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME quorvane-${PROJECT_VERSION}-windows-${arch})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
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
include(CPack)
