# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DMANIFEST=<build tree>/install_manifest.txt -P uninstall.cmake
# Removes every file the last installation from the build tree installed
# (with the DESTDIR it was given).  Directories stay: others may share them.
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "${MANIFEST} does not exist: nothing was installed from this build tree")
endif()
file(STRINGS "${MANIFEST}" installed_files)
foreach(installed_file IN LISTS installed_files)
    if(EXISTS "${installed_file}" OR IS_SYMLINK "${installed_file}")
        message(STATUS "Removing: ${installed_file}")
        file(REMOVE "${installed_file}")
    else()
        message(STATUS "Already gone: ${installed_file}")
    endif()
endforeach()
