# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DBUILD_DIR=<build tree> -P uninstall.cmake
# Removes what the installations from the build tree installed (with the
# DESTDIR they were given): the whole one and each component's, as their
# manifests (install_manifest*.txt) list them.  A file that another build's
# installation in the same prefix also installed stays until that one is
# uninstalled too: each installation leaves the list of its files in the
# prefix (see cmake/install.cmake).  Directories stay: others may share them.
cmake_minimum_required(VERSION 3.25)
file(GLOB manifests "${BUILD_DIR}/install_manifest*.txt")
if(NOT manifests)
    message(FATAL_ERROR "zevrix: nothing was installed from ${BUILD_DIR} (no install_manifest*.txt)")
endif()

set(own_files "")
foreach(manifest IN LISTS manifests)
    file(STRINGS "${manifest}" installed_files)
    list(APPEND own_files ${installed_files})
endforeach()
list(REMOVE_DUPLICATES own_files)

# The lists of the installations this build made, and beside them those of
# other builds: what these name is kept.
set(own_lists ${own_files})
list(FILTER own_lists INCLUDE REGEX "/zevrix-f95/installed-[^/]+\\.txt$")
set(kept_files "")
foreach(own_list IN LISTS own_lists)
    get_filename_component(lists_directory "${own_list}" DIRECTORY)
    file(GLOB lists "${lists_directory}/installed-*.txt")
    foreach(other_list IN LISTS lists)
        if(NOT other_list IN_LIST own_lists)
            file(STRINGS "${other_list}" other_files)
            list(APPEND kept_files ${other_files})
        endif()
    endforeach()
endforeach()

foreach(installed_file IN LISTS own_files)
    if(installed_file IN_LIST kept_files)
        message(STATUS "Kept, another build installed it too: ${installed_file}")
    elseif(EXISTS "${installed_file}" OR IS_SYMLINK "${installed_file}")
        message(STATUS "Removing: ${installed_file}")
        file(REMOVE "${installed_file}")
    else()
        message(STATUS "Already gone: ${installed_file}")
    endif()
endforeach()
file(REMOVE ${manifests})
