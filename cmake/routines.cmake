# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# The routine reference docs/routines.md, made from the Fortran declarations
# of the module procedures, of the stub interfaces and of zvparseopts:
#
#   cmake -DSOURCE_DIR=<repository> -P cmake/routines.cmake
#       writes <repository>/docs/routines.md;
#   cmake -DSOURCE_DIR=<repository> -DCHECK=<file> -P cmake/routines.cmake
#       fails, writing the fresh reference to <file>, when the committed one
#       (or -DREFERENCE=<file>) differs from it;
#   cmake -DSOURCE_DIR=<repository> -DINTERFACES_ONLY=ON -P cmake/routines.cmake
#       writes nothing and only compares the stub interfaces with the stubs.
#
# Every mode fails when an interface of zevrix_checked or zevrix_stubs
# disagrees with the C++ signature of its stub (stub_signatures.cmake says
# how they must agree).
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
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<repository> [-DCHECK=<file> [-DREFERENCE=<file>]] -P routines.cmake")
endif()
set(module_dir ${SOURCE_DIR}/bindings/f95/module)
if(REFERENCE)
    set(reference ${REFERENCE})
else()
    set(reference ${SOURCE_DIR}/docs/routines.md)
endif()
string(ASCII 31 semicolon)
include(${CMAKE_CURRENT_LIST_DIR}/stub_signatures.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/unchecked_stubs.cmake)
read_stub_signatures(${SOURCE_DIR})

# The lines of a Fortran source, include lines replaced by the lines of the
# included file, continuation lines joined and trailing comments dropped:
# one element per statement or comment line, blank lines left out.  An
# included file's lines come between two "! family:" lines without a title:
# a family ends where its file does.  Each
# ";", which would split a CMake list, stands in as the character semicolon
# until the reference is written.
function(read_fortran path out)
    file(READ "${path}" text)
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
            # A file that each compiler has its own of, in gnu/ and flang/,
            # declares the same routines in both: GNU Fortran's is read.
            set(included_path "${directory}/${CMAKE_MATCH_1}")
            if(NOT EXISTS "${included_path}")
                set(included_path "${directory}/gnu/${CMAKE_MATCH_1}")
            endif()
            read_fortran("${included_path}" included)
            list(APPEND result "! family:" ${included} "! family:")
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

# How an argument's declaration reads in the reference: "real(8), rank 1,
# intent(in)".  attribute_text is the part before "::", shape the name's own bounds.
function(describe_type attribute_text shape out)
    string(REGEX MATCHALL "[a-z]+( *\\([^()]*\\))?" attributes "${attribute_text}")
    list(POP_FRONT attributes type)
    string(REGEX REPLACE " +\\(" "(" type "${type}")
    if(type STREQUAL "real(kind=zv_real)")
        set(type "real(8)")
    elseif(type STREQUAL "external")
        set(type "procedure")
    endif()
    set(parts "${type}")
    set(dimension "${shape}")
    foreach(attribute IN LISTS attributes)
        if(attribute MATCHES "^dimension *\\((.*)\\)$")
            if(dimension STREQUAL "")
                set(dimension "${CMAKE_MATCH_1}")
            endif()
        elseif(NOT attribute STREQUAL "pointer")
            list(APPEND parts "${attribute}")
        endif()
    endforeach()
    if(NOT dimension STREQUAL "")
        if(dimension MATCHES "^[: ,]+$")
            string(REGEX MATCHALL ":" colons "${dimension}")
            list(LENGTH colons rank)
            list(INSERT parts 1 "rank ${rank}")
        else()
            list(INSERT parts 1 "dimension(${dimension})")
        endif()
    endif()
    string(REPLACE ";" ", " described "${parts}")
    set(${out} "${described}" PARENT_SCOPE)
endfunction()

