# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DPROGRAM=<the program as this build compiled it> -DSOURCE=<its source>
#              -DMODULE_DIR=<the build's module files> -DLIBRARY_DIR=<the build's libraries>
#              -DWORK_DIR=<scratch> -P check_gfortran11.cmake
# Compiles SOURCE with gfortran-11 against the build's module files and
# libraries, runs both programs with the stand-in core's trace, and compares
# what they printed and what reached the core.
cmake_minimum_required(VERSION 3.25)

find_program(GFORTRAN_11 gfortran-11)
if(NOT GFORTRAN_11)
    message(STATUS "gfortran-11 was not found: install it (Debian: gfortran-11) to run this check")
    return()
endif()

# Runs a command in WORK_DIR and stops the check when it fails; standard
# output is left in last_output.
function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK_DIR}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command}\nfailed (${status}):\n${output}${errors}")
    endif()
    set(last_output "${output}" PARENT_SCOPE)
endfunction()

# Runs program with its trace in trace_file; its output and its trace,
# addresses aside (two compilers may place their temporaries apart or
# together), go to output and trace.
function(run_traced program trace_file)
    run(${CMAKE_COMMAND} -E env ZEVRIX_TRACE=${trace_file} ${program})
    set(output "${last_output}" PARENT_SCOPE)
    file(READ ${trace_file} text)
    string(REGEX REPLACE "@[0-9a-f]+" "@address" text "${text}")
    set(trace "${text}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(client ${WORK_DIR}/gfortran11_program)
run(${GFORTRAN_11} -I${MODULE_DIR} ${SOURCE} -o ${client}
    -L${LIBRARY_DIR} -lzevrixf95d -lzevrixf95cd -lzevrixd -Wl,-rpath,${LIBRARY_DIR})

run_traced(${PROGRAM} ${WORK_DIR}/reference_trace.txt)
set(reference_output "${output}")
set(reference_trace "${trace}")
run_traced(${client} ${WORK_DIR}/gfortran11_trace.txt)

# The program may choose its device and file before it opens the stream.
if(NOT reference_trace MATCHES "(^|\n)c_zvinit\\(\\)\n")
    message(FATAL_ERROR "${PROGRAM} sent the core nothing that was traced:\n${reference_trace}")
endif()
if(NOT trace STREQUAL reference_trace)
    message(FATAL_ERROR "compiled by gfortran-11, the program sent\n${trace}\n"
                        "and not, as compiled by this build, \n${reference_trace}")
endif()
if(NOT output STREQUAL reference_output)
    message(FATAL_ERROR "compiled by gfortran-11, the program printed\n${output}\n"
                        "and not, as compiled by this build, \n${reference_output}")
endif()
message(STATUS "compiled by gfortran-11, the program sent the same calls")
