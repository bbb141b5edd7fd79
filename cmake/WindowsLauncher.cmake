# The launcher on Windows: a GUI-subsystem program entered through WinMain,
# with its resources compiled in by the resource compiler. The C and C++
# runtimes are linked in, so it needs nothing beyond the system's own DLLs.

enable_language(RC)
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -I${PROJECT_SOURCE_DIR}/res")

# Small code: the launcher does little, and size is what a download costs.
target_compile_options(launcher_core PRIVATE -Os -ffunction-sections -fdata-sections)

# add_launcher(NAME SCRIPT [SHARED]); SHARED means nothing here.
function(add_launcher name script)
  add_executable(${name} WIN32 ${script} ${PROJECT_SOURCE_DIR}/src/platform/windows/QuietTerminate.cpp)
  target_link_libraries(${name} PRIVATE launcher_core)
  target_link_options(${name} PRIVATE -static -Wl,--gc-sections -s)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS
    "${PROJECT_SOURCE_DIR}/res/quorvane.ico;${PROJECT_SOURCE_DIR}/res/launcher.manifest")
endfunction()
