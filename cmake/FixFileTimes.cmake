# Run by CPack before it packs: gives every file and folder of the package
# the release's fixed time, so that the same sources give the same archive.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(entry ${entries} ${CPACK_TEMPORARY_DIRECTORY})
  execute_process(COMMAND touch -h -d @${CPACK_QUORVANE_SOURCE_DATE_EPOCH} ${entry})
endforeach()
