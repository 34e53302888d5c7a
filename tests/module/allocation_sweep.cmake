# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# The allocation sweep: a program run once for each allocation the binding
# makes in it, that allocation failing (failing_allocation.cpp).  Each run
# must end normally, with the failure reported through zvabort: a message
# beginning "zevrix:".  Fails naming every allocation whose failure ended
# the program, with what it printed and where the allocation was made.
#
#   cmake -DPROGRAM=<program> -DALLOCATOR=<libfailing_allocation.so>
#         -DWORK_DIR=<dir> -P allocation_sweep.cmake
cmake_minimum_required(VERSION 3.25)

file(MAKE_DIRECTORY ${WORK_DIR})
set(ENV{LD_PRELOAD} ${ALLOCATOR})
set(ENV{ZEVRIX_COUNT_ALLOCATIONS} 1)
execute_process(COMMAND ${PROGRAM} WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 0 OR NOT errors MATCHES "zevrix-sweep: ([0-9]+) allocations")
    message(FATAL_ERROR "${PROGRAM} did not run with the allocator (status ${status}):\n${errors}")
endif()
set(total ${CMAKE_MATCH_1})
unset(ENV{ZEVRIX_COUNT_ALLOCATIONS})

set(ended "")
foreach(k RANGE 1 ${total})
    set(ENV{ZEVRIX_FAIL_ALLOCATION} ${k})
    execute_process(COMMAND ${PROGRAM} WORKING_DIRECTORY ${WORK_DIR} TIMEOUT 60
                    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
    if(NOT status EQUAL 0 OR NOT errors MATCHES "(^|\n)zevrix: ")
        string(APPEND ended "\nallocation ${k} of ${total} (status ${status}):\n${errors}")
    endif()
endforeach()
if(NOT ended STREQUAL "")
    message(FATAL_ERROR "${PROGRAM}: a failed allocation of the binding ended the program or "
                        "went unreported:${ended}")
endif()
message(STATUS "${PROGRAM}: each of ${total} allocations of the binding failed in turn, "
               "each reported, none ending the program")
