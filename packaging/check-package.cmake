# Run by CPack once it has built the package. When dpkg-shlibdeps or file is
# missing (or fails), the Debian generator makes a package that declares no
# dependencies and still succeeds: such a package is removed, and CPack fails.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND dpkg-deb --field ${package} Depends
                  OUTPUT_VARIABLE depends RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR depends STREQUAL "")
    file(REMOVE ${package})
    message(FATAL_ERROR "${package} came out declaring no dependencies, so it was removed. "
                        "Working them out needs dpkg-shlibdeps (package dpkg-dev) and file (package file): "
                        "sudo apt-get install dpkg-dev file, then run cpack again.")
  endif()
endforeach()
