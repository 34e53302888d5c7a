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

if(NOT CMAKE_SCRIPT_MODE_FILE)
    function(zevrix_parameter_names target header)
        set(output ${CMAKE_CURRENT_BINARY_DIR}/parameter_names.inc)
        add_custom_command(
            OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -DHEADER=${header} -DOUTPUT=${output}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
            DEPENDS ${header} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
            COMMENT "Reading the parameter names of core.h"
            VERBATIM)
        target_sources(${target} PRIVATE ${output})
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    endfunction()
    return()
endif()

file(READ "${HEADER}" text)
# Comments, preprocessor lines and the record types say nothing of functions.
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
string(REGEX REPLACE "#[^\n]*" "" text "${text}")
string(REGEX REPLACE "typedef struct {[^}]*}[^;]*;" "" text "${text}")
string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
string(REPLACE "extern \"C\" {" "" text "${text}")
string(REPLACE ";" "\n" text "${text}")
string(REGEX MATCHALL "[^\n]+" declarations "${text}")

set(lines "")
set(count 0)
foreach(declaration IN LISTS declarations)
    if(declaration MATCHES "typedef" OR NOT declaration MATCHES "([A-Za-z_][A-Za-z_0-9]*) *\\(([^()]*)\\) *$")
        continue()
    endif()
    set(function "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" parameter_list)
    set(names "")
    if(NOT parameter_list STREQUAL "void")
        string(REPLACE "," ";" parameters "${parameter_list}")
        foreach(parameter IN LISTS parameters)
            if(NOT parameter MATCHES "([A-Za-z_][A-Za-z_0-9]*) *$")
                message(FATAL_ERROR "${HEADER}: ${function}: a parameter without a name: ${parameter}")
            endif()
            list(APPEND names "\"${CMAKE_MATCH_1}\"")
        endforeach()
    endif()
    list(JOIN names ", " joined)
    string(APPEND lines "{\"${function}\", {${joined}}},\n")
    math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "${HEADER}: no function declarations found")
endif()

file(WRITE "${OUTPUT}" "// Written by core/parameter_names.cmake from core.h.\n${lines}")
