# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# The reader of bindings/f95/module/unchecked_stubs.txt, the one list of the
# stubs that zevrix_checked leaves without an interface, and the README's
# wording of it.

# Sets, in the caller's scope, unchecked_stubs (every name on the list) and
# unchecked_stub_groups, one "<name>[ <name>...]|<reason>" per line.
function(read_unchecked_stubs_list file)
    file(STRINGS "${file}" lines REGEX "^[^#]")
    set(names "")
    set(groups "")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^(zv[a-z0-9_]+( zv[a-z0-9_]+)*): (.+)$")
            message(FATAL_ERROR "${file}: cannot read the line '${line}'")
        endif()
        string(REPLACE " " ";" group_names "${CMAKE_MATCH_1}")
        list(APPEND names ${group_names})
        list(APPEND groups "${CMAKE_MATCH_1}|${CMAKE_MATCH_3}")
    endforeach()
    set(unchecked_stubs "${names}" PARENT_SCOPE)
    set(unchecked_stub_groups "${groups}" PARENT_SCOPE)
endfunction()

# The list as the README gives it, one "- `a`, `b` and `c`: <reason>" line
# per group.
function(unchecked_stubs_markdown out)
    set(text "")
    foreach(group IN LISTS unchecked_stub_groups)
        string(REPLACE "|" ";" fields "${group}")
        list(GET fields 0 group_names)
        list(GET fields 1 reason)
        string(REGEX REPLACE "([a-z0-9_]+)" "`\\1`" quoted "${group_names}")
        string(REPLACE " " ", " quoted "${quoted}")
        string(REGEX REPLACE ", ([^,]+)$" " and \\1" quoted "${quoted}")
        string(APPEND text "- ${quoted}: ${reason}\n")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
