# The launcher on POSIX systems: the core over our own small layer in place of
# the Win32 calls, with the texts of LauncherTexts.h compiled in as its
# string table.

option(QUORVANE_STATIC "Link the launcher statically (fastest start-up)" ON)

add_library(posix_platform STATIC
  src/platform/posix/CommandLine.cpp
  src/platform/posix/DialogText.cpp
  src/platform/posix/DialogTools.cpp
  src/platform/posix/PosixErrors.cpp
  src/platform/posix/PosixMessageBox.cpp
  src/platform/posix/PosixProcess.cpp
  src/platform/posix/PosixStringTable.cpp
  src/platform/posix/ProgramPath.cpp
  src/platform/posix/Spawn.cpp
  src/platform/posix/StartFailureExplanation.cpp)
target_include_directories(posix_platform PUBLIC src)

# add_launcher(NAME [TEXTS FOLDER] [SHARED]): SHARED links the C and C++
# runtimes dynamically, which tools such as valgrind need to follow the heap.
function(add_launcher name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SHARED" "TEXTS" "")
  add_executable(${name}
    ${PROJECT_SOURCE_DIR}/src/platform/posix/PosixMain.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/posix/OwnModule.cpp)
  target_include_directories(${name} PRIVATE ${arg_TEXTS} ${PROJECT_SOURCE_DIR}/res)
  target_link_libraries(${name} PRIVATE launcher_core posix_platform)
  if(QUORVANE_STATIC AND NOT arg_SHARED)
    target_link_options(${name} PRIVATE -static)
  endif()
  # A release build is what ships, and what installs: stripped.
  if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT arg_SHARED)
    target_link_options(${name} PRIVATE -s)
  endif()
endfunction()
