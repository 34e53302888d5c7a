# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DPROGRAM=<example> -DINK_SPREAD=<ink_spread> -DPAGE=<file> -P check_example_page.cmake
# Runs a reference example in the current directory: it must exit with
# status 0 and draw PAGE so that its ink spreads over at least half of the
# page each way.
cmake_minimum_required(VERSION 3.25)
file(REMOVE ${PAGE})
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} exited with ${status}:\n${errors}")
endif()
execute_process(COMMAND ${INK_SPREAD} ${PAGE} 0.5 RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the example's picture ${PAGE} does not fill its page")
endif()
