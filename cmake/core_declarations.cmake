# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# The reader of bindings/f95/stub/core.h, the one declaration of every core
# entry point: the stand-in's trace takes its parameter names from it and the
# build its list of entry points.

# Sets, in the caller's scope, core_functions (every function the header
# declares, in order) and for each core_parameter_names_<function>, the
# names of its parameters.
function(read_core_declarations header)
    file(READ "${header}" text)
    # Comments, preprocessor lines and the record types say nothing of functions.
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
    string(REGEX REPLACE "#[^\n]*" "" text "${text}")
    string(REGEX REPLACE "typedef struct {[^}]*}[^;]*;" "" text "${text}")
    string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
    string(REPLACE "extern \"C\" {" "" text "${text}")
    string(REPLACE ";" "\n" text "${text}")
    string(REGEX MATCHALL "[^\n]+" declarations "${text}")

    set(functions "")
    foreach(declaration IN LISTS declarations)
        if(declaration MATCHES "typedef" OR NOT declaration MATCHES "([A-Za-z_][A-Za-z_0-9]*) *\\(([^()]*)\\) *$")
            continue()
        endif()
        set(function "${CMAKE_MATCH_1}")
        string(STRIP "${CMAKE_MATCH_2}" parameter_list)
        set(names "")
        if(NOT parameter_list STREQUAL "void")
            string(REPLACE "," ";" parameters "${parameter_list}")
            foreach(parameter IN LISTS parameters)
                if(NOT parameter MATCHES "([A-Za-z_][A-Za-z_0-9]*) *$")
                    message(FATAL_ERROR "${header}: ${function}: a parameter without a name: ${parameter}")
                endif()
                list(APPEND names "${CMAKE_MATCH_1}")
            endforeach()
        endif()
        list(APPEND functions "${function}")
        set(core_parameter_names_${function} "${names}" PARENT_SCOPE)
    endforeach()
    if(NOT functions)
        message(FATAL_ERROR "${header}: no function declarations found")
    endif()
    set(core_functions "${functions}" PARENT_SCOPE)
endfunction()
