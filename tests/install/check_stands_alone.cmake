# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DBUILD_DIR=... -DWORK_DIR=... (see install_steps.cmake)
#              -DPKG_CONFIG_NAME=<the package's pkg-config name> -P check_stands_alone.cmake
# The installation stands alone.  The build is installed into a prefix and,
# staged with DESTDIR, into /usr; no installed file names the build tree
# (run paths read with readelf, every other file searched as text, module
# files uncompressed), and the stand-in core lies in a directory of its own.
# The consumer program is built against both, by a CMake project with
# find_package and by the compiler alone with the flags pkg-config gives.
# Every consumer runs in an empty environment and the loader takes none of
# its libraries from the build tree; the prefix is moved, and consumers
# built from its new place run too.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_steps.cmake)
set(prefix ${WORK_DIR}/prefix)
set(stage ${WORK_DIR}/stage)
set(moved ${WORK_DIR}/moved)

# Checks the installation below root: the stand-in core in its own
# directory, the run path of every shared library, and no build tree path
# in any other file but archives (whose objects keep their debugging
# information, as in the shared libraries) and the lists of installed
# files, which name where each file went (here below the build tree).
function(check_installed_tree root)
    set(library_directory ${root}/${LIBDIR})
    if(NOT EXISTS ${library_directory}/zevrix/libzevrixd.so)
        message(FATAL_ERROR "the stand-in core was not installed into ${library_directory}/zevrix")
    endif()
    file(GLOB core_beside_binding ${library_directory}/libzevrixd*)
    if(core_beside_binding)
        message(FATAL_ERROR "a core was installed beside the binding: ${core_beside_binding}")
    endif()
    file(GLOB_RECURSE installed_files LIST_DIRECTORIES FALSE ${root}/*)
    list(FILTER installed_files EXCLUDE REGEX "${installed_lists_pattern}")
    foreach(installed_file IN LISTS installed_files)
        file(READ ${installed_file} magic LIMIT 8 HEX)
        if(magic MATCHES "^7f454c46")
            run(readelf -d ${installed_file})
            set(runpath "")
            if(last_output MATCHES "Library runpath: \\[([^]]*)\\]")
                set(runpath "${CMAKE_MATCH_1}")
            endif()
            get_filename_component(name ${installed_file} NAME)
            if(name MATCHES "^libzevrixf95cd")
                set(expected "$ORIGIN/zevrix")
            elseif(name MATCHES "^libzevrixf95d")
                set(expected "$ORIGIN")
            else()
                set(expected "")
            endif()
            if(NOT runpath STREQUAL expected)
                message(FATAL_ERROR "${installed_file} has the run path [${runpath}], "
                                    "not [${expected}]")
            endif()
        elseif(NOT magic MATCHES "^213c617263683e0a") # !<arch>
            if(magic MATCHES "^1f8b") # GNU Fortran's module files are gzip-compressed
                run(gzip -dc ${installed_file})
                set(text "${last_output}")
            else()
                file(READ ${installed_file} text)
            endif()
            string(FIND "${text}" "${BUILD_DIR}" position)
            if(NOT position EQUAL -1)
                message(FATAL_ERROR "${installed_file} names the build tree ${BUILD_DIR}")
            endif()
        endif()
    endforeach()
endfunction()

# Runs the program as run_in_empty_environment does (further arguments are
# NAME=VALUE), after asking the loader, in the same environment, which
# libraries it loads: none may come from the build's library directory
# (the prefixes of the check lie elsewhere in the build tree), and none may
# be missing.
function(run_without_build_tree program)
    run(env -i LD_TRACE_LOADED_OBJECTS=1 ${ARGN} ${EMULATOR} ${program})
    string(FIND "${last_output}" "${BUILD_DIR}/lib/" position)
    if(NOT position EQUAL -1 OR last_output MATCHES "not found")
        message(FATAL_ERROR "${program} loads libraries from the build's ${BUILD_DIR}/lib, "
                            "or finds some nowhere:\n${last_output}")
    endif()
    run_in_empty_environment(${program} ${ARGN})
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
install_into(${prefix})
install_into(/usr DESTDIR ${stage})
check_installed_tree(${prefix})
check_installed_tree(${stage}/usr)

build_cmake_consumer(${prefix} ${WORK_DIR}/cmake_consumer)
if(NOT last_output MATCHES "module files written by ([^\n]*[^ \n]) *\n")
    message(FATAL_ERROR "the consumer did not report the package's compiler:\n${last_output}")
endif()
set(cmake_record "${CMAKE_MATCH_1}")
if(NOT last_output MATCHES "their module format [0-9]+\n")
    message(FATAL_ERROR "the consumer did not report the module files' format:\n${last_output}")
endif()
build_pkg_config_consumer(${prefix}/${LIBDIR}/pkgconfig ${PKG_CONFIG_NAME}
                          ${WORK_DIR}/pkg_config_consumer)
build_cmake_consumer(${stage}/usr ${WORK_DIR}/staged_cmake_consumer)
set(pkg_config_sysroot ${stage})
build_pkg_config_consumer(${stage}/usr/${LIBDIR}/pkgconfig ${PKG_CONFIG_NAME}
                          ${WORK_DIR}/staged_pkg_config_consumer)
unset(pkg_config_sysroot)
if(flags MATCHES "rpath")
    message(FATAL_ERROR "the pkg-config file for /usr adds a run path: ${flags}")
endif()
# The paths of a system prefix are plain, as pkg-config needs them to
# recognise the system's own directories.
if(NOT flags MATCHES "-I${stage}/usr/include/" OR flags MATCHES "/\\.\\./")
    message(FATAL_ERROR "the pkg-config file for /usr does not name /usr plainly: ${flags}")
endif()

# The pkg-config file names the compiler that wrote the module files, as the
# CMake package does.
run(env -i PKG_CONFIG_PATH=${prefix}/${LIBDIR}/pkgconfig ${PKG_CONFIG}
    --variable=fortran_compiler ${PKG_CONFIG_NAME})
string(STRIP "${last_output}" pkg_config_record)
if(NOT cmake_record STREQUAL pkg_config_record)
    message(FATAL_ERROR "the CMake package records the compiler [${cmake_record}], "
                        "the pkg-config file [${pkg_config_record}]")
endif()

# Every consumer runs in an empty environment and loads nothing from the
# build tree.
run_without_build_tree(${WORK_DIR}/cmake_consumer/consumer)
run_without_build_tree(${WORK_DIR}/pkg_config_consumer)
run_without_build_tree(${WORK_DIR}/staged_cmake_consumer/consumer)
# /usr/lib is searched by the loader: the staged pkg-config file adds no
# run path, so this program finds the staged libraries only as the
# installed /usr/lib would be found.
run_without_build_tree(${WORK_DIR}/staged_pkg_config_consumer LD_LIBRARY_PATH=${stage}/usr/${LIBDIR})
file(RENAME ${prefix} ${moved})
build_cmake_consumer(${moved} ${WORK_DIR}/moved_cmake_consumer)
run_without_build_tree(${WORK_DIR}/moved_cmake_consumer/consumer)
build_pkg_config_consumer(${moved}/${LIBDIR}/pkgconfig ${PKG_CONFIG_NAME}
                          ${WORK_DIR}/moved_pkg_config_consumer)
run_without_build_tree(${WORK_DIR}/moved_pkg_config_consumer)
message(STATUS "installed and staged without the build tree; consumers built by find_package "
               "and by pkg-config ran in an empty environment, loading nothing from the build "
               "tree, also from a moved prefix")
