# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# The C++ signatures of the exported stubs, and the comparison of a Fortran
# interface with the signature of the stub it declares.  Included by
# routines_reader.cmake, which reads the Fortran side beside the signatures,
# and by routines_checker.cmake, which compares them.
#
# An interface agrees with its stub (the Fortran name with one underscore
# appended, as both compilers name an external procedure) when its dummies
# are, in order, the stub's parameters:
#   const int *, int *          integer of the default kind (or kind 4)
#   const double *, double *    real(kind=zv_real) (or kind 8)
#   const char *, char *        a character variable or, in the module
#                               layer's own interfaces (zevrix_stubs), the
#                               integer variable of a text buffer, declared
#                               dimension(text_buffer_words)
#   const void *                anything: the stub does not read it
#   Fortran...Proc              an external procedure
# const for intent(in), no const for intent(out) or intent(inout), and no
# value dummy.  Each character dummy brings a hidden length after the last
# argument: the stub's std::size_t parameters, if any, must be those
# lengths; lengths the stub does not take lie beyond the arguments it reads
# and are harmless in the C calling convention.  A function returns the
# stub's result type.

# Deliberate differences, each with its reason: "<stub>|<dummy>|<view>" and
# the reason; view is checked (the user's), stubs (the module layer's) or any.
set(stub_signature_exceptions
    "zvspal17_|interpolate|stubs|zvspal1 hands its logical flag on unconverted: the stub reads its 4 bytes")

# Sets, in the caller's scope, stub_names (every exported stub) and for each
# stub stub_result_<name> (void, int or double) and stub_parameters_<name>,
# one "<type>|<name>" per parameter, type one of "const int *", "int *",
# "const double *", "double *", "const char *", "char *", "const void *",
# "void *", "procedure" or "size_t".
macro(read_stub_signatures source_dir)
    file(GLOB _stub_sources "${source_dir}/bindings/f95/stub/*.cpp")
    set(stub_names "")
    foreach(_source IN LISTS _stub_sources)
        file(READ "${_source}" _text)
        string(REGEX MATCHALL "ZV_EXPORT [a-z]+ [a-z0-9_]+\\([^)]*\\)" _signatures "${_text}")
        foreach(_signature IN LISTS _signatures)
            string(REGEX MATCH "^ZV_EXPORT ([a-z]+) ([a-z0-9_]+)\\(([^)]*)\\)$" _ "${_signature}")
            set(_name "${CMAKE_MATCH_2}")
            set(stub_result_${_name} "${CMAKE_MATCH_1}")
            # A parameter unnamed but for a comment is named by the comment.
            string(REGEX REPLACE "/\\*|\\*/" " " _list "${CMAKE_MATCH_3}")
            string(REGEX REPLACE "[ \n]+" " " _list "${_list}")
            string(STRIP "${_list}" _list)
            set(stub_parameters_${_name} "")
            if(NOT _list STREQUAL "void" AND NOT _list STREQUAL "")
                string(REPLACE "," ";" _list "${_list}")
                foreach(_parameter IN LISTS _list)
                    string(STRIP "${_parameter}" _parameter)
                    if(_parameter MATCHES "^((const )?(int|double|char|void)) ?\\* ?([a-z0-9_]*)$")
                        list(APPEND stub_parameters_${_name} "${CMAKE_MATCH_1} *|${CMAKE_MATCH_4}")
                    elseif(_parameter MATCHES "^std::size_t ([a-z0-9_]+)$")
                        list(APPEND stub_parameters_${_name} "size_t|${CMAKE_MATCH_1}")
                    elseif(_parameter MATCHES "^Fortran[A-Za-z]*Proc ([a-z0-9_]+)$")
                        list(APPEND stub_parameters_${_name} "procedure|${CMAKE_MATCH_1}")
                    else()
                        message(FATAL_ERROR "${_name}: cannot read the parameter '${_parameter}'")
                    endif()
                endforeach()
            endif()
            list(APPEND stub_names "${_name}")
        endforeach()
    endforeach()
endmacro()

# The parameter a Fortran dummy passes, in the words of stub_parameters_*:
# "int", "double", "character variable", "text buffer", "logical" or
# "procedure", and its intent (in, out, inout, value or none: a value
# dummy passes no address).  attribute_text is the declaration before "::",
# shape the dummy's own bounds.
function(describe_dummy attribute_text shape kind_out intent_out)
    string(REGEX REPLACE " +" "" attributes "${attribute_text}")
    set(intent none)
    if(attributes MATCHES "(^|,)value(,|$)")
        set(intent value)
    elseif(attributes MATCHES "intent\\((in|out|inout)\\)")
        set(intent "${CMAKE_MATCH_1}")
    endif()
    set(array OFF)
    if(NOT shape STREQUAL "" OR attributes MATCHES "dimension\\(")
        set(array ON)
    endif()
    if(attributes MATCHES "^integer(\\(kind=4\\))?(,|$)")
        set(kind int)
        if(array AND (shape STREQUAL "text_buffer_words"
                      OR attributes MATCHES "dimension\\(text_buffer_words(,\\*)?\\)"))
            set(kind "text buffer")
        endif()
    elseif(attributes MATCHES "^real\\(kind=(zv_real|8)\\)(,|$)")
        set(kind double)
    elseif(attributes MATCHES "^character\\(len=(\\*|[0-9]+|text_buffer_length)\\)(,|$)")
        set(kind "character variable")
    elseif(attributes MATCHES "^logical(,|$)")
        set(kind logical)
    elseif(attributes MATCHES "^external(,|$)")
        set(kind procedure)
    else()
        string(REGEX MATCH "^[a-z]+(\\([^)]*\\))?" kind "${attributes}")
    endif()
    set(${kind_out} "${kind}" PARENT_SCOPE)
    set(${intent_out} "${intent}" PARENT_SCOPE)
