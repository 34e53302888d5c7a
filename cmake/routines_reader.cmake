# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Reads what the routine reference is made from, once: the Fortran
# declarations of the module procedures, of the stub interfaces and of
# zvparseopts, the C++ signatures of the stubs and the core function each
# calls, and the list of unchecked stubs (bindings/f95/module/unchecked_stubs.txt).
#
#   cmake -DSOURCE_DIR=<repository> -DOUTPUT=<file> -P routines_reader.cmake
#
# writes what it read to <file> as a CMake script of set() commands, which
# routines_checker.cmake and routines_writer.cmake include.  Included by
# routines.cmake instead, it leaves the same script in the global property
# zevrix_routines_read.  It fails only on a source it cannot read; whether
# what it read is complete and consistent is the checker's concern.
#
# Two kinds of comment line in the sources feed it.  "! family: <title>"
# opens a group of routines, up to the next such line or the end of its
# include file, and every routine of a source with families needs one.
# "! counts: <text>"
# (continued on lines "!     <text>") right above a module procedure says
# where its counts come from when the body does not say it plainly: without
# one, the counts are the procedure's "n = size(x)" assignments, and the
# arrays it refuses are its too_short calls.  A public procedure that takes
# an array of unknown size must have one or the other.
#
# "!> <text>" lines right above a procedure, or above the interface of a
# generic name, describe it: a line "!> <argument>[, <argument>...]: <text>"
# says what those arguments mean, every other line what the routine does; a
# line "!>   <text>" (two or more blanks) continues the line before it.
# Every public routine needs a description, but for a stub beneath the
# module procedures, which is described by the procedures that call it.
# "! example:" right below a family line, followed by lines "!     <code>",
# is the example call that opens the family's section.  The stubs a program
# calls are shown with the core function their C++ body calls.
#
# The stubs a program calls without an interface (those of
# bindings/f95/module/unchecked_stubs.txt) have no Fortran declaration:
# their arguments come from the C++ signatures of the stub layer.
#
# What it writes, for each source <prefix> (zevrix, zevrixp, parseopts,
# checked, stubs):
#   <prefix>_routines: the ids of its procedures in source order, and for
#     each id: _name, _kind (subroutine or function), _result_type,
#     _arguments, _declaration_<argument> ("<attributes>|<shape>"), _block
#     (interfaces inside an interface block, else empty), _family, _public,
#     _description, _argument_docs, _callers (the public procedures that
#     reach an undescribed stub), _views (the stub interfaces to compare
#     with their stubs: checked, stubs), _core and _core_problem (the core
#     function a stub a program calls reaches, or why none was found),
#     _counts_comment, _size_assignments, _sized_arrays, _refusals,
#     _ambiguous_count and _needs_counts;
#   <prefix>_example_<family id>: the example call of a family;
#   <prefix>_generics: ids of generic names, each with _name, _doc, _forms;
# and unchecked_stubs with unchecked_reason_<name> and unchecked_core_<name>,
# kind_constants (the named sizes of zevrix_kinds) with kind_constant_<name>,
# and the stub signatures (stub_signatures.cmake).  Each ";" inside a text
# stands in as the character ASCII 31 until the reference is written.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<repository> -DOUTPUT=<file> -P routines_reader.cmake")
endif()
set(module_dir ${SOURCE_DIR}/bindings/f95/module)
string(ASCII 31 semicolon)
include(${CMAKE_CURRENT_LIST_DIR}/stub_signatures.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/unchecked_stubs.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scalar_stub_interfaces.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/text_stub_interfaces.cmake)
read_stub_signatures(${SOURCE_DIR})
set_property(GLOBAL PROPERTY zevrix_routines_read "")

# Appends "set(<variable> <value>)" to what was read.
function(keep variable value)
    set_property(GLOBAL APPEND_STRING PROPERTY zevrix_routines_read
        "set(${variable} [==[${value}]==])\n")
endfunction()

