# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DBUILD_DIR=... -DWORK_DIR=... (see install_steps.cmake)
#              -DPKG_CONFIG_NAME=<the package's pkg-config name> -P check_static.cmake
# The static libraries: a consumer linked against zevrix::f95_static, and one
# linked by the compiler alone against the archives with what
# pkg-config --static adds, need none of the binding's shared libraries,
# and run in an empty environment.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_steps.cmake)
set(prefix ${WORK_DIR}/prefix)

# Stops the check when the program needs one of the binding's shared
# libraries.
function(check_linked_statically program)
    run(readelf -d ${program})
    if(last_output MATCHES "Shared library: \\[(libzevrixf95[^]]*)\\]")
        message(FATAL_ERROR "${program} needs the shared ${CMAKE_MATCH_1}")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
install_into(${prefix})
build_cmake_consumer(${prefix} ${WORK_DIR}/cmake_consumer -DZEVRIX_TARGET=zevrix::f95_static)
check_linked_statically(${WORK_DIR}/cmake_consumer/consumer)
run_in_empty_environment(${WORK_DIR}/cmake_consumer/consumer)

# With the shared libraries beside the archives, a static link names the
# archives; everything else comes from pkg-config --static.
set(pc_directory ${prefix}/${LIBDIR}/pkgconfig)
pkg_config_flags(${pc_directory} ${PKG_CONFIG_NAME})
set(shared_flags "${flags}")
pkg_config_flags(${pc_directory} ${PKG_CONFIG_NAME} --static)
if(flags STREQUAL shared_flags)
    message(FATAL_ERROR "pkg-config --static adds nothing: ${flags}")
endif()
list(TRANSFORM flags REPLACE "^-l(zevrixf95.*)$" "-l:lib\\1.a")
set(program ${WORK_DIR}/pkg_config_consumer)
run(${Fortran_COMPILER} ${SOURCE_DIR}/consumer.f90 ${flags} -o ${program})
check_linked_statically(${program})
run_in_empty_environment(${program})
message(STATUS "consumers linked with the static libraries through CMake and pkg-config ran")