endfunction()

# Compares the interface of procedure_name in the caller's scope (its kind,
# result_type, arguments and each argument's declaration_of_<argument>
# "<attributes>|<shape>") with its stub, in the view checked or stubs.
# Each disagreement is appended to the global property
# stub_interface_disagreements.
function(check_stub_interface view)
    set(kind_of_procedure "${kind}")
    set(problems "")
    set(stub "${procedure_name}_")
    if(NOT stub IN_LIST stub_names)
        set_property(GLOBAL APPEND PROPERTY stub_interface_disagreements
            "${view} ${procedure_name}: no stub ${stub} in bindings/f95/stub")
        return()
    endif()
    set(parameters ${stub_parameters_${stub}})
    set(index 0)
    set(hidden_lengths 0)
    list(LENGTH parameters parameter_count)
    foreach(argument IN LISTS arguments)
        string(REPLACE "|" ";" declaration "${declaration_of_${argument}}")
        list(GET declaration 0 attribute_text)
        list(GET declaration 1 shape)
        describe_dummy("${attribute_text}" "${shape}" kind intent)
        if(kind STREQUAL "character variable")
            math(EXPR hidden_lengths "${hidden_lengths} + 1")
        endif()
        math(EXPR position "${index} + 1")
        if(index GREATER_EQUAL parameter_count)
            list(APPEND problems "argument ${position} (${argument}): the stub has no parameter there")
            math(EXPR index "${index} + 1")
            continue()
        endif()
        list(GET parameters ${index} parameter)
        string(REPLACE "|" ";" parameter "${parameter}")
        list(GET parameter 0 type)
        math(EXPR index "${index} + 1")

        set(exception OFF)
        foreach(entry IN LISTS stub_signature_exceptions)
            string(REPLACE "|" ";" fields "${entry}")
            list(GET fields 0 exception_stub)
            list(GET fields 1 exception_dummy)
            list(GET fields 2 exception_view)
            if(exception_stub STREQUAL stub AND exception_dummy STREQUAL argument
               AND (exception_view STREQUAL "any" OR exception_view STREQUAL view))
                set(exception ON)
            endif()
        endforeach()
        if(exception)
            continue()
        endif()

        # What the parameter's type admits.
        set(admitted "")
        if(type MATCHES "int \\*$")
            set(admitted int)
        elseif(type MATCHES "double \\*$")
            set(admitted double)
        elseif(type MATCHES "char \\*$")
            set(admitted "character variable")
            if(view STREQUAL "stubs")
                list(APPEND admitted "text buffer")
            endif()
        elseif(type STREQUAL "procedure")
            set(admitted procedure)
        endif()
        if(NOT type MATCHES "void \\*$" AND NOT kind IN_LIST admitted)
            list(APPEND problems "argument ${position} (${argument}): ${kind} where the stub reads ${type}")
        endif()
        if(type STREQUAL "procedure")
            continue()
        endif()
        if(intent STREQUAL "value")
            list(APPEND problems "argument ${position} (${argument}): passed by value, where the stub reads ${type}")
        elseif(type MATCHES "^const ")
            if(NOT intent STREQUAL "in")
                list(APPEND problems "argument ${position} (${argument}): intent(${intent}) for a parameter ${type}, which the stub only reads")
            endif()
        elseif(type MATCHES "\\*$")
            if(NOT intent MATCHES "^(out|inout)$")
                list(APPEND problems "argument ${position} (${argument}): intent(${intent}) for a parameter ${type}, through which the core writes")
            endif()
        else()
            list(APPEND problems "argument ${position} (${argument}): the stub takes ${type} by value there")
        endif()
    endforeach()

    # The stub's remaining parameters: none, or the hidden lengths.
    set(lengths 0)
    while(index LESS parameter_count)
        list(GET parameters ${index} parameter)
        string(REPLACE "|" ";" parameter "${parameter}")
        list(GET parameter 0 type)
        list(GET parameter 1 name)
        math(EXPR position "${index} + 1")
        if(type STREQUAL "size_t")
            math(EXPR lengths "${lengths} + 1")
            if(lengths GREATER hidden_lengths)
                list(APPEND problems "parameter ${position} (${name}): a length that no character argument passes")
            endif()
        else()
            list(APPEND problems "parameter ${position} (${name}): no argument passes it")
        endif()
        math(EXPR index "${index} + 1")
    endwhile()

    # The result.
    if(kind_of_procedure STREQUAL "function")
        if(result_type STREQUAL "real(kind=zv_real)")
            set(result double)
        elseif(result_type STREQUAL "integer")
            set(result int)
        else()
            set(result "${result_type}")
        endif()
    else()
        set(result void)
    endif()
    if(NOT result STREQUAL stub_result_${stub})
        list(APPEND problems "returns ${result}, the stub ${stub_result_${stub}}")
    endif()

    foreach(problem IN LISTS problems)
        set_property(GLOBAL APPEND PROPERTY stub_interface_disagreements
            "${view} ${procedure_name} against ${stub}: ${problem}")
    endforeach()
endfunction()
