# The launcher on Linux: the core over our own small layer in place of the
# Win32 calls, with the texts of LauncherTexts.h compiled in as its string
# table.

option(QUORVANE_STATIC "Link the launcher statically (fastest start-up)" ON)
option(QUORVANE_STRIP "Strip the symbols from a release launcher" ON)

add_library(linux_platform STATIC
  src/platform/linux/EarlyEndOf.cpp
  src/platform/linux/Errors.cpp
  src/platform/linux/Explanations.cpp
  src/platform/linux/LogFile.cpp
  src/platform/linux/MessageBox.cpp
  src/platform/linux/Paths.cpp
  src/platform/linux/PlayersTranslation.cpp
  src/platform/linux/Process.cpp
  src/platform/linux/StringTable.cpp
  src/platform/linux/box/DialogTools.cpp
  src/platform/linux/process/CommandLine.cpp
  src/platform/linux/process/Descriptors.cpp
  src/platform/linux/process/ProgramPath.cpp
  src/platform/linux/process/Spawn.cpp
  src/platform/linux/process/FileKind.cpp
  src/platform/linux/process/Watcher.cpp
  src/platform/linux/text/DialogText.cpp
  src/platform/linux/text/ErrorLine.cpp
  src/platform/linux/text/Language.cpp
  src/platform/linux/text/Translations.cpp
  src/platform/linux/text/Utf8.cpp)
# res/ for the string ids (the layer's own box carries the launcher's title)
# and for the translations of the launcher's sentences.
target_include_directories(linux_platform PUBLIC src PRIVATE res)
# What only a failure runs is built small: a start that succeeds maps less.
set_source_files_properties(src/platform/linux/LogFile.cpp src/platform/linux/Explanations.cpp
  src/platform/linux/EarlyEndOf.cpp
  PROPERTIES COMPILE_OPTIONS -Os)

# add_launcher(NAME [TEXTS FOLDER] [SHARED]): SHARED links the C and C++
# runtimes dynamically, which tools such as valgrind need to follow the heap.
function(add_launcher name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SHARED" "TEXTS" "")
  add_executable(${name}
    ${PROJECT_SOURCE_DIR}/src/platform/linux/Main.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/linux/OwnModule.cpp)
  target_include_directories(${name} PRIVATE ${arg_TEXTS} ${PROJECT_SOURCE_DIR}/res)
  target_link_libraries(${name} PRIVATE launcher_core linux_platform)
  if(QUORVANE_STATIC AND NOT arg_SHARED)
    target_link_options(${name} PRIVATE -static)
  endif()
  # A release build is what ships, and what installs: stripped, but for the
  # benchmark's copy that names where its instructions go.
  if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT arg_SHARED AND QUORVANE_STRIP)
    target_link_options(${name} PRIVATE -s)
  endif()
endfunction()
