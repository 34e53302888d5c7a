# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# The module zevrix_stub_calls: the interfaces of zevrix_stubs.f90 as the
# module procedures call the stubs, each array dummy declared as its first
# element.  The procedures hand the stubs the caller's first element, or
# that of their own copy of a strided section (array_copies.inc): given an
# array dummy, the compiler would make that copy itself, and its copies
# cannot be refused when memory runs out.  zevrix_stubs keeps the arrays
# for the programs that call the stubs directly through zevrix_checked.
#
#   cmake -DSTUBS=<zevrix_stubs.f90> -DOUTPUT=<zevrix_stub_calls.f90> -P stub_calls.cmake
# writes it; included, this file defines
#   zevrix_stub_calls(<zevrix_stubs.f90> <variable>)
# which adds the rule that writes it into the current binary folder and
# sets <variable> to its path, for a target's sources.
#
# An array dummy is a real, default integer or character dummy with an
# assumed size or a shape of its arguments; arrays of a fixed size (the text
# buffers' words, the six coefficients of tr) the procedures hold whole, so
# those stay as they are.  The text stubs that zevrix_stubs.f90 takes from a
# template (text_stub_interfaces.cmake) are read from it in their module
# layer's view.
if(NOT CMAKE_SCRIPT_MODE_FILE)
    set(zevrix_stub_calls_script ${CMAKE_CURRENT_LIST_FILE})
    function(zevrix_stub_calls stubs variable)
        get_filename_component(module_dir "${stubs}" DIRECTORY)
        file(GLOB templates ${module_dir}/*_stub_interfaces.in)
        set(output ${CMAKE_CURRENT_BINARY_DIR}/zevrix_stub_calls.f90)
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -DSTUBS=${stubs} -DOUTPUT=${output}
                    -P ${zevrix_stub_calls_script}
            DEPENDS ${stubs} ${zevrix_stub_calls_script} ${templates}
                    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/text_stub_interfaces.cmake
            COMMENT "Writing zevrix_stub_calls.f90")
        set(${variable} ${output} PARENT_SCOPE)
    endfunction()
    return()
endif()

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/text_stub_interfaces.cmake)
get_filename_component(module_dir "${STUBS}" DIRECTORY)

# line as the module procedures' view declares it: an array dummy as its
# first element.
function(first_element_view line out)
    if(line MATCHES "^( *)(real\\(kind=zv_real\\)|integer)(, dimension\\([^()]*\\))?, intent\\((in|out|inout)\\) :: (.*)$")
        set(indent "${CMAKE_MATCH_1}")
        set(type "${CMAKE_MATCH_2}")
        set(dimension "${CMAKE_MATCH_3}")
        set(intent "${CMAKE_MATCH_4}")
        set(names "${CMAKE_MATCH_5}")
        # Text buffers keep their words; a shape of the arguments or an
        # assumed size goes, a fixed size stays.
        if(NOT dimension MATCHES "text_buffer_words")
            string(REGEX REPLACE "([a-z0-9_]+)\\([a-z_][^()]*\\)" "\\1" names "${names}")
            set(line "${indent}${type}, intent(${intent}) :: ${names}")
        endif()
    elseif(line MATCHES "^( *character\\(len=\\*\\)), dimension\\(\\*\\)(, intent\\(in\\) :: .*)$")
        # Texts of one length, handed over as the first.
        set(line "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    endif()
    set(${out} "${line}" PARENT_SCOPE)
endfunction()

file(READ "${STUBS}" text)
# Each line on its own, with semicolons kept out of the list's way.
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(output "")
set(in_header ON)
foreach(line IN LISTS lines)
    if(in_header)
        # The licence lines stay; the file's description is this one's.
        if(line MATCHES "^! SPDX-")
            string(APPEND output "${line}\n")
            continue()
        elseif(line MATCHES "^!")
            continue()
        endif()
        string(APPEND output
            "! Written from zevrix_stubs.f90 by cmake/stub_calls.cmake: the stub\n"
            "! interfaces with each array dummy declared as its first element.\n")
        set(in_header OFF)
    endif()
    if(line MATCHES "^ *include '(.+)_stubs\\.inc'$")
        # The module layer's view of a template's text stubs, in place.
        text_stub_interfaces("${module_dir}/${CMAKE_MATCH_1}.in" stubs included)
        string(REPLACE ";" "<semicolon>" included "${included}")
        string(REPLACE "\n" ";" included "${included}")
        foreach(included_line IN LISTS included)
            first_element_view("${included_line}" included_line)
            string(APPEND output "${included_line}\n")
        endforeach()
        continue()
    endif()
    first_element_view("${line}" line)
    if(line STREQUAL "module zevrix_stubs" OR line STREQUAL "end module zevrix_stubs")
        string(REPLACE "zevrix_stubs" "zevrix_stub_calls" line "${line}")
    endif()
    string(APPEND output "${line}\n")
endforeach()
string(REPLACE "<semicolon>" ";" output "${output}")
string(REGEX REPLACE "\n$" "" output "${output}")
file(WRITE "${OUTPUT}.new" "${output}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
