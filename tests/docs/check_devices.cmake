# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DSOURCE_DIR=<source tree> [-DDOCUMENTS=<file;...>] -P check_devices.cmake
# Every statement "... draws for <devices>" of the documents (by default the
# README, core/DRAWING.md and the routine reference) names exactly the
# devices of the table in core/devices.h, in its order, and each document
# makes at least one.
cmake_minimum_required(VERSION 3.25)
if(NOT DOCUMENTS)
    set(DOCUMENTS ${SOURCE_DIR}/README.md ${SOURCE_DIR}/core/DRAWING.md
                  ${SOURCE_DIR}/docs/routines.md)
endif()

file(READ ${SOURCE_DIR}/core/devices.h table)
string(REGEX MATCHALL "\n    {\"[a-z0-9]+\", Format::" rows "${table}")
set(devices)
foreach(row IN LISTS rows)
    string(REGEX REPLACE ".*{\"([a-z0-9]+)\".*" "\\1" device "${row}")
    list(APPEND devices ${device})
endforeach()
if(NOT devices)
    message(FATAL_ERROR "core/devices.h: no rows of devices found")
endif()

set(wrong)
foreach(document IN LISTS DOCUMENTS)
    file(READ ${document} text)
    # A statement runs over line ends to the next full stop, semicolon or bracket.
    string(REGEX REPLACE "[ \n]+" " " text "${text}")
    string(REGEX MATCHALL "draws for [^.;()]*" statements "${text}")
    if(NOT statements)
        string(APPEND wrong "${document}: says nowhere which devices the stand-in draws for\n")
    endif()
    foreach(statement IN LISTS statements)
        string(REGEX MATCHALL "[`'][a-zA-Z0-9]+[`']" quoted "${statement}")
        string(REGEX REPLACE "[`']" "" named "${quoted}")
        if(NOT named STREQUAL devices)
            string(APPEND wrong "${document}: \"${statement}\" names ${named}, not ${devices}\n")
        endif()
    endforeach()
endforeach()
if(wrong)
    message(FATAL_ERROR "${wrong}")
endif()
message(STATUS "the documents name the devices of core/devices.h: ${devices}")
