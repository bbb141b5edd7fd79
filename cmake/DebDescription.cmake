# Run by cpack once it has made the .deb (CPACK_POST_BUILD_SCRIPTS): writes
# the Description that the game tool wrapped (res/linux/description) into
# the package's control file, in place of the summary alone that CPack was
# given. CPack would format a longer description itself, through CMake
# lists, which take square brackets for nesting: "[A" in one paragraph and
# "B]" in another would end up on one line, joined by ";".

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${package}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb -R "${package}" "${tree}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Could not unpack ${package} to write its description.")
  endif()
  file(READ "${tree}/DEBIAN/control" control)
  file(READ "${QUORVANE_DEB_DESCRIPTION}" description)
  # The one line "Description: <summary>" gives way to the whole field.
  string(FIND "${control}" "\nDescription: " at)
  math(EXPR start "${at} + 14")
  string(SUBSTRING "${control}" 0 ${start} before)
  string(SUBSTRING "${control}" ${start} -1 after)
  string(FIND "${after}" "\n" end)
  string(SUBSTRING "${after}" ${end} -1 after)
  file(WRITE "${tree}/DEBIAN/control" "${before}${description}${after}")
  # The same owners, and the files' times clamped to SOURCE_DATE_EPOCH,
  # which CPack's configuration sets: the same bytes every time.
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${tree}" "${package}"
    RESULT_VARIABLE failed OUTPUT_QUIET)
  file(REMOVE_RECURSE "${tree}")
  if(failed)
    message(FATAL_ERROR "Could not pack ${package} again with its description.")
  endif()
endforeach()