# The dummies of one procedure: first one line per "!> <arguments>: <text>"
# line of its description (argument_docs), then the others, those of the
# same description on one line.
function(describe_arguments arguments out)
    set(text "")
    set(documented "")
    foreach(doc IN LISTS argument_docs)
        string(REGEX MATCH "^[a-z0-9_, ]+" names "${doc}")
        string(LENGTH "${names}" length)
        math(EXPR length "${length} + 2")
        string(SUBSTRING "${doc}" ${length} -1 meaning)
        string(REGEX MATCHALL "[a-z0-9_]+" names "${names}")
        set(item "")
        set(group_type "")
        foreach(name IN LISTS names)
            if(NOT name IN_LIST arguments)
                message(FATAL_ERROR "${procedure_name}: its description names ${name}, which is no argument")
            endif()
            if(NOT DEFINED type_of_${name})
                message(FATAL_ERROR "${procedure_name}: no declaration of ${name}")
            endif()
            list(APPEND documented ${name})
            if(NOT group_type STREQUAL "" AND NOT type_of_${name} STREQUAL group_type)
                string(APPEND item " (${group_type}), ")
            elseif(NOT item STREQUAL "")
                string(APPEND item ", ")
            endif()
            string(APPEND item "`${name}`")
            set(group_type "${type_of_${name}}")
        endforeach()
        string(APPEND text "- ${item} (${group_type}): ${meaning}\n")
    endforeach()
    set(descriptions "")
    foreach(argument IN LISTS arguments)
        if(argument IN_LIST documented)
            continue()
        endif()
        if(NOT DEFINED type_of_${argument})
            message(FATAL_ERROR "${procedure_name}: no declaration of ${argument}")
        endif()
        set(description "${type_of_${argument}}")
        list(FIND descriptions "${description}" index)
        if(index EQUAL -1)
            list(APPEND descriptions "${description}")
            list(LENGTH descriptions index)
            math(EXPR index "${index} - 1")
            set(names_${index} "`${argument}`")
        else()
            string(APPEND names_${index} ", `${argument}`")
        endif()
    endforeach()
    set(index 0)
    foreach(description IN LISTS descriptions)
        string(APPEND text "- ${names_${index}}: ${description}\n")
        math(EXPR index "${index} + 1")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The core function that the C++ stub function calls, in its own body (up
# to its first closing brace) or in that of the first function its body
# calls.  Not found, it is an error, or empty when OPTIONAL is given.
function(core_function_of function out)
    set(found "")
    if(NOT stub_text MATCHES "[a-z]+ ${function}\\([^)]*\\) *{([^}]*)}")
        if(NOT "${ARGN}" STREQUAL "OPTIONAL")
            message(FATAL_ERROR "no function ${function} in bindings/f95/stub")
        endif()
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    set(body "${CMAKE_MATCH_1}")
    if(body MATCHES "(c_zv[a-z0-9_]+|zv[A-Z][A-Za-z0-9]*|zvabort) *\\(")
        set(found "${CMAKE_MATCH_1}")
    elseif(function MATCHES "_$" AND body MATCHES "([a-z_0-9]+) *\\(")
        core_function_of(${CMAKE_MATCH_1} found ${ARGN})
    endif()
    if(found STREQUAL "" AND NOT "${ARGN}" STREQUAL "OPTIONAL")
        message(FATAL_ERROR "${function}: no call of the core in its body")
    endif()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The routines of one source, in source order, as reference entries:
#   <prefix>_procedures: the public procedures outside interface blocks
#   (module procedures, or external ones);
#   <prefix>_interfaces: the procedures declared in interface blocks;
#   <prefix>_generics: one table row per generic name.
# In a module whose default is private only the names of its public lists
# count as public; in one public by default all but those of its private
# lists.
function(read_routines path prefix)
    read_fortran("${path}" statements)
    set(procedures_text "")
    set(interfaces_text "")
    set(interface_names "")
    set(imported_stubs "")
    set(generics_text "")
    set(default_public ON)
    set(listed_public "")
    set(listed_private "")
    set(block "")
    set(generic "")
    set(family "")
    set(shown_family_procedures "")
    set(shown_family_interfaces "")
    set(without_family "")
    set(with_family OFF)
    set(procedure_name "")
    set(counts_comment "")
    set(pending_counts "")
    set(reading_counts OFF)
    set(pending_doc "")
    set(reading_example OFF)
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
                    set(forms "")
                    foreach(form IN LISTS generic_forms)
                        if(NOT forms STREQUAL "")
                            string(APPEND forms ", ")
                        endif()
                        string(APPEND forms "[`${form}`](#${form})")
                    endforeach()
                    if(generic_doc STREQUAL "")
                        message(FATAL_ERROR "the generic ${generic} has no description: give it a '!>' comment")
                    endif()
                    string(REPLACE ";" " " generic_description "${generic_doc}")
                    string(APPEND generics_text "| `${generic}` | ${generic_description} | ${forms} |\n")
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
        # refusals, and its end.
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
                    describe_type("${attribute_text}" "${shape}" type_of_${name})
                    set(declaration_of_${name} "${attribute_text}|${shape}")
                    # A stub reads one character text up to its NUL.
                    if(block STREQUAL "interfaces" AND shape STREQUAL ""
                       AND NOT attribute_text MATCHES "dimension")
                        string(REGEX REPLACE "^character\\(len=\\*\\)(,|$)" "text\\1"
                               type_of_${name} "${type_of_${name}}")
                        string(REGEX REPLACE "^character\\(len=([0-9]+)\\)(,|$)"
                               "text of \\1 characters\\2" type_of_${name} "${type_of_${name}}")
                    endif()
                    if(type_of_${name} MATCHES "rank|dimension\\([^)]*[a-z*]")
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
        elseif(statement MATCHES "shape_differs\\('[^']*', *'([a-z0-9_]+)', *shape\\([a-z0-9_]+\\), *'[^']*', *(.+), *\\.false\\.\\)\\) *return$")
            list(APPEND refusals "`shape(${CMAKE_MATCH_1}) == ${CMAKE_MATCH_2}`")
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
            if(block STREQUAL "interfaces")
                # The module layer's own view, and the user's of the stubs that
                # the checked module takes from it.
                if(prefix STREQUAL "stubs")
                    check_stub_interface(stubs)
                endif()
                if(NOT prefix STREQUAL "stubs" OR procedure_name IN_LIST stubs_in_checked
                   OR stubs_in_checked STREQUAL "*")
                    check_stub_interface(checked)
                endif()
                list(APPEND interface_names ${procedure_name})
                # A stub the checked module declares itself is shown there.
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
            if(public)
                # The stubs beneath the module procedures (in the checked module
                # too) are described by their callers.
                set(described_by_callers OFF)
                if(description STREQUAL "" AND (prefix STREQUAL "stubs" OR block STREQUAL "interfaces"))
                    get_property(callers GLOBAL PROPERTY zevrix_callers_of_${procedure_name})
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
                    set(callers "${public_callers}")
                    if(callers)
                        list(REMOVE_DUPLICATES callers)
                        set(links "")
                        foreach(caller IN LISTS callers)
                            list(APPEND links "[`${caller}`](#${caller})")
                        endforeach()
                        string(REPLACE ";" ", " links "${links}")
                        set(description "Called by ${links}.")
                        set(described_by_callers ON)
                    endif()
                endif()
                if(description STREQUAL "")
                    message(FATAL_ERROR "${procedure_name} has no description: give it a '!>' comment above its declaration")
                endif()
                string(REPLACE ";" ", " call_arguments "${arguments}")
                if(kind STREQUAL "function")
                    if(result_type STREQUAL "real(kind=zv_real)")
                        set(result_type "real(8)")
                    endif()
                    set(entry "#### ${procedure_name}\n\n${description}\n\n`${procedure_name}(${call_arguments})`, a function of type ${result_type}\n\n")
                else()
                    set(entry "#### ${procedure_name}\n\n${description}\n\n`call ${procedure_name}(${call_arguments})`\n\n")
                endif()
                describe_arguments("${arguments}" argument_text)
                string(APPEND entry "${argument_text}")
                # A stub a program calls: the core function its C++ body calls.
                # (A stub beneath a module procedure may reach it through helpers.)
                if(prefix STREQUAL "checked" AND block STREQUAL "interfaces")
                    if(described_by_callers)
                        core_function_of(${procedure_name}_ core_function OPTIONAL)
                    else()
                        core_function_of(${procedure_name}_ core_function)
                    endif()
                    if(NOT core_function STREQUAL "")
                        string(APPEND entry "- Core: `${core_function}`.\n")
                    endif()
                endif()

                # Counts: the procedure's comment, or else its size assignments.
                if(NOT counts_comment STREQUAL "")
                    string(REGEX MATCHALL "size\\([a-z0-9_]+" named "${counts_comment}")
                    foreach(name IN LISTS named)
                        string(REPLACE "size(" "" name "${name}")
                        if(NOT name IN_LIST arguments)
                            message(FATAL_ERROR "${procedure_name}: its counts comment measures ${name}, which is no argument")
                        endif()
                    endforeach()
                    foreach(name IN LISTS sized_arrays)
                        if(NOT counts_comment MATCHES "(^|[^a-z0-9_])${name}([^a-z0-9_]|$)")
                            message(FATAL_ERROR "${procedure_name}: its counts comment does not name ${name}, whose size it takes")
                        endif()
                    endforeach()
                    string(APPEND entry "- Counts: ${counts_comment}.\n")
                elseif(NOT ambiguous_count STREQUAL "")
                    message(FATAL_ERROR "${procedure_name}: ${ambiguous_count} is assigned more than one size; say which with a '! counts:' comment")
                elseif(NOT size_assignments STREQUAL "")
                    string(REPLACE ";" ", " counts "${size_assignments}")
                    string(APPEND entry "- Counts: ${counts}.\n")
                elseif(needs_counts AND NOT block STREQUAL "interfaces")
                    message(FATAL_ERROR "${procedure_name} takes an array but says nothing of its counts: give it a '! counts:' comment")
                endif()
                if(NOT refusals STREQUAL "")
                    string(REPLACE ";" ", " refused "${refusals}")
                    string(APPEND entry "- Refused unless ${refused}.\n")
                endif()
                string(APPEND entry "\n")

                if(block STREQUAL "interfaces")
                    set(target interfaces)
                else()
                    set(target procedures)
                endif()
                if(family STREQUAL "")
                    list(APPEND without_family ${procedure_name})
                else()
                    set(with_family ON)
                endif()
                if(NOT family STREQUAL shown_family_${target})
                    string(APPEND ${target}_text "### ${family}\n\n")
                    if(DEFINED example_${family_id})
                        string(APPEND ${target}_text "```fortran\n${example_${family_id}}```\n\n")
                    endif()
                    set(shown_family_${target} "${family}")
                endif()
                string(APPEND ${target}_text "${entry}")
            endif()
            foreach(argument IN LISTS arguments)
                unset(type_of_${argument})
                unset(declaration_of_${argument})
            endforeach()
            set(procedure_name "")
        endif()
    endforeach()
    if(with_family AND NOT without_family STREQUAL "")
        list(GET without_family 0 first)
        message(FATAL_ERROR "${first} belongs to no family: give it a '! family:' line above it")
    endif()
    set(${prefix}_procedures "${procedures_text}" PARENT_SCOPE)
    set(${prefix}_interfaces "${interfaces_text}" PARENT_SCOPE)
    set(${prefix}_interface_names "${interface_names}" PARENT_SCOPE)
    set(${prefix}_imported_stubs "${imported_stubs}" PARENT_SCOPE)
    set(${prefix}_generics "${generics_text}" PARENT_SCOPE)
endfunction()

# The stubs on the list of unchecked stubs, each with the reason the list
# gives and the arguments of its C++ signature.
function(read_unchecked_stubs out)
    read_unchecked_stubs_list("${SOURCE_DIR}/bindings/f95/module/unchecked_stubs.txt")
    set(text "")
    foreach(group IN LISTS unchecked_stub_groups)
        string(REPLACE "|" ";" fields "${group}")
        list(GET fields 0 names)
        list(GET fields 1 reason)
        string(REPLACE " " ";" names "${names}")
        foreach(name IN LISTS names)
            if(NOT "${name}_" IN_LIST stub_names)
                message(FATAL_ERROR "no stub ${name}_ in bindings/f95/stub")
            endif()
            set(result "${stub_result_${name}_}")
            set(arguments "")
            foreach(parameter IN LISTS stub_parameters_${name}_)
                string(REPLACE "|" ";" parameter "${parameter}")
                list(GET parameter 0 type)
                list(GET parameter 1 argument)
                if(argument STREQUAL "" OR NOT type MATCHES "^const (int|double|void) \\*$|^void \\*$")
                    message(FATAL_ERROR "${name}_: cannot describe the parameter '${type} ${argument}'")
                endif()
                if(type MATCHES "void")
                    set(type_of_${argument} "any type")
                elseif(type MATCHES "int")
                    set(type_of_${argument} "integer, intent(in)")
                else()
                    set(type_of_${argument} "real(8), intent(in)")
                endif()
                list(APPEND arguments "${argument}")
            endforeach()
            string(REPLACE ";" ", " call_arguments "${arguments}")
            if(result STREQUAL "void")
                string(APPEND text "#### ${name}\n\n`call ${name}(${call_arguments})`\n\n")
            elseif(result STREQUAL "int")
                string(APPEND text "#### ${name}\n\n`${name}(${call_arguments})`, a function of type integer\n\n")
            else()
                message(FATAL_ERROR "${name}_: cannot describe its result ${result}")
            endif()
            set(procedure_name "${name}")
            describe_arguments("${arguments}" argument_text)
            string(APPEND text "${argument_text}")
            core_function_of(${name}_ core_function OPTIONAL)
            if(NOT core_function STREQUAL "")
                string(APPEND text "- Core: `${core_function}`.\n")
            endif()
            string(APPEND text "- Unchecked: ${reason}\n\n")
        endforeach()
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The C++ stubs, where the stubs a program calls show the core function they reach.
file(GLOB stub_sources "${SOURCE_DIR}/bindings/f95/stub/*.cpp")
set(stub_text "")
foreach(source IN LISTS stub_sources)
    file(READ "${source}" source_text)
    string(APPEND stub_text "${source_text}")
endforeach()

read_routines(${module_dir}/zevrix.f90 zevrix)
read_routines(${module_dir}/zevrixp.f90 zevrixp)
# The procedures that call stubs come before the stubs they describe.
read_routines(${SOURCE_DIR}/bindings/f95/configurable/zvparseopts.f90 parseopts)
read_routines(${module_dir}/zevrix_checked.f90 checked)
set(shown_elsewhere ${checked_interface_names})
set(stubs_in_checked ${checked_imported_stubs})
# Last: the stubs beneath are described by the procedures read before.
read_routines(${module_dir}/zevrix_stubs.f90 stubs)
read_unchecked_stubs(unchecked)

get_property(disagreements GLOBAL PROPERTY stub_interface_disagreements)
if(disagreements)
    list(JOIN disagreements "\n  " listed)
    message(FATAL_ERROR "Interfaces that disagree with their stubs (checked: zevrix_checked.f90, "
        "stubs: zevrix_stubs.f90):\n  ${listed}")
endif()
if(INTERFACES_ONLY)
    return()
endif()

set(generic_table_head "| generic | what it does | specific forms |\n|---|---|---|\n")
string(CONCAT document
"# Routine reference

Every routine a program calls, with its arguments, grouped by family.  This
file is generated by `cmake/routines.cmake` from the declarations in
`bindings/f95/module/` and `bindings/f95/configurable/`; do not edit it.
After changing a routine, rewrite it with

```sh
cmake --build build/test --target routines          # in a configured test build
cmake -DSOURCE_DIR=$PWD -P cmake/routines.cmake     # or without a build tree
```

The test `docs.routines` fails while this file differs from what the sources
give.

## How to read an entry

- `real(8)` is the binding's real, the core's 8-byte double:
  `real(kind=zevrix_real)` with `use zevrix_checked`, `real(kind=8)`
  otherwise.  `integer` and `logical` are the default kinds, 4 bytes each.
- `rank 1`, `rank 2`: any array or section of that rank, with any lower
  bounds and strides (a strided section is copied for the call).
- `dimension(...)`: an explicit-shape array (`dimension(6)`,
  `dimension(nx, ny)`) or an assumed-size one (`dimension(*)`, whose length
  a count argument or the entry gives), read in storage order from the
  element passed.
- `procedure`: a subroutine of the program's own, passed by name.
- `text`: NUL-terminated text in a character value of any length: a
  literal such as `'title'//achar(0)`, a variable holding
  `trim(name)//achar(0)`, or one of the buffers `string1` ... `string9` of
  `zevrix_str`.  The stub receives the address of its first character.
  `text of 320 characters`: a character variable of at least 320
  characters, into which the core writes NUL-terminated text.
- Counts: the counts a module procedure derives, and from which array.
  \"Refused unless\" lists the other arrays the core reads that many
  elements of: a call with a shorter one is reported through `zvabort` and
  draws nothing.  Longer arrays give their first elements.
- Core: for a stub a program calls, the function of the core it reaches.
- Texts reach the core without their trailing blanks and up to 319
  characters: a longer text is cut to its first 319 without notice.
- Counts reach the core as its 4-byte integers: an array or count of more
  than 2³¹ − 1 (2147483647) elements cannot be handed over, and such a call
  is refused through `zvabort`.
- The meanings given for codes, option letters and bits are those the core
  reads; where the stand-in core in `core/` draws less (it records every
  call, but draws only what [core/DRAWING.md](../core/DRAWING.md) lists),
  the entry says so.  A real core may know codes beyond those listed.
- Each family opens with an example call; `zevrix_real` is the kind of
  `use zevrix_checked` (`kind(1.0d0)` with `use zevrix`).

## Contents

- [Module `zevrix`](#module-zevrix)
- [Module `zevrixp`](#module-zevrixp)
- [Generic names of `zevrix_checked`](#generic-names-of-zevrix_checked)
- [Stubs a program calls](#stubs-a-program-calls)
- [Stubs without an interface](#stubs-without-an-interface)
- [The option parser](#the-option-parser)
- [Stubs beneath the module procedures](#stubs-beneath-the-module-procedures)

## Module `zevrix`

What `use zevrix` (or `use zevrix_checked`) gives, besides everything of
`zevrixp`.  Generic names of the module:

${generic_table_head}${zevrix_generics}
${zevrix_procedures}## Module `zevrixp`

Reached through `use zevrix`, which makes everything public in `zevrixp`
visible.

${zevrixp_procedures}## Generic names of `zevrix_checked`

One name per family over its specific forms, which stay available; the
forms differ in the number, type or rank of their arguments.

${generic_table_head}${checked_generics}
## Stubs a program calls

The operations that take only scalars (and the two arrays of `zvpat` and
`zvstyl`) are stubs, called directly with every argument by reference; so
can be the stubs that take text, with text as character, for example

```fortran
call zvlab7('time (s)'//achar(0), 'height (m)'//achar(0), 'Drop'//achar(0))
call zvspal17(trim(palette)//achar(0), 1)
```

`use zevrix_checked` declares each of them as below, so that the compiler
checks every argument; under `use zevrix` they are external procedures
without an interface, and nothing checks that the types are these.  The
module procedures of the same names without the 7 (`zvlab`, `zvspal1`)
take Fortran text as it is and add the NUL themselves.

${checked_interfaces}## Stubs without an interface

No module declares these stubs, since an argument may be of any type; they
are called as external procedures in any program.

${unchecked}## The option parser

An external procedure of the module library, called without a module.

${parseopts_procedures}## Stubs beneath the module procedures

The stubs the module procedures call, with the counts, leading dimensions
and text buffers they derive.  `use zevrix_checked` makes their interfaces
visible, but a program calls the module procedures above.  The stubs that
take text are listed above, as `use zevrix_checked` declares them, with text
as character; the module procedures pass them the integer variables of the
text buffers.

${stubs_interfaces}")
string(REGEX REPLACE "\n\n\n+" "\n\n" document "${document}")
string(REGEX REPLACE "\n+$" "\n" document "${document}")
string(REPLACE "${semicolon}" ";" document "${document}")

if(CHECK)
    file(READ "${reference}" committed)
    if(NOT committed STREQUAL document)
        file(WRITE "${CHECK}" "${document}")
        # Indented lines are printed unwrapped, so long paths stay whole.
        message(FATAL_ERROR "The routine reference is out of date:\n"
            "  ${reference}\n"
            "Compare it with\n"
            "  ${CHECK}\n"
            "and rewrite it with\n"
            "  cmake --build <build directory> --target routines\n"
            "or\n"
            "  cmake -DSOURCE_DIR=${SOURCE_DIR} -P ${SOURCE_DIR}/cmake/routines.cmake")
    endif()
else()
    file(WRITE "${reference}" "${document}")
endif()
