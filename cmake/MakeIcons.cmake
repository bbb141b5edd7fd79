# Run at build time (cmake -P) to draw the game's icons from its PNG, SOURCE:
# FOLDER/hicolor/<size>x<size>/apps/ID.png for each of SIZES, for the menus,
# and FOLDER/ID.ico for Windows, with the sizes Windows asks for at every
# scale (the larger ones stored as PNG, a fifth of the room). No time or
# name is written into any of them: the same PNG gives the same bytes.

set(ico_sizes 16 20 24 32 40 48 64 256)
set(scratch "${FOLDER}/sizes")
file(MAKE_DIRECTORY "${scratch}")

function(draw size out)
  execute_process(COMMAND "${CONVERT}" "${SOURCE}" -resize ${size}x${size} -depth 8 -strip
                          -define png:exclude-chunks=date,time "PNG32:${out}"
    RESULT_VARIABLE failed ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "Could not draw the icon at ${size} pixels from ${SOURCE}: ${errors}")
  endif()
endfunction()

foreach(size IN LISTS SIZES)
  set(folder "${FOLDER}/hicolor/${size}x${size}/apps")
  file(MAKE_DIRECTORY "${folder}")
  draw(${size} "${folder}/${ID}.png")
endforeach()

set(arguments "")
foreach(size IN LISTS ico_sizes)
  draw(${size} "${scratch}/${size}.png")
  if(size GREATER_EQUAL 48)
    list(APPEND arguments -r)
  endif()
  list(APPEND arguments "${scratch}/${size}.png")
endforeach()
execute_process(COMMAND "${ICOTOOL}" -c -o "${FOLDER}/${ID}.ico" ${arguments}
  RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "Could not make the Windows icon from ${SOURCE}: ${errors}")
endif()
