# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DBUILD_DIR=... -DWORK_DIR=... (see install_steps.cmake)
#              -DPROJECT_DIR=<this project's sources> -DBUILD_TYPE=<this build's type>
#              -DSTATIC=<ZEVRIX_BUILD_STATIC> -P check_gnu_and_flang.cmake
# A GNU Fortran build (this one) and an LLVM Flang build of the libraries
# install into one prefix.  Consumers built against the GNU installation
# alone still run once the Flang build is installed beside it; Flang
# consumers, through CMake and pkg-config, get Flang's module library; a
# Flang project is refused, naming both compilers, while only the GNU build
# is installed.  Each build uninstalls without breaking the other.  The
# Flang build installs with an absolute CMAKE_INSTALL_LIBDIR (the prefix's
# library directory), whose pkg-config file lands in that directory.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_steps.cmake)
find_program(FLANG flang-new-19)
if(NOT FLANG)
    message(STATUS "flang-new-19 was not found: install it (Debian: flang-19) to run this check")
    return()
endif()
set(prefix ${WORK_DIR}/prefix)
set(gnu_compiler ${Fortran_COMPILER})

file(REMOVE_RECURSE ${WORK_DIR})
install_into(${prefix})
build_cmake_consumer(${prefix} ${WORK_DIR}/gnu_cmake_consumer)
build_pkg_config_consumer(${prefix}/${LIBDIR}/pkgconfig zevrix-f95 ${WORK_DIR}/gnu_pkg_config_consumer)

set(Fortran_COMPILER ${FLANG})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/refused -G ${GENERATOR}
                        -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_Fortran_COMPILER=${FLANG}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "[ \n]+" " " output "${output}")
if(status EQUAL 0 OR NOT output MATCHES "written by the Fortran compiler GNU [0-9.]+, and this project's Fortran compiler LLVMFlang [0-9.]+ ")
    message(FATAL_ERROR "a Flang project was not refused the GNU build, naming both compilers:\n"
                        "${output}")
endif()

# The Flang build: the libraries only, kept between runs of the check.
set(flang_build ${WORK_DIR}-flang-build)
run(${CMAKE_COMMAND} -S ${PROJECT_DIR} -B ${flang_build} -G ${GENERATOR}
    -DCMAKE_Fortran_COMPILER=${FLANG} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
    -DZEVRIX_BUILD_TESTS=OFF -DZEVRIX_BUILD_EXAMPLES=OFF -DZEVRIX_BUILD_STATIC=${STATIC}
    -DCMAKE_INSTALL_PREFIX=${prefix} -DCMAKE_INSTALL_LIBDIR=${prefix}/${LIBDIR})
run(${CMAKE_COMMAND} --build ${flang_build} --parallel 4)
run(${CMAKE_COMMAND} --install ${flang_build})
set(flang_pc ${prefix}/${LIBDIR}/pkgconfig/zevrix-f95-flang.pc)
if(NOT EXISTS ${flang_pc})
    message(FATAL_ERROR "the Flang build's pkg-config file is not ${flang_pc}")
endif()
file(STRINGS ${flang_pc} flang_libdir REGEX "^libdir=")
if(NOT flang_libdir STREQUAL "libdir=${prefix}/${LIBDIR}")
    message(FATAL_ERROR "${flang_pc} says ${flang_libdir}")
endif()

build_cmake_consumer(${prefix} ${WORK_DIR}/flang_cmake_consumer)
if(NOT last_output MATCHES "module files written by LLVMFlang")
    message(FATAL_ERROR "the Flang consumer did not get Flang's modules:\n${last_output}")
endif()
build_pkg_config_consumer(${prefix}/${LIBDIR}/pkgconfig zevrix-f95-flang
                          ${WORK_DIR}/flang_pkg_config_consumer)
set(Fortran_COMPILER ${gnu_compiler})
build_cmake_consumer(${prefix} ${WORK_DIR}/gnu_cmake_consumer_after)
if(NOT last_output MATCHES "module files written by GNU")
    message(FATAL_ERROR "the GNU consumer did not get GNU Fortran's modules:\n${last_output}")
endif()
foreach(program IN ITEMS gnu_cmake_consumer/consumer gnu_pkg_config_consumer
                         flang_cmake_consumer/consumer flang_pkg_config_consumer
                         gnu_cmake_consumer_after/consumer)
    run_in_empty_environment(${WORK_DIR}/${program})
endforeach()

# Uninstalling the Flang build takes its own files and leaves those the GNU
# build shares with it: the GNU consumers still build and run.  Uninstalling
# the GNU build then empties the prefix.
run(${CMAKE_COMMAND} --build ${flang_build} --target uninstall)
file(GLOB_RECURSE flang_left ${prefix}/*flang*)
if(flang_left)
    message(FATAL_ERROR "uninstalling the Flang build left [${flang_left}]")
endif()
build_cmake_consumer(${prefix} ${WORK_DIR}/gnu_cmake_consumer_alone)
build_pkg_config_consumer(${prefix}/${LIBDIR}/pkgconfig zevrix-f95 ${WORK_DIR}/gnu_pkg_config_consumer_alone)
foreach(program IN ITEMS gnu_cmake_consumer_alone/consumer gnu_pkg_config_consumer_alone
                         gnu_cmake_consumer/consumer gnu_pkg_config_consumer)
    run_in_empty_environment(${WORK_DIR}/${program})
endforeach()
uninstall_installed()
file(GLOB_RECURSE left LIST_DIRECTORIES FALSE ${prefix}/*)
if(left)
    message(FATAL_ERROR "uninstalling both builds left [${left}]")
endif()
message(STATUS "GNU and Flang builds installed side by side; each compiler's consumers ran; "
               "uninstalling the Flang build left the GNU build working, and both emptied the prefix")
