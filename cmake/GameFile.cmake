# The game file: the one file of a studio's own that names its game, and
# that every program and package follows (res/game.schema.json describes
# it). CMake never reads it: the game tool (tools/GameText.cpp) does, checks
# it against its rules and writes every file made from it, with each value
# escaped for its format; CMake takes the values it needs from the tool's
# game.cmake, as bracket arguments.
#
# game_tool(FOLDER) builds the tool into FOLDER with the machine's own C++
# compiler (when it is missing or older than its sources) and sets
# GAME_TOOL. Usable in a project and in script mode (cmake/PackagePlan.cmake).

set(GAME_FILE_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/..")

function(game_tool folder)
  set(root "${GAME_FILE_SOURCE_DIR}")
  file(GLOB sources "${root}/tools/*.cpp")
  list(APPEND sources "${root}/src/platform/linux/text/Utf8.cpp")
  file(GLOB headers "${root}/tools/*.h")
  list(APPEND headers "${root}/src/CommandLineProgram.h" "${root}/src/SafeFolderName.h"
    "${root}/src/CutText.h" "${root}/src/AsciiLower.h" "${root}/src/platform/linux/text/Utf8.h")
  set(tool "${folder}/GameText")
  set(stale FALSE)
  if(NOT EXISTS "${tool}")
    set(stale TRUE)
  endif()
  foreach(source IN LISTS sources headers)
    if("${source}" IS_NEWER_THAN "${tool}")
      set(stale TRUE)
    endif()
  endforeach()
  if(stale)
    find_program(GAME_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
    if(NOT EXISTS /usr/include/nlohmann/json.hpp)
      message(FATAL_ERROR "The game tool reads JSON with nlohmann-json, which is not installed: "
        "apt-get install nlohmann-json3-dev (scripts/package.sh and scripts/test.sh do).")
    endif()
    file(MAKE_DIRECTORY "${folder}")
    execute_process(COMMAND "${GAME_HOST_CXX}" -std=c++17 -O1 "-I${root}/src" "-I${root}/tools"
                            ${sources} -o "${tool}"
      RESULT_VARIABLE failed ERROR_VARIABLE errors)
    if(failed)
      message(FATAL_ERROR "Could not build the game tool: ${errors}")
    endif()
  endif()
  set(GAME_TOOL "${tool}" PARENT_SCOPE)
endfunction()

# " Did you mean "NAME"?" for the one of `names` closest to `word`, when one
# is close enough; else nothing.
function(game_nearest_hint out word names)
  execute_process(COMMAND "${GAME_TOOL}" nearest "${word}" ${names}
    OUTPUT_VARIABLE nearest OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(hint "")
  if(nearest)
    set(hint " Did you mean \"${nearest}\"?")
  endif()
  set(${out} "${hint}" PARENT_SCOPE)
endfunction()

# The launcher's last commit time: the date of last resort, when neither
# SOURCE_DATE_EPOCH nor the game file's "released" gives one.
function(game_commit_time out)
  execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY "${GAME_FILE_SOURCE_DIR}"
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT epoch)
    set(epoch 0)
  endif()
  set(${out} "${epoch}" PARENT_SCOPE)
endfunction()

# game_signer(OUT PKCS12 PASSIN) sets OUT to "signed by <the certificate's
# subject>", once the password (openssl's -passin: file:<path> or
# env:<name>) has opened the certificate; a wrong password or another file
# stops with openssl's words, before anything is built.
function(game_signer out pkcs12 passin)
  find_program(OPENSSL openssl REQUIRED)
  execute_process(COMMAND "${OPENSSL}" pkcs12 -in "${pkcs12}" -nokeys -clcerts -passin "${passin}"
                  COMMAND "${OPENSSL}" x509 -noout -subject -nameopt RFC2253
    OUTPUT_VARIABLE subject ERROR_VARIABLE problem RESULT_VARIABLE failed
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR NOT subject MATCHES "^subject=")
    string(STRIP "${problem}" problem)
    message(FATAL_ERROR "Cannot sign: \"${pkcs12}\" does not open with the password given (a "
      "wrong password, or not a PKCS#12 file): ${problem}")
  endif()
  string(REGEX REPLACE "^subject= *" "" subject "${subject}")
  set(${out} "signed by ${subject}" PARENT_SCOPE)
endfunction()

# game_passin(OUT PKCS12 PASSWORD_FILE PASSWORD_VARIABLE): openssl's -passin
# for the password, from its file or the environment; a variable that is
# not set stops.
function(game_passin out password_file password_variable)
  if(password_variable)
    if(NOT DEFINED ENV{${password_variable}})
      message(FATAL_ERROR "Cannot sign: the game file's signing.passwordVariable names "
        "\"${password_variable}\", which is not set in the environment.")
    endif()
    set(${out} "env:${password_variable}" PARENT_SCOPE)
  else()
    set(${out} "file:${password_file}" PARENT_SCOPE)
  endif()
endfunction()
