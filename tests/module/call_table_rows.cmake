# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Every public procedure of the modules has a row in the module call table,
# and every array it measures a refusal row.
#
#   cmake -DTABLE=<call_table.txt> -DEXPORTS=<the export list in Flang's spelling>
#         -DREAD=<routines_read.cmake> [-DWITHOUT=<procedure>] -P call_table_rows.cmake
#
# The procedures are those the export list marks as procedures
# (_QM<module>P<name>); the reference reader's record of the sources gives
# the forms of each generic name and the arrays each procedure refuses.  A
# row calls a procedure when its statement names it followed by "(" (in a
# call, or in an argument that feeds another call).  A row calling a
# generic name counts for the form whose argument count it matches.  For
# each array a procedure refuses, one row's trace must be the refusal that
# names the procedure and that array.  WITHOUT leaves out the rows that call
# the procedure named, to show that the check then names it.
cmake_minimum_required(VERSION 3.25)

include(${READ})

# The number of arguments of the call that opens at "(" position start of
# text: its commas outside parentheses and quotes, plus one.
function(count_arguments text start out)
    string(LENGTH "${text}" length)
    set(depth 0)
    set(count 1)
    set(position ${start})
    while(position LESS length)
        string(SUBSTRING "${text}" ${position} 1 character)
        if(character STREQUAL "(")
            math(EXPR depth "${depth} + 1")
        elseif(character STREQUAL ")")
            math(EXPR depth "${depth} - 1")
            if(depth EQUAL 0)
                break()
            endif()
        elseif(character STREQUAL "," AND depth EQUAL 1)
            math(EXPR count "${count} + 1")
        endif()
        math(EXPR position "${position} + 1")
    endwhile()
    set(${out} ${count} PARENT_SCOPE)
endfunction()

file(STRINGS ${EXPORTS} exports REGEX "^_QM[a-z0-9_]+P[a-z0-9_]+$")
set(procedures "")
foreach(export IN LISTS exports)
    string(REGEX REPLACE "^_QM[a-z0-9_]+P" "" name "${export}")
    list(APPEND procedures ${name})
endforeach()
if(procedures STREQUAL "")
    message(FATAL_ERROR "${EXPORTS}: no module procedure")
endif()

# What the reader knows of each procedure of the two modules: its record's
# id, and the least and most arguments a call of it can give.
set(recorded_routines ${zevrix_routines} ${zevrixp_routines})
foreach(id IN LISTS recorded_routines)
    set(name "${${id}_name}")
    set(id_of_${name} ${id})
    list(LENGTH ${id}_arguments most)
    set(least 0)
    foreach(argument IN LISTS ${id}_arguments)
        if(NOT "${${id}_declaration_${argument}}" MATCHES "optional")
            math(EXPR least "${least} + 1")
        endif()
    endforeach()
    set(least_arguments_of_${name} ${least})
    set(most_arguments_of_${name} ${most})
endforeach()
foreach(generic IN LISTS zevrix_generics zevrixp_generics)
    set(forms_of_${${generic}_name} ${${generic}_forms})
endforeach()

file(STRINGS ${TABLE} rows REGEX "^[^#]")
set(called "")
set(refusals "")
foreach(row IN LISTS rows)
    string(REGEX REPLACE " +\\| .*$" "" statement "${row}")
    string(REGEX REPLACE "^.* \\| " "" trace "${row}")
    # Names inside quotes are text, not calls.
    string(REGEX REPLACE "'[^']*'" "''" statement "${statement}")
    string(REGEX MATCHALL "[a-z_][a-z0-9_]*\\(" openings "${statement}")
    set(row_calls "")
    set(searched_from 0)
    foreach(opening IN LISTS openings)
        string(REPLACE "(" "" name "${opening}")
        # Where this opening is, for a generic name's argument count.
        string(SUBSTRING "${statement}" ${searched_from} -1 rest)
        string(FIND "${rest}" "${opening}" offset)
        math(EXPR position "${searched_from} + ${offset}")
        string(LENGTH "${opening}" opening_length)
        math(EXPR searched_from "${position} + ${opening_length}")
        if(DEFINED forms_of_${name})
            math(EXPR parenthesis "${searched_from} - 1")
            count_arguments("${statement}" ${parenthesis} count)
            set(matching "")
            foreach(form IN LISTS forms_of_${name})
                if(count GREATER_EQUAL least_arguments_of_${form}
                   AND count LESS_EQUAL most_arguments_of_${form})
                    list(APPEND matching ${form})
                endif()
            endforeach()
            list(LENGTH matching matching_count)
            if(NOT matching_count EQUAL 1)
                message(FATAL_ERROR "row '${row}': ${count} arguments of the generic ${name} "
                    "match the forms '${matching}', not one of ${forms_of_${name}}")
            endif()
            list(APPEND row_calls ${matching})
        elseif(name IN_LIST procedures)
            list(APPEND row_calls ${name})
        endif()
    endforeach()
    if(WITHOUT AND WITHOUT IN_LIST row_calls)
        continue()
    endif()
    list(APPEND called ${row_calls})
    if(trace MATCHES "^zvabort\\(message=\"([a-z0-9_]+): ([a-z0-9_]+) ")
        list(APPEND refusals "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}")
    endif()
endforeach()

set(missing "")
foreach(name IN LISTS procedures)
    if(NOT name IN_LIST called)
        list(APPEND missing "${name}: no row calls it")
    endif()
    # Each array the procedure refuses ("size(<array>) >= ..." or
    # "shape(<array>) == ...") needs the row that shows its refusal.
    if(DEFINED id_of_${name})
        foreach(condition IN LISTS ${id_of_${name}}_refusals)
            if(condition MATCHES "^`(size|shape)\\(([a-z0-9_]+)")
                set(array "${CMAKE_MATCH_2}")
                if(NOT "${name}:${array}" IN_LIST refusals)
                    list(APPEND missing "${name}: no row shows ${array} refused")
                endif()
            endif()
        endforeach()
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "${TABLE} lacks rows:\n  ${missing}")
endif()
