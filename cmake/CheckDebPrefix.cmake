# Run by cpack before it packs the .deb (CPACK_PRE_BUILD_SCRIPTS): refuses a
# build configured for another prefix than the package's. The .deb puts its
# files under /usr, where Debian's packages go, but its menu entry points to
# the launcher under the build's prefix: with another one, the entry would
# start nothing.

if(NOT QUORVANE_INSTALL_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
  message(FATAL_ERROR "Refusing the .deb: it installs under "
    "\"${CPACK_PACKAGING_INSTALL_PREFIX}\", as Debian's packages do, but the build is "
    "configured for \"${QUORVANE_INSTALL_PREFIX}\" (CMAKE_INSTALL_PREFIX), so its menu entry "
    "would point to nothing. Configure the .deb without CMAKE_INSTALL_PREFIX. For a game "
    "installed elsewhere, such as under /opt, ship the .tar.gz; its install.sh adds the menu "
    "entry for the folder it is unpacked in.")
endif()
