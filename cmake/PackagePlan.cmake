cmake_minimum_required(VERSION 3.25)
# Run by scripts/package.sh (cmake -P) before it builds anything: the game
# tool reads and checks the game file, checks each system's folder for the
# program its command names, and prints what each package will be; then the
# signing is tried, so that a wrong password or a half-given pair stops
# before anything is built. Writes PLAN, the systems to make packages for,
# and PLAN.epoch, the packages' date, which every step then takes.
#
#   cmake -DGAME_FILE=<file or empty> -DTOOLS=<folder> -DPLAN=<file>
#         [-DQUORVANE_...=<value>...] -P cmake/PackagePlan.cmake

include("${CMAKE_CURRENT_LIST_DIR}/GameFile.cmake")
if(NOT GAME_FILE)
  set(GAME_FILE "${CMAKE_CURRENT_LIST_DIR}/../examples/quorvane/game.json")
endif()
game_tool("${TOOLS}")

if(QUORVANE_SIGN_PKCS12 OR QUORVANE_SIGN_PASSWORD_FILE)
  if(NOT QUORVANE_SIGN_PKCS12 OR NOT QUORVANE_SIGN_PASSWORD_FILE)
    message(FATAL_ERROR "Signing is half given: -DQUORVANE_SIGN_PKCS12=<file> and "
      "-DQUORVANE_SIGN_PASSWORD_FILE=<file> go together.")
  endif()
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE deb_arch
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT deb_arch)
  set(deb_arch amd64)
endif()
execute_process(COMMAND uname -m OUTPUT_VARIABLE machine OUTPUT_STRIP_TRAILING_WHITESPACE)
game_commit_time(commit_time)
execute_process(COMMAND "${GAME_TOOL}" plan "${GAME_FILE}" "${PLAN}.cmake"
                        "windows-folder=${QUORVANE_WINDOWS_GAME_DIR}"
                        "linux-folder=${QUORVANE_LINUX_GAME_DIR}" "both-folder=${QUORVANE_GAME_DIR}"
                        "sign-pkcs12=${QUORVANE_SIGN_PKCS12}"
                        "sign-password-file=${QUORVANE_SIGN_PASSWORD_FILE}"
                        "require-signing=${QUORVANE_REQUIRE_SIGNING}" "commit-time=${commit_time}"
                        "machine=${machine}" "deb-arch=${deb_arch}"
  RESULT_VARIABLE failed ERROR_VARIABLE problem)
if(failed)
  message(FATAL_ERROR "${problem}")
endif()
include("${PLAN}.cmake")

if(PLAN_SIGN_PKCS12)
  game_passin(passin "${PLAN_SIGN_PASSWORD_FILE}" "${PLAN_SIGN_PASSWORD_VARIABLE}")
  game_signer(signer "${PLAN_SIGN_PKCS12}" "${passin}")
  message(STATUS "The Windows packages will be ${signer}.")
elseif(PLAN_SIGN_REQUIRED AND "windows" IN_LIST PLAN_SYSTEMS)
  message(FATAL_ERROR "Signing is required, and nothing says how to sign: give the game file's "
    "\"signing\" or -DQUORVANE_SIGN_PKCS12=<file> -DQUORVANE_SIGN_PASSWORD_FILE=<file>.")
endif()
string(REPLACE ";" "\n" systems "${PLAN_SYSTEMS}")
file(WRITE "${PLAN}" "${systems}\n")
file(WRITE "${PLAN}.epoch" "${PLAN_EPOCH}\n")
