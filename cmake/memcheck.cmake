# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# The memcheck label: every test program and example run whole under
# valgrind's memcheck, which fails the test on any memory error and on any
# definitely lost block.  Not in the sanitizer build (the two cannot share a
# process), not in a cross build (valgrind runs programs of the host's
# processor only), and not where valgrind is missing.
if(ZEVRIX_BUILD_TESTS AND NOT ZEVRIX_SANITIZE AND NOT CMAKE_CROSSCOMPILING)
    find_program(ZEVRIX_VALGRIND valgrind)
endif()

# zevrix_add_memcheck_test(<name> <program> [arguments...]) adds the test
# memcheck.<name>.  Each argument reaches the program as given, an empty one
# included.
function(zevrix_add_memcheck_test name)
    if(NOT ZEVRIX_VALGRIND)
        return()
    endif()
    set(command "${ZEVRIX_VALGRIND}" --quiet --error-exitcode=1 --leak-check=full
                --suppressions=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/memcheck.supp
                --errors-for-leak-kinds=definite --show-leak-kinds=definite)
    # Unquoted list expansion drops empty elements, so the call is written
    # out with every argument quoted on its own.
    set(quoted)
    foreach(argument IN LISTS command)
        string(APPEND quoted " [==[${argument}]==]")
    endforeach()
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE 1 ${last})
        string(APPEND quoted " [==[${ARGV${i}}]==]")
    endforeach()
    cmake_language(EVAL CODE "add_test(NAME [==[memcheck.${name}]==] COMMAND ${quoted})")
    set_tests_properties(memcheck.${name} PROPERTIES LABELS memcheck TIMEOUT 600)
endfunction()
