# The Windows launchers, run for real under Wine on a private X display.
python_test(wine_end_to_end wine/test_windows.py
  --build-dir ${PROJECT_BINARY_DIR} --machine ${CMAKE_SYSTEM_PROCESSOR})
python_test(wine_bad_inputs e2e/test_bad_inputs.py
  --platform wine --build-dir ${PROJECT_BINARY_DIR})

# Presses OK on a box whose keys Wine did not deliver.
add_executable(PressOk wine/PressOk.c)

# Stand-in games that cannot start on Windows: each imports a DLL that is not
# there, the studio's own (quorvane_engine.dll), the Visual C++ runtime's
# (vcruntime140.dll, which Wine has and a test turns off; an API set of the
# Universal C Runtime's that no loader maps) or Media Foundation's, which
# Windows' N editions lack (mfplat.dll, which Wine has and a test turns off),
# through an import library made by dlltool, as a game linked against the
# real DLL has.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(dll_machine i386:x86-64)
  set(other_machine i686)
else()
  set(dll_machine i386)
  set(other_machine x86_64)
endif()
find_program(DLLTOOL ${MINGW_ARCH}-w64-mingw32-dlltool REQUIRED)
foreach(dll quorvane_engine vcruntime140 api-ms-win-crt-quorvane-l1-1-0 mfplat)
  set(def ${CMAKE_CURRENT_BINARY_DIR}/${dll}.def)
  file(WRITE ${def} "LIBRARY ${dll}.dll\nEXPORTS\nStandInLibraryPresent\n")
  add_custom_command(OUTPUT lib${dll}.a
    COMMAND ${DLLTOOL} -m ${dll_machine} -d ${def} -l lib${dll}.a DEPENDS ${def})
  add_custom_target(${dll}_imports DEPENDS lib${dll}.a)
  string(MAKE_C_IDENTIFIER "StandInGameWith_${dll}" game)
  add_executable(${game} game/StandInGame.c)
  target_compile_definitions(${game} PRIVATE STAND_IN_LIBRARY)
  target_link_libraries(${game} PRIVATE shell32 ${CMAKE_CURRENT_BINARY_DIR}/lib${dll}.a)
  target_link_options(${game} PRIVATE -mwindows)
  add_dependencies(${game} ${dll}_imports)
endforeach()

# The studio's DLL, built for the other machine (32-bit beside a 64-bit
# game, and the reverse), by the other MinGW-w64 compiler where it is
# installed; the test that needs it says when it is not.
find_program(OTHER_MACHINE_CC ${other_machine}-w64-mingw32-gcc)
if(OTHER_MACHINE_CC)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/other-machine)
  add_custom_command(OUTPUT other-machine/quorvane_engine.dll
    COMMAND ${OTHER_MACHINE_CC} -shared -s -o other-machine/quorvane_engine.dll
      ${CMAKE_CURRENT_SOURCE_DIR}/game/StandInLibrary.c
    DEPENDS game/StandInLibrary.c)
  add_custom_target(other_machine_dll ALL DEPENDS other-machine/quorvane_engine.dll)

  # A game built for the other machine that imports vccorlib140.dll, a DLL of
  # the Visual C++ runtime that Wine does not carry, with that DLL for the
  # game's machine (other-machine/runtime/) and for the launcher's
  # (own-machine-runtime/): its loader takes only the first, wherever a
  # test puts either.
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/other-machine/runtime)
  add_custom_command(
    OUTPUT other-machine/runtime/vccorlib140.dll other-machine/StandInGameWith_vccorlib140.exe
    COMMAND ${OTHER_MACHINE_CC} -shared -s -o other-machine/runtime/vccorlib140.dll
      ${CMAKE_CURRENT_SOURCE_DIR}/game/StandInLibrary.c
    COMMAND ${OTHER_MACHINE_CC} -DSTAND_IN_LIBRARY -mwindows -s
      -o other-machine/StandInGameWith_vccorlib140.exe
      ${CMAKE_CURRENT_SOURCE_DIR}/game/StandInGame.c other-machine/runtime/vccorlib140.dll -lshell32
    DEPENDS game/StandInLibrary.c game/StandInGame.c)
  add_custom_target(other_machine_game ALL
    DEPENDS other-machine/StandInGameWith_vccorlib140.exe)
  add_library(OwnMachineRuntime SHARED game/StandInLibrary.c)
  set_target_properties(OwnMachineRuntime PROPERTIES OUTPUT_NAME vccorlib140 PREFIX ""
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/own-machine-runtime)
endif()

# The studio's DLL again, with start-up code that fails: the loader ends the
# game with STATUS_DLL_INIT_FAILED ("unable to start correctly").
add_library(FailingStartEngine SHARED game/StandInLibrary.c)
target_compile_definitions(FailingStartEngine PRIVATE STAND_IN_FAILING_START)
set_target_properties(FailingStartEngine PROPERTIES OUTPUT_NAME quorvane_engine PREFIX ""
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/failing-start)

# A watcher that cannot be started, asked of the Windows layer itself.
add_executable(WatcherStartProbe wine/WatcherStartProbe.cpp)
target_link_libraries(WatcherStartProbe PRIVATE windows_platform launcher_core windows_platform)
target_link_options(WatcherStartProbe PRIVATE -static)
