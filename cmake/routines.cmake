# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# The routine reference docs/routines.md, made from the sources without a
# build tree:
#
#   cmake -DSOURCE_DIR=<repository> -P cmake/routines.cmake
#
# reads the sources (routines_reader.cmake), checks what it read
# (routines_checker.cmake) and writes the reference (routines_writer.cmake).
# A build does the same in steps: it reads the sources into one file when
# one of them changes, and the tests check and write from that file.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<repository> -P routines.cmake")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/routines_reader.cmake)
get_property(read GLOBAL PROPERTY zevrix_routines_read)
cmake_language(EVAL CODE "${read}")
include(${CMAKE_CURRENT_LIST_DIR}/routines_writer.cmake)
