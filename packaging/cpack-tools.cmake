# Read by cpack before it makes a package. The Debian package's dependencies
# are worked out by dpkg-shlibdeps, which needs file: without them CMake stops
# with a message of its own that names neither package, so name them here.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(shlibdeps_tool dpkg-shlibdeps)
  find_program(file_tool file)
  set(missing)
  if(NOT shlibdeps_tool)
    list(APPEND missing "dpkg-shlibdeps (package dpkg-dev)")
  endif()
  if(NOT file_tool)
    list(APPEND missing "file (package file)")
  endif()
  if(missing)
    list(JOIN missing " and " named)
    message(FATAL_ERROR "The Debian package's dependencies are worked out by ${named}, missing here: "
                        "sudo apt-get install dpkg-dev file, then run cpack again.")
  endif()
endif()
