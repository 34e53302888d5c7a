# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DBUILD_DIR=... -DWORK_DIR=... (see install_steps.cmake)
#              -DSTATIC=<ZEVRIX_BUILD_STATIC> -DSOVERSION=<the libraries' SONAME version>
#              -P check_components.cmake
# The components: Runtime holds exactly the binding's shared libraries,
# StandInCore exactly the stand-in core, Development the rest, and together
# they are the whole installation, whose links to documents all lead to
# installed files.  Uninstalling then removes every file that the whole
# installation and each component's installed.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_steps.cmake)

# The files below root, relative to it, in files; the lists of installed
# files that uninstalling reads are left out.
function(installed_files root)
    file(GLOB_RECURSE found LIST_DIRECTORIES FALSE RELATIVE ${root} ${root}/*)
    list(FILTER found EXCLUDE REGEX "${installed_lists_pattern}")
    list(SORT found)
    set(files "${found}" PARENT_SCOPE)
endfunction()

# Each component's files are exactly the expected ones (regular expressions).
function(check_component component)
    install_into(${WORK_DIR}/${component} COMPONENT ${component})
    installed_files(${WORK_DIR}/${component})
    set(${component}_files "${files}" PARENT_SCOPE)
    foreach(pattern IN LISTS ARGN)
        set(matching ${files})
        list(FILTER matching INCLUDE REGEX "${pattern}")
        if(NOT matching)
            message(FATAL_ERROR "the ${component} component has no file matching ${pattern}: [${files}]")
        endif()
        list(FILTER files EXCLUDE REGEX "${pattern}")
    endforeach()
    if(files AND NOT component STREQUAL "Development")
        message(FATAL_ERROR "the ${component} component also holds [${files}]")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
string(REPLACE "." "\\." soversion "${SOVERSION}")
set(library "^${LIBDIR}/libzevrixf95c?d(-flang)?\\.so")
check_component(Runtime "${library}\\.${soversion}$" "${library}\\.${soversion}\\.[0-9]+$")
check_component(StandInCore "^${LIBDIR}/zevrix/libzevrixd\\.so\\.${soversion}(\\.[0-9]+)?$")
set(development_patterns "\\.mod$" "${library}$" "\\.pc$" "-config\\.cmake$" "/routines\\.md$")
if(STATIC)
    list(APPEND development_patterns "\\.a$")
endif()
check_component(Development ${development_patterns})

set(prefix ${WORK_DIR}/prefix)
install_into(${prefix})
installed_files(${prefix})
set(components ${Runtime_files} ${StandInCore_files} ${Development_files})
list(SORT components)
if(NOT components STREQUAL files)
    message(FATAL_ERROR "the components together install [${components}],\n"
                        "the whole installation [${files}]")
endif()

# Every relative link of an installed document leads to an installed file.
foreach(document IN LISTS files)
    if(document MATCHES "\\.md$")
        file(READ ${prefix}/${document} text)
        string(REGEX MATCHALL "\\]\\([^)#:]+[)#]" links "${text}")
        get_filename_component(directory ${prefix}/${document} DIRECTORY)
        foreach(link IN LISTS links)
            string(REGEX REPLACE "^\\]\\((.*).$" "\\1" target "${link}")
            if(NOT EXISTS ${directory}/${target})
                message(FATAL_ERROR "${document} links to ${target}, which is not installed")
            endif()
        endforeach()
    endif()
endforeach()

uninstall_installed()
foreach(root IN ITEMS prefix Runtime StandInCore Development)
    file(GLOB_RECURSE left LIST_DIRECTORIES FALSE ${WORK_DIR}/${root}/*)
    if(left)
        message(FATAL_ERROR "uninstall left [${left}]")
    endif()
endforeach()
message(STATUS "Runtime, StandInCore and Development split the installation; uninstall removed "
               "the whole installation and each component's")