# The lines of a Fortran source, include lines replaced by the lines of the
# included file, continuation lines joined and trailing comments dropped:
# one element per statement or comment line, blank lines left out.  The
# lines of an included file that opens families come between two
# "! family:" lines without a title: its last family ends where it does.
# The included files that the build writes, the scalar-stub interfaces and
# the two views of the text stubs' (<template>_<view>.inc), are written
# here the same way.
function(read_fortran path out)
    get_filename_component(file_name "${path}" NAME)
    if(EXISTS "${path}")
        file(READ "${path}" text)
    elseif(file_name STREQUAL "scalar_stub_interfaces.inc")
        scalar_stub_interfaces("${SOURCE_DIR}" text)
    elseif(file_name MATCHES "^(.+)_(stubs|checked)\\.inc$")
        text_stub_interfaces("${module_dir}/${CMAKE_MATCH_1}.in" ${CMAKE_MATCH_2} text)
    else()
        message(FATAL_ERROR "${path}: no such file to include")
    endif()
    string(REPLACE ";" "${semicolon}" text "${text}")
    get_filename_component(directory "${path}" DIRECTORY)
    string(REPLACE "\n" ";" lines "${text}")
    set(result "")
    set(pending "")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(line STREQUAL "")
            continue()
        elseif(line MATCHES "^include '([^']+)'$")
            # Found beside the source or in the module folder, as on the
            # compilers' include path; one the build writes, by its name.  A
            # file that each compiler has its own of, in gnu/ and flang/,
            # declares the same routines in both: GNU Fortran's is read.
            set(included_path "${directory}/${CMAKE_MATCH_1}")
            foreach(folder IN ITEMS "${directory}/gnu" "${module_dir}")
                if(NOT EXISTS "${included_path}" AND EXISTS "${folder}/${CMAKE_MATCH_1}")
                    set(included_path "${folder}/${CMAKE_MATCH_1}")
                endif()
            endforeach()
            read_fortran("${included_path}" included)
            if(included MATCHES "(^|;)! family:")
                list(APPEND result "! family:" ${included} "! family:")
            else()
                list(APPEND result ${included})
            endif()
        elseif(line MATCHES "^!")
            if(pending STREQUAL "")
                list(APPEND result "${line}")
            endif()
        else()
            if(line MATCHES "^(([^'\"!]|'[^']*'|\"[^\"]*\")*)!")
                string(STRIP "${CMAKE_MATCH_1}" line)
            endif()
            string(REGEX REPLACE "^& *" "" line "${line}")
            if(line MATCHES "^(.*)&$")
                string(APPEND pending "${CMAKE_MATCH_1}")
            else()
                list(APPEND result "${pending}${line}")
                set(pending "")
            endif()
        endif()
    endforeach()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Whether a declaration is of an array whose length the call must derive:
# assumed shape, or bounds that name a variable (other than a named size of
# zevrix_kinds) or "*".
function(takes_unknown_length attribute_text shape out)
    set(dimension "${shape}")
    if(dimension STREQUAL "" AND attribute_text MATCHES "dimension *\\(([^()]*)\\)")
        set(dimension "${CMAKE_MATCH_1}")
    endif()
    foreach(name IN LISTS kind_constants)
        string(REGEX REPLACE "(^|[^a-z_])${name}([^a-z_]|$)" "\\1${kind_constant_${name}}\\2"
               dimension "${dimension}")
    endforeach()
    if(dimension MATCHES "^[: ,]+$|[a-z*]")
        set(${out} ON PARENT_SCOPE)
    else()
        set(${out} OFF PARENT_SCOPE)
    endif()
endfunction()

# The core function that the C++ stub function calls, in its own body (up
# to its first closing brace) or in that of the first function its body
# calls; empty, with the reason in <problem>, when there is none.
function(core_function_of function out problem)
    set(found "")
    set(reason "")
    if(NOT stub_text MATCHES "[a-z]+ ${function}\\([^)]*\\) *{([^}]*)}")
        set(reason "no function ${function} in bindings/f95/stub")
    else()
        set(body "${CMAKE_MATCH_1}")
        if(body MATCHES "(c_zv[a-z0-9_]+|zv[A-Z][A-Za-z0-9]*|zvabort) *\\(")
            set(found "${CMAKE_MATCH_1}")
        elseif(function MATCHES "_$" AND body MATCHES "([a-z_0-9]+) *\\(")
            core_function_of(${CMAKE_MATCH_1} found reason)
        endif()
        if(found STREQUAL "" AND reason STREQUAL "")
            set(reason "${function}: no call of the core in its body")
        endif()
    endif()
    set(${out} "${found}" PARENT_SCOPE)
    set(${problem} "${reason}" PARENT_SCOPE)
