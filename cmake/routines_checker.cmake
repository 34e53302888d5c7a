# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Checks what routines_reader.cmake read, so that the reference can be
# written from it:
#
#   cmake -DREAD=<file the reader wrote> -P routines_checker.cmake
#
# fails when an interface of zevrix_checked or zevrix_stubs disagrees with
# the C++ signature of its stub (stub_signatures.cmake says how they must
# agree), when a public routine or generic name has no description, when a
# description names no argument, when a procedure that takes an array says
# nothing of its counts, or when a routine of a source with families
# belongs to none.  routines_writer.cmake includes it (without READ when
# what was read is loaded already) and writes only what passes.
cmake_minimum_required(VERSION 3.25)

if(READ)
    include(${READ})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/stub_signatures.cmake)

# The arguments a description names, each declared and an argument.
function(check_argument_docs id)
    foreach(doc IN LISTS ${id}_argument_docs)
        string(REGEX MATCH "^[a-z0-9_, ]+" names "${doc}")
        string(REGEX MATCHALL "[a-z0-9_]+" names "${names}")
        foreach(name IN LISTS names)
            if(NOT name IN_LIST ${id}_arguments)
                message(FATAL_ERROR "${${id}_name}: its description names ${name}, which is no argument")
            endif()
        endforeach()
    endforeach()
    foreach(argument IN LISTS ${id}_arguments)
        if(NOT DEFINED ${id}_declaration_${argument})
            message(FATAL_ERROR "${${id}_name}: no declaration of ${argument}")
        endif()
    endforeach()
endfunction()

# Counts: the procedure's comment names every array it measures, or else
# its size assignments say them plainly.
function(check_counts id)
    set(name "${${id}_name}")
    set(counts_comment "${${id}_counts_comment}")
    if(NOT counts_comment STREQUAL "")
        string(REGEX MATCHALL "size\\([a-z0-9_]+" named "${counts_comment}")
        foreach(measured IN LISTS named)
            string(REPLACE "size(" "" measured "${measured}")
            if(NOT measured IN_LIST ${id}_arguments)
                message(FATAL_ERROR "${name}: its counts comment measures ${measured}, which is no argument")
            endif()
        endforeach()
        foreach(array IN LISTS ${id}_sized_arrays)
            if(NOT counts_comment MATCHES "(^|[^a-z0-9_])${array}([^a-z0-9_]|$)")
                message(FATAL_ERROR "${name}: its counts comment does not name ${array}, whose size it takes")
            endif()
        endforeach()
    elseif(NOT ${id}_ambiguous_count STREQUAL "")
        message(FATAL_ERROR "${name}: ${${id}_ambiguous_count} is assigned more than one size; say which with a '! counts:' comment")
    elseif(${id}_size_assignments STREQUAL "" AND ${id}_needs_counts
           AND NOT ${id}_block STREQUAL "interfaces")
        message(FATAL_ERROR "${name} takes an array but says nothing of its counts: give it a '! counts:' comment")
    endif()
endfunction()

# The routines of one source, in source order.
function(check_routines prefix)
    set(without_family "")
    set(with_family OFF)
    foreach(id IN LISTS ${prefix}_routines)
        set(procedure_name "${${id}_name}")
        set(kind "${${id}_kind}")
        set(result_type "${${id}_result_type}")
        set(arguments "${${id}_arguments}")
        foreach(argument IN LISTS arguments)
            set(declaration_of_${argument} "${${id}_declaration_${argument}}")
        endforeach()
        foreach(view IN LISTS ${id}_views)
            check_stub_interface(${view})
        endforeach()
        if(NOT ${id}_public)
            continue()
        endif()
        if(${id}_description STREQUAL "" AND ${id}_callers STREQUAL "")
            message(FATAL_ERROR "${procedure_name} has no description: give it a '!>' comment above its declaration")
        endif()
        if(${id}_callers STREQUAL "" AND NOT ${id}_core_problem STREQUAL "")
            message(FATAL_ERROR "${${id}_core_problem}")
        endif()
        check_argument_docs(${id})
        check_counts(${id})
        if(${id}_family STREQUAL "")
            list(APPEND without_family ${procedure_name})
        else()
            set(with_family ON)
        endif()
    endforeach()
    if(with_family AND NOT without_family STREQUAL "")
        list(GET without_family 0 first)
        message(FATAL_ERROR "${first} belongs to no family: give it a '! family:' line above it")
    endif()
    foreach(id IN LISTS ${prefix}_generics)
        if(${id}_doc STREQUAL "")
            message(FATAL_ERROR "the generic ${${id}_name} has no description: give it a '!>' comment")
        endif()
    endforeach()
endfunction()

# The unchecked stubs: each a stub whose parameters and result the
# reference can describe.
function(check_unchecked_stubs)
    foreach(name IN LISTS unchecked_stubs)
        if(NOT "${name}_" IN_LIST stub_names)
            message(FATAL_ERROR "no stub ${name}_ in bindings/f95/stub")
        endif()
        foreach(parameter IN LISTS stub_parameters_${name}_)
            string(REPLACE "|" ";" parameter "${parameter}")
            list(GET parameter 0 type)
            list(GET parameter 1 argument)
            if(argument STREQUAL "" OR NOT type MATCHES "^const (int|double|void) \\*$|^void \\*$")
                message(FATAL_ERROR "${name}_: cannot describe the parameter '${type} ${argument}'")
            endif()
        endforeach()
        if(NOT stub_result_${name}_ MATCHES "^(void|int)$")
            message(FATAL_ERROR "${name}_: cannot describe its result ${stub_result_${name}_}")
        endif()
    endforeach()
endfunction()

foreach(prefix zevrix zevrixp parseopts checked stubs)
    check_routines(${prefix})
endforeach()
check_unchecked_stubs()

get_property(disagreements GLOBAL PROPERTY stub_interface_disagreements)
if(disagreements)
    list(JOIN disagreements "\n  " listed)
    message(FATAL_ERROR "Interfaces that disagree with their stubs (checked: zevrix_checked.f90, "
        "stubs: zevrix_stubs.f90):\n  ${listed}")
endif()
