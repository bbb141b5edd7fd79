# The Windows launchers, run for real under Wine on a private X display.
add_test(NAME wine_end_to_end
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/wine/test_windows.py
          --build-dir ${PROJECT_BINARY_DIR})
add_test(NAME wine_bad_inputs
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_bad_inputs.py
          --platform wine --build-dir ${PROJECT_BINARY_DIR})

# Presses OK on a box whose keys Wine did not deliver.
add_executable(PressOk wine/PressOk.c)
