# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# The text stubs' interfaces in the two views of them, written from one
# template (bindings/f95/module/*_stub_interfaces.in) so that the views
# differ only where they pass text.  A template holds interface bodies
# after its opening comment; a declaration that starts with a placeholder
# is written as the view declares it:
#                   stubs (the module layer's)              checked (the user's)
#   @text@          integer, dimension(text_buffer_words)    character(len=*)
#   @text_written@  integer, dimension(text_buffer_words)    character(len=text_buffer_length)
#   @texts@         integer, dimension(text_buffer_words, *) character(len=*), dimension(*)
#   @flag@          logical                                  integer
# The module layer passes the integer variable of a text buffer; a program
# passes character values.  (zvspal1's flag is a logical to the module
# layer, handed on unconverted, and the integer the stub reads to a program.)
# Each interface then takes from zevrix_kinds the names its declarations use.
#
#   cmake -DTEMPLATE=<template> -DVIEW=<stubs|checked> -DOUTPUT=<file> -P text_stub_interfaces.cmake
#
# writes one view to <file>, rewritten only when it changes; included, this
# file only defines text_stub_interfaces(<template> <view> <variable>),
# which sets <variable> to the same Fortran text.
cmake_minimum_required(VERSION 3.25)

set(text_stub_placeholders text text_written texts flag)
set(text_stub_view_stubs
    "integer, dimension(text_buffer_words)" "integer, dimension(text_buffer_words)"
    "integer, dimension(text_buffer_words, *)" "logical")
set(text_stub_view_checked
    "character(len=*)" "character(len=text_buffer_length)"
    "character(len=*), dimension(*)" "integer")

function(text_stub_interfaces template view out)
    if(NOT DEFINED text_stub_view_${view})
        message(FATAL_ERROR "text_stub_interfaces: no view '${view}' (stubs or checked)")
    endif()
    file(READ "${template}" content)
    string(ASCII 31 semicolon)
    string(REPLACE ";" "${semicolon}" content "${content}")
    # The template's opening comment, up to its first blank line, is its own.
    string(FIND "${content}" "\n\n" end_of_opening)
    math(EXPR end_of_opening "${end_of_opening} + 2")
    string(SUBSTRING "${content}" ${end_of_opening} -1 content)
    string(REPLACE "\n" ";" lines "${content}")
    set(text "")
    set(heading "")
    set(body "")
    foreach(line IN LISTS lines)
        foreach(placeholder declaration IN ZIP_LISTS text_stub_placeholders text_stub_view_${view})
            string(REPLACE "@${placeholder}@" "${declaration}" line "${line}")
        endforeach()
        if(line MATCHES "@[a-z_]+@")
            message(FATAL_ERROR "${template}: no placeholder like that in '${line}'")
        endif()
        if(line MATCHES "^ *subroutine " OR (NOT heading STREQUAL "" AND body STREQUAL ""
                                             AND heading MATCHES "&\n$"))
            string(APPEND heading "${line}\n")
            continue()
        endif()
        if(heading STREQUAL "")
            string(APPEND text "${line}\n")
            continue()
        endif()
        if(NOT line MATCHES "^ *end subroutine ")
            string(APPEND body "${line}\n")
            continue()
        endif()
        # The end of an interface: its use of zevrix_kinds goes after its heading.
        set(kinds "")
        foreach(name IN ITEMS zv_real text_buffer_length text_buffer_words)
            if(body MATCHES "[^a-z_]${name}[^a-z_]")
                list(APPEND kinds ${name})
            endif()
        endforeach()
        string(APPEND text "${heading}")
        if(NOT kinds STREQUAL "")
            list(JOIN kinds ", " kinds)
            string(APPEND text "            use zevrix_kinds, only: ${kinds}\n")
        endif()
        string(APPEND text "${body}${line}\n")
        set(heading "")
        set(body "")
    endforeach()
    string(REGEX REPLACE "\n+$" "\n" text "${text}")
    string(REPLACE "${semicolon}" ";" text "${text}")
    get_filename_component(template_name "${template}" NAME)
    set(${out} "! Written by cmake/text_stub_interfaces.cmake from ${template_name}, ${view}.\n${text}"
        PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT TEMPLATE OR NOT VIEW OR NOT OUTPUT)
        message(FATAL_ERROR "usage: cmake -DTEMPLATE=<template> -DVIEW=<stubs|checked> -DOUTPUT=<file> -P text_stub_interfaces.cmake")
    endif()
    text_stub_interfaces("${TEMPLATE}" "${VIEW}" interfaces)
    file(WRITE "${OUTPUT}.new" "${interfaces}")
    file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
    file(REMOVE "${OUTPUT}.new")
endif()
