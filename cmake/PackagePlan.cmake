cmake_minimum_required(VERSION 3.25)
# Run by scripts/package.sh (cmake -P) before it builds anything: reads and
# checks the game file, and prints what each package will be: its file name,
# version, the folder it takes the game from, the launcher's two texts
# (string ids 3 and 4) and whether it will be signed. Writes PLAN, one line
# for each system the game file gives a command for.
#
#   cmake -DGAME_FILE=<file or empty> -DTOOLS=<folder> -DPLAN=<file>
#         [-DQUORVANE_...=<value>...] -P cmake/PackagePlan.cmake

include("${CMAKE_CURRENT_LIST_DIR}/GameFile.cmake")
if(NOT GAME_FILE)
  set(GAME_FILE "${CMAKE_CURRENT_LIST_DIR}/../examples/quorvane/game.json")
endif()
read_game_file("${GAME_FILE}" "${TOOLS}")
print_game_file()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE deb_arch
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT deb_arch)
  set(deb_arch amd64)
endif()
execute_process(COMMAND uname -m OUTPUT_VARIABLE machine OUTPUT_STRIP_TRAILING_WHITESPACE)

# Signing is tried now, so that a wrong password or a half-given pair stops
# before anything is built.
set(signing "unsigned")
if(QUORVANE_SIGN_PKCS12 OR QUORVANE_SIGN_PASSWORD_FILE)
  if(NOT QUORVANE_SIGN_PKCS12 OR NOT QUORVANE_SIGN_PASSWORD_FILE)
    message(FATAL_ERROR "Signing is half given: -DQUORVANE_SIGN_PKCS12=<file> and "
      "-DQUORVANE_SIGN_PASSWORD_FILE=<file> go together.")
  endif()
  game_signer(signing "${QUORVANE_SIGN_PKCS12}" "file:${QUORVANE_SIGN_PASSWORD_FILE}")
elseif(GAME_SIGN_PKCS12 AND GAME_SIGN_PASSWORD_FILE)
  game_signer(signing "${GAME_SIGN_PKCS12}" "file:${GAME_SIGN_PASSWORD_FILE}")
elseif(GAME_SIGN_PKCS12)
  if(NOT DEFINED ENV{${GAME_SIGN_PASSWORD_VARIABLE}})
    message(FATAL_ERROR "Cannot sign: the game file's signing.passwordVariable names "
      "\"${GAME_SIGN_PASSWORD_VARIABLE}\", which is not set in the environment.")
  endif()
  game_signer(signing "${GAME_SIGN_PKCS12}" "env:${GAME_SIGN_PASSWORD_VARIABLE}")
elseif(QUORVANE_REQUIRE_SIGNING OR GAME_SIGN_REQUIRED)
  if(GAME_COMMAND_WINDOWS)
    message(FATAL_ERROR "Signing is required, and nothing says how to sign: give the game file's "
      "\"signing\" or -DQUORVANE_SIGN_PKCS12=<file> -DQUORVANE_SIGN_PASSWORD_FILE=<file>.")
  endif()
endif()

set(plan "")
foreach(platform IN ITEMS linux windows)
  string(TOUPPER "${platform}" upper)
  set(command "${GAME_COMMAND_${upper}}")
  if(command STREQUAL "")
    message(STATUS "No ${platform} packages: the game file gives no command for ${platform}.")
    continue()
  endif()
  string(APPEND plan "${platform}\n")
  game_folder(folder ${platform})
  if(NOT folder)
    set(folder "(none: the launcher alone)")
  endif()
  if(platform STREQUAL "linux")
    set(names "${GAME_PACKAGE}-${GAME_VERSION}-linux-${machine}.tar.gz"
      "${GAME_PACKAGE}_${GAME_DEB_VERSION}_${deb_arch}.deb")
    set(versions "${GAME_VERSION}" "${GAME_DEB_VERSION}")
    set(signed "unsigned (Linux packages carry no code signature)")
  else()
    set(names "${GAME_PACKAGE}-${GAME_VERSION}-windows-x64.zip"
      "${GAME_PACKAGE}-${GAME_VERSION}-windows-x64.exe")
    set(versions "${GAME_VERSION}" "${GAME_VERSION}")
    set(signed "${signing}")
  endif()
  foreach(name version IN ZIP_LISTS names versions)
    message(STATUS "${name}")
    message(STATUS "  version ${version}; the game from ${folder}")
    message(STATUS "  launcher ${GAME_LAUNCHER}, its texts as it reads them:")
    message(STATUS "    id 3 (the game command): ${command}")
    message(STATUS "    id 4 (the box's title):  ${GAME_NAME}")
    message(STATUS "  ${signed}")
  endforeach()
endforeach()
file(WRITE "${PLAN}" "${plan}")
