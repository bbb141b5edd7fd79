# The launcher on POSIX systems: the core over our own small layer in place of
# the Win32 calls, with the string table of the resource script compiled in.

option(QUORVANE_STATIC "Link the launcher statically (fastest start-up)" ON)

add_library(posix_platform STATIC
  src/platform/posix/CommandLine.cpp
  src/platform/posix/PosixMessageBox.cpp
  src/platform/posix/PosixProcess.cpp
  src/platform/posix/PosixStringTable.cpp
  src/platform/posix/ResourceScript.cpp
  src/platform/posix/Spawn.cpp)
target_include_directories(posix_platform PUBLIC src)

# Turns the STRINGTABLE of a resource script into C++ at build time.
add_executable(EmbedStringTable tools/EmbedStringTable.cpp)
target_link_libraries(EmbedStringTable PRIVATE posix_platform)

# add_launcher(NAME SCRIPT [SHARED]): SHARED links the C and C++ runtimes
# dynamically, which tools such as valgrind need to follow the heap.
function(add_launcher name script)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${name}Strings.cpp)
  add_custom_command(
    OUTPUT ${generated}
    COMMAND EmbedStringTable ${script} ${generated}
    DEPENDS EmbedStringTable ${script}
    COMMENT "Embedding the string table of ${script}"
    VERBATIM)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/src/platform/posix/PosixMain.cpp ${generated})
  target_link_libraries(${name} PRIVATE launcher_core posix_platform)
  if(QUORVANE_STATIC AND NOT "SHARED" IN_LIST ARGN)
    target_link_options(${name} PRIVATE -static)
  endif()
endfunction()
