# The launcher on Windows: a GUI-subsystem program entered through WinMain,
# with its resources compiled in by the resource compiler. The C and C++
# runtimes are linked in, so it needs nothing beyond the system's own DLLs.

enable_language(RC)

# Small code: the launcher does little, and size is what a download costs.
target_compile_options(launcher_core PRIVATE -Os -ffunction-sections -fdata-sections)

# The Windows-only parts: the watcher that tells of a game that ends as it
# starts and what it reads of the game's DLLs, a file's identity, the
# support log, what a player can do about a refused start, and the start of
# a game that asks to be run as administrator.
add_library(windows_platform STATIC
  src/platform/windows/DllFaults.cpp
  src/platform/windows/Elevation.cpp
  src/platform/windows/GameExit.cpp
  src/platform/windows/LogFile.cpp
  src/platform/windows/PeImage.cpp
  src/platform/windows/SameFile.cpp
  src/platform/windows/StartRefusalAdvice.cpp
  src/platform/windows/Watcher.cpp)
target_include_directories(windows_platform PUBLIC src PRIVATE res)
target_compile_options(windows_platform PRIVATE -Os -ffunction-sections -fdata-sections)

# add_launcher(NAME [TEXTS FOLDER] [SHARED]); SHARED means nothing here.
# Entered through main (Main.cpp), which hands over to WinMain unless the
# program was started as a watcher.
function(add_launcher name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SHARED" "TEXTS" "")
  add_executable(${name} WIN32
    ${PROJECT_SOURCE_DIR}/res/launcher.rc
    ${PROJECT_SOURCE_DIR}/src/platform/windows/Main.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/windows/QuietTerminate.cpp)
  # The resource compiler finds the texts, the version, the icon and the
  # manifest on the include path; a test's own texts come first.
  target_include_directories(${name} PRIVATE
    ${arg_TEXTS} ${PROJECT_SOURCE_DIR}/res ${PROJECT_BINARY_DIR}/res)
  target_link_libraries(${name} PRIVATE launcher_core windows_platform)
  target_compile_options(${name} PRIVATE -Os)
  # No timestamp in the PE header: the same sources give the same bytes.
  target_link_options(${name} PRIVATE -static -Wl,--gc-sections -Wl,--no-insert-timestamp -s)
  # The resource compiler's own dependency scan misses the icon and the
  # manifest, so every launcher names what its resources are made of. A
  # source property holds in one directory only: set it where this launcher
  # is, added to what other launchers there need.
  set(texts ${PROJECT_SOURCE_DIR}/res/LauncherTexts.h)
  if(arg_TEXTS)
    list(APPEND texts ${arg_TEXTS}/LauncherTexts.h)
  endif()
  file(GLOB translations ${PROJECT_SOURCE_DIR}/res/translations/*)
  set_property(SOURCE ${PROJECT_SOURCE_DIR}/res/launcher.rc TARGET_DIRECTORY ${name}
    APPEND PROPERTY OBJECT_DEPENDS ${texts} ${translations}
      ${PROJECT_SOURCE_DIR}/res/StringIds.h
      ${GAME_ICO}
      ${PROJECT_BINARY_DIR}/res/LauncherVersion.h
      ${PROJECT_BINARY_DIR}/res/GameIdentity.h
      ${PROJECT_BINARY_DIR}/res/launcher.manifest)
  if(TARGET GameIcons)
    add_dependencies(${name} GameIcons)
  endif()
endfunction()
