# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# The call table (call_table.txt): every stub a program calls, called once,
# and the line each call leaves in the stand-in core's trace.
#
#   cmake -DTABLE=<table> -DCALLS=<file> -P call_table.cmake
#       writes the table's statements as Fortran, one per row, to <file>;
#   cmake -DTABLE=<table> -DSTUB_ROWS=<file> -P call_table.cmake
#       writes, for the stub tests (tests/stub/letter_table.h), one row per
#       statement that reaches the core: {"<stub>", "<core function>"}, and
#       what that receives where the table's row gives it;
#   cmake -DTABLE=<table> -DPROGRAM=<program> -DWORK_DIR=<dir>
#         [-DEMULATOR=<command that runs the program, in a cross build>] -P call_table.cmake
#       runs the program that includes them with a trace and fails, naming
#       the row, at the first trace line that is not the one its row gives.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${TABLE} rows REGEX "^[^#]")
set(statements "")
set(expected_lines "")
set(expected_rows "")
set(stub_rows "")
foreach(row IN LISTS rows)
    # The fields are apart by " | "; a text may hold a "|" of its own.
    set(received "")
    if(row MATCHES "^(.+[^ ]) +\\| +receives ([A-Za-z0-9]+)$")
        set(received "${CMAKE_MATCH_2}")
        set(row "${CMAKE_MATCH_1}")
    endif()
    if(NOT row MATCHES "^(.+[^ ]) +\\| +(.*[^ ])$")
        message(FATAL_ERROR "${TABLE}: a row is '<statement> | <trace line>"
                            "[ | receives <letters>]', not '${row}'")
    endif()
    set(statement "${CMAKE_MATCH_1}")
    set(lines "${CMAKE_MATCH_2}")
    list(APPEND statements "${statement}")
    if(lines MATCHES "^([A-Za-z0-9_]+)\\(")
        set(core "${CMAKE_MATCH_1}")
        string(REGEX MATCH "zv[a-z0-9_]+" stub "${statement}")
        if(received STREQUAL "")
            string(APPEND stub_rows "{\"${stub}_\", \"${core}\"},\n")
        else()
            string(APPEND stub_rows "{\"${stub}_\", \"${core}\", \"${received}\"},\n")
        endif()
    endif()
    if(NOT lines STREQUAL "-")
        string(REPLACE " ;; " ";" lines "${lines}")
        foreach(line IN LISTS lines)
            list(APPEND expected_lines "${line}")
            list(APPEND expected_rows "${statement}")
        endforeach()
    endif()
endforeach()

# Rewritten only when changed, so that what includes it is rebuilt only then.
function(write_if_changed file text)
    file(WRITE ${file}.new "${text}")
    file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
    file(REMOVE ${file}.new)
endfunction()

if(STUB_ROWS)
    write_if_changed(${STUB_ROWS} "// Written by tests/checked/call_table.cmake from ${TABLE}.\n${stub_rows}")
    return()
endif()

if(CALLS)
    # Free-form lines stop at 132 characters: a longer statement is
    # continued after one of its commas outside quotes.
    set(text "")
    foreach(statement IN LISTS statements)
        set(line "    ")
        string(REGEX MATCHALL "[^,]+,?" pieces "${statement}")
        set(quotes 0)
        foreach(piece IN LISTS pieces)
            string(LENGTH "${line}${piece}" length)
            if(length GREATER 100 AND quotes EQUAL 0)
                string(APPEND text "${line}&\n")
                set(line "        ")
                string(STRIP "${piece}" piece)
                string(PREPEND piece " ")
            endif()
            string(APPEND line "${piece}")
            string(REGEX MATCHALL "'" marks "${piece}")
            list(LENGTH marks count)
            math(EXPR quotes "(${quotes} + ${count}) % 2")
        endforeach()
        string(APPEND text "${line}\n")
    endforeach()
    write_if_changed(${CALLS} "${text}")
    return()
endif()

file(MAKE_DIRECTORY ${WORK_DIR})
set(trace ${WORK_DIR}/call_table.trace)
file(REMOVE ${trace})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ZEVRIX_TRACE=${trace} ${EMULATOR} ${PROGRAM}
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
# A program that stopped early is reported at the row that it did not finish.
set(stopped "")
if(NOT status EQUAL 0)
    set(stopped "\n${PROGRAM} stopped (${status}):\n${output}")
endif()
set(traced "")
if(EXISTS ${trace})
    file(STRINGS ${trace} traced)
endif()
# Addresses show as labels, and which calls share one is the compiler's
# choice: the table gives each as @address.
list(TRANSFORM traced REPLACE "@[0-9a-f]+" "@address")
list(LENGTH expected_lines expected_count)
list(LENGTH traced traced_count)
set(index 0)
while(index LESS expected_count)
    list(GET expected_lines ${index} expected)
    list(GET expected_rows ${index} statement)
    if(index GREATER_EQUAL traced_count)
        message(FATAL_ERROR "row '${statement}': the core received nothing, not\n  ${expected}${stopped}")
    endif()
    list(GET traced ${index} line)
    if(NOT line STREQUAL expected)
        message(FATAL_ERROR "row '${statement}': the core received\n  ${line}\nnot\n  ${expected}${stopped}")
    endif()
    math(EXPR index "${index} + 1")
endwhile()
if(traced_count GREATER expected_count)
    list(GET traced ${expected_count} line)
    message(FATAL_ERROR "the core received more than the table gives, from\n  ${line}${stopped}")
endif()
if(NOT stopped STREQUAL "")
    message(FATAL_ERROR "${stopped}")
endif()
