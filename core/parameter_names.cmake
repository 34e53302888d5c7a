# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DHEADER=<core.h> -DOUTPUT=<file> -P parameter_names.cmake
# Writes, for every function core.h declares, one initializer line
#   {"c_zvline", {"n", "x", "y"}},
# so that the trace names each argument as the core's C interface does,
# from the one declaration of each entry point.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/core_declarations.cmake)

read_core_declarations("${HEADER}")
set(lines "")
foreach(function IN LISTS core_functions)
    set(names "")
    foreach(name IN LISTS core_parameter_names_${function})
        list(APPEND names "\"${name}\"")
    endforeach()
    list(JOIN names ", " joined)
    string(APPEND lines "{\"${function}\", {${joined}}},\n")
endforeach()

file(WRITE "${OUTPUT}" "// Written by core/parameter_names.cmake from core.h.\n${lines}")
