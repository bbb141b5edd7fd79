# The game file: the one file of a studio's own that names its game, and
# that every program and package follows (res/game.schema.json describes it).
#
# read_game_file(FILE TOOLS_FOLDER) reads and checks FILE, and sets in the
# caller's scope the GAME_* values listed at the end of this file. A fault
# stops with the file, the key's path and the rule it breaks. TOOLS_FOLDER
# is where the small program that applies the launcher's own text rules is
# built (tools/GameText.cpp), with the machine's own C++ compiler.
#
# Usable in a project (before project(), so that a bad file stops before
# anything is made) and in script mode (scripts/package.sh --dry-run).

set(GAME_FILE_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/..")

# The keys a game file may hold, with the type of each; anything else is
# refused, with the nearest of these when one is close.
set(game_keys
  "$schema" name id package launcher version build publisher maintainer homepage support
  summary description license licenseFile copyright icon command folders categories
  installFolder signing)
set(game_required name id package launcher version command)
set(game_platforms windows linux)
set(game_signing_keys pkcs12 passwordFile passwordVariable required)

# SPDX ids that the packages may name; any LicenseRef-... is taken too.
set(game_spdx_ids
  0BSD AGPL-3.0-only AGPL-3.0-or-later Apache-2.0 Artistic-2.0 BSD-2-Clause BSD-3-Clause
  BSL-1.0 CC-BY-4.0 CC-BY-SA-4.0 CC-BY-NC-4.0 CC-BY-NC-SA-4.0 CC-BY-NC-ND-4.0 CC0-1.0
  EPL-2.0 GPL-2.0-only GPL-2.0-or-later GPL-3.0-only GPL-3.0-or-later ISC
  LGPL-2.1-only LGPL-2.1-or-later LGPL-3.0-only LGPL-3.0-or-later MIT MIT-0 MPL-2.0
  OFL-1.1 Unlicense WTFPL Zlib)

# Names Windows keeps for devices, as a whole name or before a dot.
set(game_device_names "^(con|prn|aux|nul|com[0-9]|lpt[0-9]|conin\\$|conout\\$)(\\..*)?$")

function(_game_fail path rule)
  string(CONCAT rule "${rule}" ${ARGN})
  message(FATAL_ERROR "${GAME_FILE_READING}: \"${path}\": ${rule}")
endfunction()

# Builds the text tool when it is missing or older than its sources.
function(_game_text_tool folder)
  set(root "${GAME_FILE_SOURCE_DIR}")
  set(sources "${root}/tools/GameText.cpp" "${root}/src/platform/linux/text/Utf8.cpp")
  set(tool "${folder}/GameText")
  set(stale FALSE)
  if(NOT EXISTS "${tool}")
    set(stale TRUE)
  endif()
  foreach(source IN LISTS sources ITEMS "${root}/src/CommandLineProgram.h"
          "${root}/src/platform/linux/text/Utf8.h")
    if("${source}" IS_NEWER_THAN "${tool}")
      set(stale TRUE)
    endif()
  endforeach()
  if(stale)
    find_program(GAME_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
    file(MAKE_DIRECTORY "${folder}")
    execute_process(COMMAND "${GAME_HOST_CXX}" -std=c++17 -O1 "-I${root}/src" ${sources}
                            -o "${tool}"
      RESULT_VARIABLE failed ERROR_VARIABLE errors)
    if(failed)
      message(FATAL_ERROR "Could not build the game file's text tool: ${errors}")
    endif()
  endif()
  set(GAME_TEXT_TOOL "${tool}" PARENT_SCOPE)
endfunction()

# _game_check(PATH TEXT MAX [COMMAND]): TEXT is UTF-8 of 1 to MAX characters,
# without control characters (a command may hold tabs).
function(_game_check path text max)
  set(mode check)
  if(ARGN)
    set(mode check-command)
  endif()
  execute_process(COMMAND "${GAME_TEXT_TOOL}" ${mode} "${text}"
    OUTPUT_VARIABLE answer RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed)
    _game_fail("${path}" "the text ${answer}")
  endif()
  if(answer EQUAL 0 OR answer GREATER max)
    _game_fail("${path}" "must be 1 to ${max} characters long; it is ${answer}")
  endif()
endfunction()

# _game_get(OUT PATH TYPE KEY...): the value at KEY... of the file, which
# must be of TYPE (STRING, NUMBER, BOOLEAN, ARRAY, OBJECT); OUT is left
# undefined when the key is not there.
function(_game_get out path type)
  string(JSON actual ERROR_VARIABLE missing TYPE "${GAME_JSON}" ${ARGN})
  if(missing)
    unset(${out} PARENT_SCOPE)
    return()
  endif()
  if(NOT actual STREQUAL type)
    string(TOLOWER "${type}" wanted)
    string(TOLOWER "${actual}" found)
    _game_fail("${path}" "must be a ${wanted}, not a ${found}")
  endif()
  string(JSON value GET "${GAME_JSON}" ${ARGN})
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# " Did you mean "NAME"?" for the one of `names` closest to `word`, when one
# is close enough; else nothing.
function(game_nearest_hint out word names)
  execute_process(COMMAND "${GAME_TEXT_TOOL}" nearest "${word}" ${names}
    OUTPUT_VARIABLE nearest OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(hint "")
  if(nearest)
    set(hint " Did you mean \"${nearest}\"?")
  endif()
  set(${out} "${hint}" PARENT_SCOPE)
endfunction()

# The folder of the game's files for `platform` (windows or linux):
# -DQUORVANE_<PLATFORM>_GAME_DIR, else -DQUORVANE_GAME_DIR (both systems),
# else the game file's "folders"; "" for none. One that is not a folder stops.
function(game_folder out platform)
  string(TOUPPER "${platform}" upper)
  set(folder "${QUORVANE_${upper}_GAME_DIR}")
  if(NOT folder)
    set(folder "${QUORVANE_GAME_DIR}")
  endif()
  if(NOT folder)
    set(folder "${GAME_FOLDER_${upper}}")
  endif()
  if(folder AND NOT IS_DIRECTORY "${folder}")
    message(FATAL_ERROR "The game's ${platform} files should be in \"${folder}\", which is not "
      "a folder (the game file's \"folders\", or -DQUORVANE_${upper}_GAME_DIR).")
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# Refuses any member of the object at KEY... that is not one of `known`.
function(_game_known_members path known)
  if(path STREQUAL "")
    string(JSON count LENGTH "${GAME_JSON}")
  else()
    string(JSON count LENGTH "${GAME_JSON}" ${ARGN})
  endif()
  if(count EQUAL 0)
    return()
  endif()
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON member MEMBER "${GAME_JSON}" ${ARGN} ${i})
    if(NOT member IN_LIST known)
      game_nearest_hint(hint "${member}" "${known}")
      string(REPLACE ";" ", " names "${known}")
      _game_fail("${path}${member}"
        "is not a key of the game file.${hint} The keys are: ${names}.")
    endif()
  endforeach()
endfunction()

# A path from the file, relative to the file's folder; it must exist (as a
# folder when `kind` is FOLDER).
function(_game_path out path value kind)
  if(NOT IS_ABSOLUTE "${value}")
    set(value "${GAME_FILE_FOLDER}/${value}")
  endif()
  cmake_path(NORMAL_PATH value)
  if(kind STREQUAL "FOLDER" AND NOT IS_DIRECTORY "${value}")
    _game_fail("${path}" "the folder \"${value}\" does not exist")
  elseif(kind STREQUAL "FILE" AND (NOT EXISTS "${value}" OR IS_DIRECTORY "${value}"))
    _game_fail("${path}" "the file \"${value}\" does not exist")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The width and height of a PNG file, from its header; fails for another file.
function(_game_png_size path file)
  file(READ "${file}" head LIMIT 24 HEX)
  if(NOT head MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)$")
    _game_fail("${path}" "\"${file}\" is not a PNG image")
  endif()
  math(EXPR width "0x${CMAKE_MATCH_1}")
  math(EXPR height "0x${CMAKE_MATCH_2}")
  if(NOT width EQUAL height OR width LESS 256)
    _game_fail("${path}" "the icon must be a square PNG of at least 256 pixels; "
      "\"${file}\" is ${width} by ${height}")
  endif()
endfunction()

function(_game_url path value)
  if(NOT value MATCHES "^https://[^ \t\"<>\\`{}|^]+$")
    _game_fail("${path}" "must be an https:// address without blanks; it is \"${value}\"")
  endif()
endfunction()

function(_game_file_name path value what)
  string(TOLOWER "${value}" lower)
  if(value MATCHES "[<>:\"/\\|?*]" OR value MATCHES "^[ ]|[ .]$" OR lower MATCHES
     "${game_device_names}")
    _game_fail("${path}" "${what} \"${value}\" is not a file name that Windows allows (none of "
      "< > : \" / \\ | ? *, no blank or dot at its end, not a device name such as CON or NUL)")
  endif()
endfunction()

function(_game_set name value)
  set(${name} "${value}" PARENT_SCOPE)
  set(game_outputs ${game_outputs} ${name} PARENT_SCOPE)
endfunction()

function(read_game_file file tools)
  _game_text_tool("${tools}")
  get_filename_component(file "${file}" ABSOLUTE)
  set(GAME_FILE_READING "The game file ${file}")
  if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
    message(FATAL_ERROR "The game file \"${file}\" does not exist.")
  endif()
  get_filename_component(GAME_FILE_FOLDER "${file}" DIRECTORY)
  file(READ "${file}" GAME_JSON)
  string(JSON type ERROR_VARIABLE broken TYPE "${GAME_JSON}")
  if(broken)
    message(FATAL_ERROR "${GAME_FILE_READING} is not valid JSON: ${broken}")
  elseif(NOT type STREQUAL "OBJECT")
    message(FATAL_ERROR "${GAME_FILE_READING} must hold one JSON object, not a ${type}.")
  endif()
  _game_known_members("" "${game_keys}")
  foreach(key IN LISTS game_required)
    string(JSON found ERROR_VARIABLE missing TYPE "${GAME_JSON}" ${key})
    if(missing)
      _game_fail("${key}" "is required and missing")
    endif()
  endforeach()
  set(game_outputs "")
  set(defaults "")

  _game_get(name name STRING name)
  _game_check(name "${name}" 64)
  if(name MATCHES "^[ ]|[ ]$")
    _game_fail(name "must not begin or end with a blank")
  endif()
  _game_set(GAME_NAME "${name}")

  _game_get(id id STRING id)
  if(NOT id MATCHES "^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)(\\.[A-Za-z_][A-Za-z0-9_]*)+$")
    _game_fail(id "must be a reverse-DNS name of at least three parts, each of letters, digits "
      "and _ and not beginning with a digit (com.studio.Game); it is \"${id}\"")
  endif()
  _game_set(GAME_ID "${id}")

  _game_get(package package STRING package)
  string(TOLOWER "${package}" lower)
  if(NOT package MATCHES "^[a-z0-9][a-z0-9+.-]+$" OR lower MATCHES "${game_device_names}")
    _game_fail(package "must follow Debian's rule for package names (lower-case letters, "
      "digits, + . -, at least two, beginning with a letter or digit) and not be a Windows "
      "device name; it is \"${package}\"")
  endif()
  _game_set(GAME_PACKAGE "${package}")

  _game_get(launcher launcher STRING launcher)
  if(NOT launcher MATCHES "^[A-Za-z0-9_][A-Za-z0-9_.+-]*$" OR launcher MATCHES "\\.[eE][xX][eE]$")
    _game_fail(launcher "must be a file name of letters, digits and _ . + - (the Windows "
      "launcher gets .exe added; leave it out); it is \"${launcher}\"")
  endif()
  _game_file_name(launcher "${launcher}" "the launcher's name")
  _game_check(launcher "${launcher}" 64)
  _game_set(GAME_LAUNCHER "${launcher}")

  # The version: major.minor.patch, each at most 65535 without leading
  # zeros, an optional pre-release, and an optional fourth number (build).
  _game_get(version version STRING version)
  set(number "(0|[1-9][0-9]*)")
  if(NOT version MATCHES "^${number}\\.${number}\\.${number}(-[0-9A-Za-z]+(\\.[0-9A-Za-z]+)*)?$")
    _game_fail(version "must be major.minor.patch, numbers without leading zeros, with an "
      "optional pre-release such as -beta.2; it is \"${version}\"")
  endif()
  set(version_numbers "${CMAKE_MATCH_1};${CMAKE_MATCH_2};${CMAKE_MATCH_3}")
  set(prerelease "${CMAKE_MATCH_4}")
  _game_get(build build NUMBER build)
  if(DEFINED build)
    if(NOT build MATCHES "^${number}$")
      _game_fail(build "must be a whole number without leading zeros; it is ${build}")
    endif()
    list(APPEND version_numbers ${build})
  endif()
  foreach(version_number IN LISTS version_numbers)
    if(version_number GREATER 65535)
      _game_fail(version "each number must be at most 65535; ${version_number} is not")
    endif()
  endforeach()
  list(JOIN version_numbers "." dotted)
  _game_set(GAME_VERSION "${dotted}${prerelease}")
  string(REPLACE "-" "~" debian_prerelease "${prerelease}")
  _game_set(GAME_DEB_VERSION "${dotted}${debian_prerelease}")
  list(LENGTH version_numbers count)
  if(count EQUAL 3)
    list(APPEND version_numbers 0)
  endif()
  list(JOIN version_numbers "," quad)
  _game_set(GAME_VERSION_QUAD "${quad}")
  list(JOIN version_numbers "." quad_dotted)
  _game_set(GAME_VERSION_DOTTED "${quad_dotted}")

  _game_get(publisher publisher STRING publisher)
  if(NOT DEFINED publisher)
    set(publisher "${name}")
    list(APPEND defaults publisher)
  endif()
  _game_check(publisher "${publisher}" 128)
  _game_set(GAME_PUBLISHER "${publisher}")

  _game_get(maintainer maintainer STRING maintainer)
  if(DEFINED maintainer)
    _game_check(maintainer "${maintainer}" 128)
    if(NOT maintainer MATCHES "^[^<>@]*[^<>@ ] <[^<> @]+@[^<> @]+>$")
      _game_fail(maintainer "must be \"Name <email>\"; it is \"${maintainer}\"")
    endif()
  endif()
  _game_set(GAME_MAINTAINER "${maintainer}")

  foreach(key IN ITEMS homepage support)
    _game_get(value ${key} STRING ${key})
    if(DEFINED value)
      _game_url(${key} "${value}")
    endif()
    string(TOUPPER "${key}" upper)
    _game_set(GAME_${upper} "${value}")
  endforeach()

  _game_get(summary summary STRING summary)
  if(DEFINED summary)
    _game_check(summary "${summary}" 80)
  endif()
  _game_set(GAME_SUMMARY "${summary}")
  _game_get(description description STRING description)
  if(DEFINED description)
    string(REPLACE "\n" " " one_line "${description}")
    _game_check(description "${one_line}" 4000)
  endif()
  _game_set(GAME_DESCRIPTION "${description}")

  _game_get(license license STRING license)
  if(NOT DEFINED license)
    set(license LicenseRef-proprietary)
    list(APPEND defaults license)
  elseif(NOT license IN_LIST game_spdx_ids AND NOT license MATCHES "^LicenseRef-[A-Za-z0-9.-]+$")
    game_nearest_hint(hint "${license}" "${game_spdx_ids}")
    _game_fail(license "\"${license}\" is not an SPDX licence id that the packages know, nor "
      "LicenseRef-<name>.${hint}")
  endif()
  _game_set(GAME_LICENSE "${license}")
  _game_get(license_file licenseFile STRING licenseFile)
  if(DEFINED license_file)
    _game_path(license_file licenseFile "${license_file}" FILE)
  endif()
  _game_set(GAME_LICENSE_FILE "${license_file}")

  _game_get(copyright copyright STRING copyright)
  if(NOT DEFINED copyright)
    string(TIMESTAMP year "%Y" UTC)
    set(copyright "${year} ${publisher}")
    list(APPEND defaults copyright)
  endif()
  _game_check(copyright "${copyright}" 128)
  _game_set(GAME_COPYRIGHT "${copyright}")

  _game_get(icon icon STRING icon)
  if(DEFINED icon)
    _game_path(icon icon "${icon}" FILE)
    _game_png_size(icon "${icon}")
  endif()
  _game_set(GAME_ICON "${icon}")

  # One command for each system the game ships on; at least one.
  _game_get(command command OBJECT command)
  _game_known_members("command." "${game_platforms}" command)
  set(any FALSE)
  foreach(platform IN LISTS game_platforms)
    _game_get(line command.${platform} STRING command ${platform})
    string(TOUPPER "${platform}" upper)
    if(DEFINED line)
      set(any TRUE)
      _game_check(command.${platform} "${line}" 254 COMMAND)
      string(LENGTH "${line}" bytes)
      if(bytes GREATER 254)
        _game_fail(command.${platform} "the launcher reads at most 254 bytes; this is ${bytes}")
      endif()
      execute_process(COMMAND "${GAME_TEXT_TOOL}" program "${line}"
        OUTPUT_VARIABLE program OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(program STREQUAL "")
        _game_fail(command.${platform} "names no program")
      endif()
      _game_set(GAME_PROGRAM_${upper} "${program}")
    endif()
    _game_set(GAME_COMMAND_${upper} "${line}")
  endforeach()
  if(NOT any)
    _game_fail(command "must give the command for \"windows\", \"linux\" or both")
  endif()

  _game_get(folders folders OBJECT folders)
  if(DEFINED folders)
    _game_known_members("folders." "${game_platforms}" folders)
  endif()
  foreach(platform IN LISTS game_platforms)
    _game_get(folder folders.${platform} STRING folders ${platform})
    if(DEFINED folder)
      # Checked where it is used: -DQUORVANE_<SYSTEM>_GAME_DIR may stand in.
      _game_path(folder folders.${platform} "${folder}" ANY)
    endif()
    string(TOUPPER "${platform}" upper)
    _game_set(GAME_FOLDER_${upper} "${folder}")
  endforeach()

  _game_get(categories_array categories ARRAY categories)
  set(categories "")
  if(DEFINED categories_array)
    string(JSON count LENGTH "${GAME_JSON}" categories)
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(i RANGE ${last})
        _game_get(category categories[${i}] STRING categories ${i})
        if(NOT category MATCHES "^[A-Za-z][A-Za-z0-9-]*$")
          _game_fail(categories[${i}] "a menu category is a word such as Game or StrategyGame; "
            "it is \"${category}\"")
        endif()
        list(APPEND categories "${category}")
      endforeach()
    endif()
  else()
    list(APPEND defaults categories)
  endif()
  if(NOT "Game" IN_LIST categories)
    if(DEFINED categories_array)
      _game_fail(categories "must include \"Game\"")
    endif()
    list(PREPEND categories Game)
  endif()
  _game_set(GAME_CATEGORIES "${categories}")

  _game_get(install_folder installFolder STRING installFolder)
  if(NOT DEFINED install_folder)
    set(install_folder "${name}")
    list(APPEND defaults installFolder)
    set(what "the name, the Windows install folder unless \"installFolder\" gives another,")
  else()
    set(what "the install folder")
  endif()
  _game_check(installFolder "${install_folder}" 64)
  _game_file_name(installFolder "${install_folder}" "${what}")
  _game_set(GAME_INSTALL_FOLDER "${install_folder}")

  # Signing: never the secret itself, only where it is.
  _game_get(signing signing OBJECT signing)
  if(DEFINED signing)
    _game_known_members("signing." "${game_signing_keys}" signing)
    _game_get(pkcs12 signing.pkcs12 STRING signing pkcs12)
    _game_get(password_file signing.passwordFile STRING signing passwordFile)
    _game_get(password_variable signing.passwordVariable STRING signing passwordVariable)
    _game_get(required signing.required BOOLEAN signing required)
    if(NOT DEFINED pkcs12)
      _game_fail(signing.pkcs12 "is missing: signing needs the PKCS#12 file with the "
        "certificate and key")
    endif()
    if(DEFINED password_file AND DEFINED password_variable)
      _game_fail(signing "give the password in \"passwordFile\" or \"passwordVariable\", not both")
    elseif(NOT DEFINED password_file AND NOT DEFINED password_variable)
      _game_fail(signing "is half given: \"pkcs12\" needs \"passwordFile\" (a file holding the "
        "key's password) or \"passwordVariable\" (the name of an environment variable holding it)")
    endif()
    _game_path(pkcs12 signing.pkcs12 "${pkcs12}" FILE)
    if(DEFINED password_file)
      _game_path(password_file signing.passwordFile "${password_file}" FILE)
    else()
      if(NOT password_variable MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        _game_fail(signing.passwordVariable "must be the name of an environment variable; it is "
          "\"${password_variable}\"")
      endif()
    endif()
  endif()
  _game_set(GAME_SIGN_PKCS12 "${pkcs12}")
  _game_set(GAME_SIGN_PASSWORD_FILE "${password_file}")
  _game_set(GAME_SIGN_PASSWORD_VARIABLE "${password_variable}")
  if(required)
    set(required ON)
  else()
    set(required OFF)
  endif()
  _game_set(GAME_SIGN_REQUIRED "${required}")

  _game_set(GAME_FILE "${file}")
  _game_set(GAME_DEFAULTS "${defaults}")
  foreach(output IN LISTS game_outputs)
    set(${output} "${${output}}" PARENT_SCOPE)
  endforeach()
  set(GAME_TEXT_TOOL "${GAME_TEXT_TOOL}" PARENT_SCOPE)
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

# Prints every value worked out from the game file, once, marking those that
# the file leaves to their defaults.
function(print_game_file)
  message(STATUS "The game, from ${GAME_FILE}:")
  foreach(pair IN ITEMS "name;NAME" "id;ID" "package;PACKAGE" "launcher;LAUNCHER"
          "version;VERSION" "publisher;PUBLISHER" "maintainer;MAINTAINER" "homepage;HOMEPAGE"
          "support;SUPPORT" "summary;SUMMARY" "license;LICENSE" "licenseFile;LICENSE_FILE"
          "copyright;COPYRIGHT" "icon;ICON" "command.windows;COMMAND_WINDOWS"
          "command.linux;COMMAND_LINUX" "folders.windows;FOLDER_WINDOWS"
          "folders.linux;FOLDER_LINUX" "categories;CATEGORIES" "installFolder;INSTALL_FOLDER"
          "signing.pkcs12;SIGN_PKCS12")
    list(GET pair 0 key)
    list(GET pair 1 variable)
    set(value "${GAME_${variable}}")
    string(REPLACE ";" ", " value "${value}")
    if(key IN_LIST GAME_DEFAULTS)
      set(value "${value} (the default)")
    elseif(value STREQUAL "")
      set(value "(none)")
    endif()
    message(STATUS "  ${key}: ${value}")
  endforeach()
endfunction()