endfunction()

# The public procedures that reach <name>, through private helpers too,
# among the procedures read so far.
function(public_callers_of name out)
    get_property(callers GLOBAL PROPERTY zevrix_callers_of_${name})
    set(public_callers "")
    while(callers)
        list(POP_FRONT callers caller)
        get_property(private GLOBAL PROPERTY zevrix_private_${caller})
        if(private)
            get_property(helper_callers GLOBAL PROPERTY zevrix_callers_of_${caller})
            list(APPEND callers ${helper_callers})
        else()
            list(APPEND public_callers ${caller})
        endif()
    endwhile()
    list(REMOVE_DUPLICATES public_callers)
    set(${out} "${public_callers}" PARENT_SCOPE)
endfunction()

# Keeps the routines of one source, in source order.  In a module whose
# default is private only the names of its public lists count as public;
# in one public by default all but those of its private lists.
function(read_routines path prefix)
    read_fortran("${path}" statements)
    set(routine_ids "")
    set(generic_ids "")
    set(interface_names "")
    set(imported_stubs "")
    set(default_public ON)
    set(listed_public "")
    set(listed_private "")
    set(block "")
    set(generic "")
    set(family "")
    set(procedure_name "")
    set(internal_procedures OFF)
    set(pending_counts "")
    set(reading_counts OFF)
    set(pending_doc "")
    set(reading_example OFF)
    set(example_families "")
    foreach(statement IN LISTS statements)
        # Sizes are taken as 8-byte integers; the reader needs only what is measured.
        string(REPLACE ", kind=8)" ")" statement "${statement}")
        # Comment lines: families, their examples, counts and descriptions.
        if(statement MATCHES "^!>(.*)$")
            set(doc_line "${CMAKE_MATCH_1}")
            if(doc_line MATCHES "^   *([^ ].*)$" AND NOT pending_doc STREQUAL "")
                list(POP_BACK pending_doc last_doc_line)
                list(APPEND pending_doc "${last_doc_line} ${CMAKE_MATCH_1}")
            else()
                string(STRIP "${doc_line}" doc_line)
                list(APPEND pending_doc "${doc_line}")
            endif()
            set(reading_counts OFF)
            continue()
        elseif(statement MATCHES "^!")
            if(statement MATCHES "^! family:(.*)$")
                string(STRIP "${CMAKE_MATCH_1}" family)
                string(MAKE_C_IDENTIFIER "${family}" family_id)
                set(reading_counts OFF)
                set(reading_example OFF)
            elseif(statement STREQUAL "! example:" AND NOT family STREQUAL "")
                set(example_${family_id} "")
                list(APPEND example_families ${family_id})
                set(reading_example ON)
            elseif(reading_example AND statement MATCHES "^!     (.*)$")
                string(APPEND example_${family_id} "${CMAKE_MATCH_1}\n")
            elseif(statement MATCHES "^! counts: (.+)$")
                set(pending_counts "${CMAKE_MATCH_1}")
                set(reading_counts ON)
            elseif(reading_counts AND statement MATCHES "^!     (.+)$")
                string(APPEND pending_counts " ${CMAKE_MATCH_1}")
            else()
                set(reading_counts OFF)
                set(reading_example OFF)
            endif()
            continue()
        endif()
        set(reading_counts OFF)
        set(reading_example OFF)
        set(doc "${pending_doc}")
        set(pending_doc "")

        if(procedure_name STREQUAL "")
            if(statement MATCHES "^use zevrix_stubs(, *only *:(.*))?$")
                # The module layer's stub interfaces that this module
                # makes visible: the named ones, or all.
                set(imported_stubs "*")
                if(NOT CMAKE_MATCH_2 STREQUAL "")
                    string(REGEX MATCHALL "[a-z0-9_]+" imported_stubs "${CMAKE_MATCH_2}")
                endif()
                set_property(GLOBAL PROPERTY zevrix_${prefix}_imported_stubs "${imported_stubs}")
            elseif(statement STREQUAL "private")
                set(default_public OFF)
            elseif(statement MATCHES "^public *:: *(.+)$")
                string(REGEX MATCHALL "[a-z0-9_]+" names "${CMAKE_MATCH_1}")
                list(APPEND listed_public ${names})
            elseif(statement MATCHES "^private *:: *(.+)$")
                string(REGEX MATCHALL "[a-z0-9_]+" names "${CMAKE_MATCH_1}")
                list(APPEND listed_private ${names})
            elseif(statement STREQUAL "interface")
                set(block "interfaces")
            elseif(statement MATCHES "^interface ([a-z0-9_]+)$")
                set(generic "${CMAKE_MATCH_1}")
                set(generic_forms "")
                set(generic_doc "${doc}")
            elseif(statement MATCHES "^module procedure (.+)$")
                string(REGEX MATCHALL "[a-z0-9_]+" names "${CMAKE_MATCH_1}")
                list(APPEND generic_forms ${names})
            elseif(statement STREQUAL "end interface")
                if(NOT generic STREQUAL "")
                    list(LENGTH generic_ids id)
                    set(id ${prefix}_generic_${id})
                    list(APPEND generic_ids ${id})
                    keep(${id}_name "${generic}")
                    keep(${id}_doc "${generic_doc}")
                    keep(${id}_forms "${generic_forms}")
                endif()
                set(block "")
                set(generic "")
            elseif(statement MATCHES "^(([a-z]+(\\([^)]*\\))?) +)?(subroutine|function) +([a-z0-9_]+) *\\(([^)]*)\\)( *result *\\(([a-z0-9_]+)\\))?$")
                set(result_type "${CMAKE_MATCH_2}")
                set(kind "${CMAKE_MATCH_4}")
                set(procedure_name "${CMAKE_MATCH_5}")
                set(argument_list "${CMAKE_MATCH_6}")
                set(result_name "${CMAKE_MATCH_8}")
                if(result_name STREQUAL "")
                    set(result_name "${procedure_name}")
                endif()
                string(REGEX MATCHALL "[a-z0-9_]+" arguments "${argument_list}")
                list(LENGTH routine_ids id)
                set(id ${prefix}_${id})
                set(counts_comment "${pending_counts}")
                set(procedure_doc "${doc}")
                set(calls_made "")
                set(size_assignments "")
                set(sized_arrays "")
                set(refusals "")
                set(ambiguous_count "")
                set(counted "")
                set(needs_counts OFF)
            endif()
            set(pending_counts "")
            continue()
        endif()
        set(pending_counts "")

        # Inside a procedure: the procedures it calls, declarations, counts,
        # refusals, and its end.  Its own internal procedures, after its
        # contains, are nobody else's: passed over to its end.
        if(statement STREQUAL "contains")
            set(internal_procedures ON)
            continue()
        elseif(internal_procedures)
            if(statement MATCHES "^end (subroutine|function) +${procedure_name}$")
                set(internal_procedures OFF)
            else()
                continue()
            endif()
        endif()
        string(REGEX MATCHALL "(^|[^a-z0-9_])(call +[a-z][a-z0-9_]*|zv[a-z0-9_]+ *\\()" called "${statement}")
        foreach(call_text IN LISTS called)
            string(REGEX REPLACE "^[^a-z0-9_]?(call +)?([a-z][a-z0-9_]*).*$" "\\2" call_name "${call_text}")
            list(APPEND calls_made ${call_name})
        endforeach()
        string(FIND "${statement}" "::" separator)
        if(statement MATCHES "^(integer|real|logical|character|external)" AND separator GREATER 0)
            string(SUBSTRING "${statement}" 0 ${separator} attribute_text)
            math(EXPR separator "${separator} + 2")
            string(SUBSTRING "${statement}" ${separator} -1 entities)
            string(REGEX MATCHALL "[a-z0-9_]+( *\\([^()]*\\))?" declared "${entities}")
            foreach(entity IN LISTS declared)
                string(REGEX MATCH "^[a-z0-9_]+" name "${entity}")
                set(shape "")
                if(entity MATCHES "\\((.*)\\)$")
                    set(shape "${CMAKE_MATCH_1}")
                endif()
                if(name STREQUAL result_name AND kind STREQUAL "function")
                    string(REGEX REPLACE " *,.*" "" result_type "${attribute_text}")
                    string(STRIP "${result_type}" result_type)
                elseif(name IN_LIST arguments)
                    keep(${id}_declaration_${name} "${attribute_text}|${shape}")
                    takes_unknown_length("${attribute_text}" "${shape}" unknown_length)
                    if(unknown_length)
                        set(needs_counts ON)
                    endif()
                endif()
            endforeach()
        elseif(statement MATCHES "^([a-z0-9_]+) *= *(size\\(.*\\))$")
            if(CMAKE_MATCH_1 IN_LIST counted)
                set(ambiguous_count "${CMAKE_MATCH_1}")
            endif()
            list(APPEND counted "${CMAKE_MATCH_1}")
            list(APPEND size_assignments "`${CMAKE_MATCH_1} = ${CMAKE_MATCH_2}`")
            string(REGEX MATCH "size\\(([a-z0-9_]+)" ignored "${CMAKE_MATCH_2}")
            list(APPEND sized_arrays "${CMAKE_MATCH_1}")
        elseif(statement MATCHES "too_short\\('[^']*', *'([a-z0-9_]+)', *size\\([a-z0-9_]+\\), *'[^']*', *(.+), *'[^']*'\\)\\) *return$")
            list(APPEND refusals "`size(${CMAKE_MATCH_1}) >= ${CMAKE_MATCH_2}`")
        elseif(statement MATCHES
               "shape_differs\\('[^']*', *'([a-z0-9_]+)', *[a-z0-9_]+, *'[^']*', *(.+), *([^,]+), *\\.false\\.\\)\\) *return$")
            list(APPEND refusals "`shape(${CMAKE_MATCH_1}) == (/ ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3} /)`")
        elseif(statement MATCHES "^end (subroutine|function)")
            # The description: what it does, and what its arguments mean.
            set(description "")
            set(argument_docs "")
            foreach(doc_line IN LISTS procedure_doc)
                if(doc_line MATCHES "^([a-z0-9_]+)( *, *[a-z0-9_]+)*: " AND CMAKE_MATCH_1 IN_LIST arguments)
                    list(APPEND argument_docs "${doc_line}")
                elseif(description STREQUAL "")
                    set(description "${doc_line}")
                else()
                    string(APPEND description " ${doc_line}")
                endif()
            endforeach()
            set(views "")
            if(block STREQUAL "interfaces")
                # The module layer's own view, and the user's of the stubs that
                # the checked module takes from it.
                get_property(stubs_in_checked GLOBAL PROPERTY zevrix_checked_imported_stubs)
                if(prefix STREQUAL "stubs")
                    list(APPEND views stubs)
                endif()
                if(NOT prefix STREQUAL "stubs" OR procedure_name IN_LIST stubs_in_checked
                   OR stubs_in_checked STREQUAL "*")
                    list(APPEND views checked)
                endif()
                list(APPEND interface_names ${procedure_name})
                # A stub the checked module declares itself is shown there.
                get_property(shown_elsewhere GLOBAL PROPERTY zevrix_checked_interface_names)
                set(public ON)
                if(procedure_name IN_LIST shown_elsewhere)
                    set(public OFF)
                endif()
            elseif(default_public)
                set(public ON)
                if(procedure_name IN_LIST listed_private)
                    set(public OFF)
                endif()
            else()
                set(public OFF)
                if(procedure_name IN_LIST listed_public)
                    set(public ON)
                endif()
            endif()
            # Who calls whom, so that a stub can name the public procedures
            # that reach it, through private helpers too.
            foreach(called IN LISTS calls_made)
                set_property(GLOBAL APPEND PROPERTY zevrix_callers_of_${called} ${procedure_name})
            endforeach()
            if(NOT public)
                set_property(GLOBAL PROPERTY zevrix_private_${procedure_name} ON)
            endif()
            # The stubs beneath the module procedures (in the checked module
            # too) are described by their callers.
            set(callers "")
            if(public AND description STREQUAL "" AND (prefix STREQUAL "stubs" OR block STREQUAL "interfaces"))
                public_callers_of(${procedure_name} callers)
            endif()
            # A stub a program calls: the core function its C++ body calls.
            set(core "")
            set(core_problem "")
            if(prefix STREQUAL "checked" AND block STREQUAL "interfaces")
                core_function_of(${procedure_name}_ core core_problem)
            endif()

            list(APPEND routine_ids ${id})
            set(name "${procedure_name}")
            foreach(fact name kind result_type arguments block family public description
                         argument_docs callers views core core_problem counts_comment
                         size_assignments sized_arrays refusals ambiguous_count needs_counts)
                keep(${id}_${fact} "${${fact}}")
            endforeach()
            set(procedure_name "")
        endif()
    endforeach()
    foreach(family_id IN LISTS example_families)
        keep(${prefix}_example_${family_id} "${example_${family_id}}")
    endforeach()
    keep(${prefix}_routines "${routine_ids}")
    keep(${prefix}_generics "${generic_ids}")
    set_property(GLOBAL PROPERTY zevrix_${prefix}_interface_names "${interface_names}")
