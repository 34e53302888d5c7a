# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DEXPECTED_STDERR=<line> [-DEMULATOR=<command>] -P expect_stderr.cmake
#              <program> [arguments...]
# Runs the program and passes when it exits with status 0 and writes exactly
# the one line EXPECTED_STDERR to standard error.  A semicolon of the line
# arrives escaped ("\;"), as add_test keeps its command as a list.  In a cross build EMULATOR
# is the command that runs it (given as a variable: cmake reads options such
# as -L itself, even after the script's name).  Empty arguments are lost on
# the way: a command that needs one is run by add_test directly.
cmake_minimum_required(VERSION 3.25)

# Everything after the script's own name, which follows -P, is the command.
set(command)
set(after_script FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 1 ${last})
    math(EXPR previous "${i} - 1")
    if(after_script)
        list(APPEND command "${CMAKE_ARGV${i}}")
    elseif("${CMAKE_ARGV${previous}}" STREQUAL "-P")
        set(after_script TRUE)
    endif()
endforeach()

execute_process(COMMAND ${EMULATOR} ${command} RESULT_VARIABLE status ERROR_VARIABLE errors
                OUTPUT_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${command}\nexited with ${status}:\n${output}${errors}")
endif()
string(REPLACE "\\;" ";" expected "${EXPECTED_STDERR}")
if(NOT errors STREQUAL "${expected}\n")
    message(FATAL_ERROR "standard error was\n[${errors}]\nand not\n[${expected}\n]")
endif()
