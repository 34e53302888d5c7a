# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DHEADER=<core.h> -DOUTPUT=<file> -P parameter_names.cmake
# Writes, for every function core.h declares, one initializer line
#   {"c_zvline", {"n", "x", "y"}},
# so that the trace names each argument as the core's C interface does,
# from the one declaration of each entry point.
#
# Included from a CMakeLists.txt instead, it defines
#   zevrix_parameter_names(<target> <core.h>)
# which writes parameter_names.inc into the calling directory's build folder
# whenever core.h changes, and puts it on <target>'s include path: every
# build of the stand-in's recorder makes the file the same way.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/core_declarations.cmake)

if(NOT CMAKE_SCRIPT_MODE_FILE)
    function(zevrix_parameter_names target header)
        set(output ${CMAKE_CURRENT_BINARY_DIR}/parameter_names.inc)
        add_custom_command(
            OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -DHEADER=${header} -DOUTPUT=${output}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
            DEPENDS ${header} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
                ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../cmake/core_declarations.cmake
            COMMENT "Reading the parameter names of core.h"
            VERBATIM)
        target_sources(${target} PRIVATE ${output})
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    endfunction()
    return()
endif()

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
