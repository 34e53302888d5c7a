# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# append_list_differences(<failures> <expected> <found> <missing_text> <extra_text>)
# appends to the list variable <failures> "<missing_text>: <name>" for each
# name of the list variable <expected> that <found> lacks, and
# "<extra_text>: <name>" for each name of <found> that <expected> lacks.
# (The parameters' own names start with "_list_" so that they hide none of
# the caller's variables.)
function(append_list_differences _list_failures _list_expected _list_found _list_missing
         _list_extra)
    set(_list_differences ${${_list_failures}})
    foreach(_list_name IN LISTS ${_list_expected})
        if(NOT _list_name IN_LIST ${_list_found})
            list(APPEND _list_differences "${_list_missing}: ${_list_name}")
        endif()
    endforeach()
    foreach(_list_name IN LISTS ${_list_found})
        if(NOT _list_name IN_LIST ${_list_expected})
            list(APPEND _list_differences "${_list_extra}: ${_list_name}")
        endif()
    endforeach()
    set(${_list_failures} "${_list_differences}" PARENT_SCOPE)
endfunction()