endfunction()

# The stubs on the list of unchecked stubs, each with the reason
# the list gives and the core function it reaches.
function(read_unchecked_stubs)
    read_unchecked_stubs_list("${SOURCE_DIR}/bindings/f95/module/unchecked_stubs.txt")
    foreach(group IN LISTS unchecked_stub_groups)
        string(REPLACE "|" ";" fields "${group}")
        list(GET fields 0 names)
        list(GET fields 1 reason)
        string(REPLACE " " ";" names "${names}")
        foreach(name IN LISTS names)
            keep(unchecked_reason_${name} "${reason}")
            core_function_of(${name}_ core_function ignored)
            keep(unchecked_core_${name} "${core_function}")
        endforeach()
    endforeach()
    keep(unchecked_stubs "${unchecked_stubs}")
endfunction()

# The C++ stubs, where the stubs a program calls show the core function they reach.
file(GLOB stub_sources "${SOURCE_DIR}/bindings/f95/stub/*.cpp")
set(stub_text "")
foreach(source IN LISTS stub_sources)
    file(READ "${source}" source_text)
    string(APPEND stub_text "${source_text}")
endforeach()

# The named sizes of zevrix_kinds and their values, which the reference
# gives in place of the names.
file(STRINGS "${module_dir}/zevrix_kinds.f90" parameters
     REGEX "^ *integer, parameter :: [a-z_]+ = ")
