# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DSOURCE_DIR=<project> -DOUTPUT=<file> -P stub_letters.cmake
# Writes, for every exported stub, one initializer line with the ways its
# parameters pass, in the letters of the stub tests (tests/stub/letter_table.h),
# and the source file that defines it:
#   {"zvlinef95_", "IAA", "scalar"},
# read from the stub's C++ source, so that a table test of stubs lists only
# what a signature cannot say (the core function and what it receives) and
# can tell that it covers every stub of its file.
#   const int *, its value read       I
#   const double *, its value read    R
#   const char *                      T
#   char *                            O
#   any other address                 A
# A stub with a procedure or a length among its parameters has nullptr
# for its letters.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/stub_signatures.cmake)

read_stub_signatures("${SOURCE_DIR}")
list(SORT stub_names)

# The body of each stub, from its signature to the next stub's: whether it
# reads a parameter's value (*name) or hands its address on.
file(GLOB sources "${SOURCE_DIR}/bindings/f95/stub/*.cpp")
foreach(source IN LISTS sources)
    file(READ "${source}" text)
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "ZV_EXPORT " ";" pieces "${text}")
    list(POP_FRONT pieces)
    foreach(piece IN LISTS pieces)
        if(piece MATCHES "^[a-z]+ ([a-z0-9_]+)\\([^)]*\\)(.*)$")
            set(body_of_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
            get_filename_component(source_of_${CMAKE_MATCH_1} "${source}" NAME_WE)
        endif()
    endforeach()
endforeach()
foreach(stub IN LISTS stub_names)
    set(letters "")
    foreach(parameter IN LISTS stub_parameters_${stub})
        string(REGEX REPLACE "\\|.*$" "" type "${parameter}")
        string(REGEX REPLACE "^.*\\|" "" name "${parameter}")
        set(read_by_value OFF)
        if(body_of_${stub} MATCHES "\\*${name}[^a-z0-9_]")
            set(read_by_value ON)
        endif()
        if(type STREQUAL "const int *" AND read_by_value)
            string(APPEND letters I)
        elseif(type STREQUAL "const double *" AND read_by_value)
            string(APPEND letters R)
        elseif(type STREQUAL "const char *")
            string(APPEND letters T)
        elseif(type STREQUAL "char *")
            string(APPEND letters O)
        elseif(type MATCHES " \\*$")
            string(APPEND letters A)
        else()
            set(letters "-")
            break()
        endif()
    endforeach()
    set(letters_of_${stub} "${letters}")
endforeach()

# A twin hands its arguments to its sibling stub unchanged: the core
# receives them as the sibling's letters say.
set(lines "")
foreach(stub IN LISTS stub_names)
    set(letters "${letters_of_${stub}}")
    if(body_of_${stub} MATCHES "[^a-z0-9_](zv[a-z0-9_]*_)\\(" AND CMAKE_MATCH_1 IN_LIST stub_names)
        set(letters "${letters_of_${CMAKE_MATCH_1}}")
    endif()
    if(letters STREQUAL "-")
        set(letters nullptr)
    else()
        set(letters "\"${letters}\"")
    endif()
    string(APPEND lines "{\"${stub}\", ${letters}, \"${source_of_${stub}}\"},\n")
endforeach()

file(WRITE "${OUTPUT}" "// Written by cmake/stub_letters.cmake from the stub sources.\n${lines}")
