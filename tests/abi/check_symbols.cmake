# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DLIBRARY=lib.so -DEXPORTS=list.txt -DIMPORTS=list.txt
#              [-DONLY=regex] [-DNM=nm] -P check_symbols.cmake
# EXPORTS lists every symbol the library must export, no more and no fewer,
# each once; with ONLY, of the exported symbols only those it matches.
# IMPORTS lists the zv names it may import.  NM reads the library (the
# host's nm when not given).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/list_differences.cmake)
if(NOT NM)
    find_program(NM nm REQUIRED)
endif()

function(dynamic_symbols option result)
    execute_process(COMMAND ${NM} -D ${option} ${LIBRARY}
        OUTPUT_VARIABLE listing RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "nm failed on ${LIBRARY}")
    endif()
    string(REGEX MATCHALL "[^\n]+" lines "${listing}")
    set(names)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^.* ([^ ]+)$" "\\1" name "${line}")
        string(REGEX REPLACE "@.*$" "" name "${name}")
        list(APPEND names ${name})
    endforeach()
    list(SORT names)
    list(REMOVE_DUPLICATES names)
    set(${result} ${names} PARENT_SCOPE)
endfunction()

function(read_list file result)
    file(STRINGS ${file} names REGEX "^[^#]")
    list(SORT names)
    set(${result} ${names} PARENT_SCOPE)
endfunction()

dynamic_symbols(--defined-only exported)
# AddressSanitizer adds an indicator symbol beside every global it guards.
list(FILTER exported EXCLUDE REGEX "^__odr_asan")
if(ONLY)
    list(FILTER exported INCLUDE REGEX "${ONLY}")
endif()
read_list(${EXPORTS} expected)

set(failures)
append_list_differences(failures expected exported "not exported" "exported but not on the list")

dynamic_symbols(--undefined-only imported)
read_list(${IMPORTS} allowed)
list(FILTER imported INCLUDE REGEX "^_*zv|^c_zv")
foreach(name IN LISTS imported)
    if(NOT name IN_LIST allowed)
        list(APPEND failures "imports a name the library below does not provide: ${name}")
    endif()
endforeach()

# A name listed twice would let the list's length differ from the number
# of names exported.
set(listed_once ${expected})
list(REMOVE_DUPLICATES listed_once)
foreach(name IN LISTS listed_once)
    list(FIND expected ${name} first)
    list(REMOVE_AT expected ${first})
endforeach()
foreach(name IN LISTS expected)
    list(APPEND failures "listed more than once: ${name}")
endforeach()
list(LENGTH listed_once expected_count)
if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "${LIBRARY}:\n  ${report}")
endif()
message(STATUS "${LIBRARY}: exactly the ${expected_count} expected names exported")
