# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DBUILD_DIR=... -DWORK_DIR=... (see install_steps.cmake)
#              -P check_components.cmake
# The components: Runtime holds exactly the shared libraries (with the
# stand-in core), Development the rest, and together they are the whole
# installation.  The uninstall target then removes every installed file.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_steps.cmake)

# The files below root, relative to it, in files.
function(installed_files root)
    file(GLOB_RECURSE found LIST_DIRECTORIES FALSE RELATIVE ${root} ${root}/*)
    list(SORT found)
    set(files "${found}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
install_into(${WORK_DIR}/runtime --component Runtime)
installed_files(${WORK_DIR}/runtime)
set(runtime_files "${files}")
set(expected ${LIBDIR}/libzevrixf95cd.so.0 ${LIBDIR}/libzevrixf95cd.so.0.1.0
    ${LIBDIR}/zevrix/libzevrixd.so)
foreach(file IN LISTS expected)
    if(NOT file IN_LIST runtime_files)
        message(FATAL_ERROR "the Runtime component lacks ${file}: [${runtime_files}]")
    endif()
endforeach()
foreach(file IN LISTS runtime_files)
    if(NOT file MATCHES "\\.so(\\.[0-9]+)+$" AND NOT file STREQUAL "${LIBDIR}/zevrix/libzevrixd.so")
        message(FATAL_ERROR "the Runtime component holds ${file}, which only development needs")
    endif()
endforeach()

install_into(${WORK_DIR}/development --component Development)
installed_files(${WORK_DIR}/development)
set(development_files "${files}")
foreach(pattern IN ITEMS "\\.mod$" "\\.a$" "\\.pc$" "-config\\.cmake$" "\\.md$" "\\.so$")
    set(matching ${development_files})
    list(FILTER matching INCLUDE REGEX "${pattern}")
    if(NOT matching)
        message(FATAL_ERROR "the Development component has no file matching ${pattern}: "
                            "[${development_files}]")
    endif()
endforeach()
foreach(file IN LISTS runtime_files)
    if(file IN_LIST development_files)
        message(FATAL_ERROR "${file} is in both components")
    endif()
endforeach()

set(prefix ${WORK_DIR}/prefix)
install_into(${prefix})
installed_files(${prefix})
set(both ${runtime_files} ${development_files})
list(SORT both)
if(NOT both STREQUAL files)
    message(FATAL_ERROR "the components together install [${both}],\nthe whole installation [${files}]")
endif()

run(${CMAKE_COMMAND} --build ${BUILD_DIR} --target uninstall)
installed_files(${prefix})
if(files)
    message(FATAL_ERROR "uninstall left [${files}]")
endif()
message(STATUS "Runtime and Development split the installation; uninstall removed all of it")
