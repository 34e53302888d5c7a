# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DREAD=<what routines_reader.cmake read> -DEXPORTS=module_exports.txt
#              -P public_procedures_listed.cmake
# Every public procedure of the modules zevrix and zevrixp is on the list
# of the module library's names, and every procedure of theirs on the list
# is public.  The library exports only the names of its list, so a public
# procedure left off it is one that no program can link to.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/list_differences.cmake)
include(${READ})

set(public "")
foreach(module IN ITEMS zevrix zevrixp)
    foreach(id IN LISTS ${module}_routines)
        if(${id}_public AND "${${id}_block}" STREQUAL "")
            list(APPEND public "__${module}_MOD_${${id}_name}")
        endif()
    endforeach()
endforeach()
file(STRINGS ${EXPORTS} listed REGEX "^__zevrixp?_MOD_")

set(failures "")
append_list_differences(failures public listed
    "public but not on the list" "on the list but no public procedure")
if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "${EXPORTS}:\n  ${report}")
endif()
list(LENGTH public count)
message(STATUS "${EXPORTS}: the ${count} public procedures of zevrix and zevrixp, no other")
