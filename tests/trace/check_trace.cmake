# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DCHECK=<check> -DPROGRAM=<trace_program> -DWORK_DIR=<scratch>
#              -DEXPECTED=<expected trace> [-DEMULATOR=<command that runs
#              the program, in a cross build>] -P check_trace.cmake
# unopenable_path: a trace file that cannot be opened gives one message on
#   standard error, and the program runs to its end.
# write_fails: a trace that cannot be written (/dev/full) gives one message
#   on standard error, and the program runs to its end.
# replaces_the_file: each run writes the trace file anew.
# coordinate_choices: the trace, labels of addresses aside, is the expected
#   one, in which each argument shows under its name and each coordinate
#   choice by its transform's image and its data.
# runs_agree: two runs of the program, each in a directory of its own, give
#   byte-identical traces; with ZEVRIX_TRACE_ADDRESSES=raw the addresses
#   themselves show.
cmake_minimum_required(VERSION 3.25)

# Runs the program in WORK_DIR with ZEVRIX_TRACE set to target and the other
# variables given as NAME=value; it must succeed.
function(run_traced target)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ZEVRIX_TRACE=${target} ${ARGN} ${EMULATOR}
                            ${PROGRAM}
                    WORKING_DIRECTORY ${WORK_DIR}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${PROGRAM} with ZEVRIX_TRACE=${target} exited with ${status}:\n"
                            "${output}${errors}")
    endif()
    set(output "${output}" PARENT_SCOPE)
    set(errors "${errors}" PARENT_SCOPE)
endfunction()

# Runs the program traced to target: it must go on to its end, and write one
# line to standard error, matching pattern.
function(expect_one_message target pattern what)
    run_traced(${target})
    if(NOT output STREQUAL "trace_program: done\n")
        message(FATAL_ERROR "the program did not go on to its end:\n${output}")
    endif()
    string(REGEX MATCHALL "[^\n]*\n" lines "${errors}")
    list(LENGTH lines line_count)
    if(NOT line_count EQUAL 1 OR NOT errors MATCHES "${pattern}")
        message(FATAL_ERROR "standard error was not one message ${what}:\n[${errors}]")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(trace ${WORK_DIR}/trace.txt)

if(CHECK STREQUAL "unopenable_path")
    set(target ${WORK_DIR}/no/such/directory/trace.txt)
    expect_one_message(${target} "^zevrix: ZEVRIX_TRACE: cannot open ${target} \\(" "naming the file")
elseif(CHECK STREQUAL "write_fails")
    expect_one_message(/dev/full "^zevrix: ZEVRIX_TRACE: write failed \\(" "of the failed write")
elseif(CHECK STREQUAL "replaces_the_file")
    file(WRITE ${trace} "a line left from before\n")
    run_traced(${trace})
    file(READ ${trace} first_run)
    run_traced(${trace})
    file(READ ${trace} second_run)
    if(first_run MATCHES "left from before")
        message(FATAL_ERROR "the run appended to the file it found:\n${first_run}")
    endif()
    if(NOT first_run MATCHES "^c_zvinit\\(\\)\n" OR NOT second_run STREQUAL first_run)
        message(FATAL_ERROR "the second run did not replace the first one's trace:\n"
                            "first:\n${first_run}\nsecond:\n${second_run}")
    endif()
elseif(CHECK STREQUAL "coordinate_choices")
    run_traced(${trace})
    file(READ ${trace} actual)
    file(READ ${EXPECTED} expected)
    # Whether two calls hand over data at one address is the compiler's
    # choice: the labels show as @label here (runs_agree checks them).
    string(REGEX REPLACE "@[0-9]+" "@label" actual "${actual}")
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "the trace was\n${actual}\nand not\n${expected}")
    endif()
elseif(CHECK STREQUAL "runs_agree")
    foreach(run first second)
        file(MAKE_DIRECTORY ${WORK_DIR}/${run})
        run_traced(${WORK_DIR}/${run}/trace.txt)
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                        ${WORK_DIR}/first/trace.txt ${WORK_DIR}/second/trace.txt
                    RESULT_VARIABLE differ)
    file(READ ${WORK_DIR}/first/trace.txt first_run)
    if(differ OR NOT first_run MATCHES "=@1[,)]")
        file(READ ${WORK_DIR}/second/trace.txt second_run)
        message(FATAL_ERROR "two runs gave different traces, or no labelled address:\n"
                            "first:\n${first_run}\nsecond:\n${second_run}")
    endif()
    run_traced(${trace} ZEVRIX_TRACE_ADDRESSES=raw)
    file(READ ${trace} raw)
    if(raw MATCHES "=@[1-9][,)]" OR NOT raw MATCHES "=@[0-9a-f][0-9a-f][0-9a-f][0-9a-f]+[,)]")
        message(FATAL_ERROR "ZEVRIX_TRACE_ADDRESSES=raw did not show the addresses:\n${raw}")
    endif()
else()
    message(FATAL_ERROR "no such check: ${CHECK}")
endif()
