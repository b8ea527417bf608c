# Read by cpack before it builds the Debian package: the package's Depends, computed by
# dpkg-shlibdeps from the libraries that quorvel_binaries (set by the build) link to.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

find_program(QUORVEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT QUORVEL_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps (package dpkg-dev) is needed to compute Depends")
endif()

# dpkg-shlibdeps runs in a directory that looks like a package source: it wants debian/control.
file(REMOVE_RECURSE ${quorvel_shlibdeps_dir})
file(MAKE_DIRECTORY ${quorvel_shlibdeps_dir}/debian)
file(TOUCH ${quorvel_shlibdeps_dir}/debian/control)
set(arguments)
foreach(binary IN LISTS quorvel_binaries)
    list(APPEND arguments -e${binary})
endforeach()
execute_process(COMMAND ${QUORVEL_DPKG_SHLIBDEPS} -O --ignore-missing-info ${arguments}
    WORKING_DIRECTORY ${quorvel_shlibdeps_dir}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT output MATCHES "^shlibs:Depends=(.+)$")
    message(FATAL_ERROR "dpkg-shlibdeps failed (${status}): ${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