set(kind_constants "")
foreach(parameter IN LISTS parameters)
    string(REGEX MATCH "parameter :: ([a-z_]+) = (.+)$" ignored "${parameter}")
    set(name "${CMAKE_MATCH_1}")
    set(expression "${CMAKE_MATCH_2}")
    foreach(known IN LISTS kind_constants)
        string(REGEX REPLACE "(^|[^a-z_])${known}([^a-z_]|$)" "\\1${kind_constant_${known}}\\2"
               expression "${expression}")
    endforeach()
    if(expression MATCHES "^[0-9 +*/()-]+$")
        math(EXPR kind_constant_${name} "${expression}")
        list(APPEND kind_constants ${name})
        keep(kind_constant_${name} "${kind_constant_${name}}")
    endif()
endforeach()
keep(kind_constants "${kind_constants}")

read_routines(${module_dir}/zevrix.f90 zevrix)
read_routines(${module_dir}/zevrixp.f90 zevrixp)
# The procedures that call stubs come before the stubs they describe.
read_routines(${SOURCE_DIR}/bindings/f95/configurable/zvparseopts.f90 parseopts)
read_routines(${module_dir}/zevrix_checked.f90 checked)
# Last: the stubs beneath are described by the procedures read before.
read_routines(${module_dir}/zevrix_stubs.f90 stubs)
read_unchecked_stubs()

keep(stub_names "${stub_names}")
foreach(stub IN LISTS stub_names)
    keep(stub_result_${stub} "${stub_result_${stub}}")
    keep(stub_parameters_${stub} "${stub_parameters_${stub}}")
endforeach()

if(OUTPUT)
    get_property(read GLOBAL PROPERTY zevrix_routines_read)
    file(WRITE "${OUTPUT}" "# What cmake/routines_reader.cmake read; rewritten when a source changes.\n${read}")
endif()
