# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Every exported stub a program may call has an explicit interface in the
# checked module and a row in the call table, or is on the list of stubs
# left unchecked (UNCHECKED), which the README gives word for word.  The
# stub names come from the ABI list, the unchecked list has Fortran names
# (the stub's without its underscore); a program that takes each of the
# others by name from the checked module must compile.  The twins with two
# trailing underscores are the same stubs under the name GNU Fortran gives
# them with -fsecond-underscore: the interface of the single name covers
# them.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/unchecked_stubs.cmake)
file(STRINGS ${EXPORTS} exports REGEX "^[^#]")
read_unchecked_stubs_list(${UNCHECKED})
set(unchecked ${unchecked_stubs})
foreach(name IN LISTS unchecked)
    if(NOT "${name}_" IN_LIST exports)
        message(FATAL_ERROR "${name}, on ${UNCHECKED}, is no exported stub")
    endif()
endforeach()

file(READ ${README} readme)
if(NOT readme MATCHES "<!-- unchecked stubs -->\n(.*)<!-- end of unchecked stubs -->")
    message(FATAL_ERROR "${README} has no list of unchecked stubs")
endif()
unchecked_stubs_markdown(expected_section)
if(NOT CMAKE_MATCH_1 STREQUAL expected_section)
    message(FATAL_ERROR "${README}'s list of unchecked stubs is not ${UNCHECKED}'s; it should read\n"
                        "${expected_section}")
endif()
# The stubs of the call table's rows: the first name a row's statement calls.
file(STRINGS ${CALL_TABLE} rows REGEX "^[^#]")
set(called "")
foreach(row IN LISTS rows)
    string(REGEX MATCH "zv[a-z0-9_]+" name "${row}")
    list(APPEND called ${name})
endforeach()

set(program "program every_stub_declared\n")
set(without_row "")
foreach(stub IN LISTS exports)
    string(REGEX REPLACE "_$" "" name ${stub})
    if(name IN_LIST unchecked OR name MATCHES "_$")
        continue()
    endif()
    string(APPEND program "    use zevrix_checked, only: ${name}\n")
    if(NOT name IN_LIST called)
        list(APPEND without_row ${name})
    endif()
endforeach()
if(without_row)
    message(FATAL_ERROR "stubs without a row in ${CALL_TABLE}: ${without_row}")
endif()
string(APPEND program "end program every_stub_declared\n")
file(WRITE ${WORK_DIRECTORY}/every_stub_declared.f90 "${program}")

execute_process(
    COMMAND ${COMPILER} -fsyntax-only -I${MODULES} every_stub_declared.f90
    WORKING_DIRECTORY ${WORK_DIRECTORY}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "stubs without an interface in zevrix_checked:\n${output}")
endif()
