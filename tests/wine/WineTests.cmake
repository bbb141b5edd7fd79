# The Windows launchers, run for real under Wine on a private X display.
python_test(wine_end_to_end wine/test_windows.py
  --build-dir ${PROJECT_BINARY_DIR} --machine ${CMAKE_SYSTEM_PROCESSOR})
python_test(wine_bad_inputs e2e/test_bad_inputs.py
  --platform wine --build-dir ${PROJECT_BINARY_DIR})

# Presses OK on a box whose keys Wine did not deliver.
add_executable(PressOk wine/PressOk.c)
