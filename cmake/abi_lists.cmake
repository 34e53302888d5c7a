# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# The name lists that another file determines, written into the build when
# it is configured (and again whenever that file changes), so that nobody
# keeps a second copy by hand:
#   ZEVRIX_CORE_ENTRY_POINTS        every function core.h declares
#   ZEVRIX_FLANG_MODULE_EXPORTS     LLVM Flang's names for module_exports.txt
include(${CMAKE_CURRENT_LIST_DIR}/core_declarations.cmake)

set(zevrix_abi_list_directory ${PROJECT_BINARY_DIR}/abi)

# Writes the entry points of core_header, one a line, sorted.
function(zevrix_write_core_entry_points core_header output)
    read_core_declarations("${core_header}")
    list(SORT core_functions)
    list(JOIN core_functions "\n" names)
    file(CONFIGURE OUTPUT "${output}" CONTENT "${names}\n" @ONLY)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${core_header}" "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/core_declarations.cmake")
endfunction()

# Writes gnu_list, GNU Fortran's names, in LLVM Flang's spelling:
# __<module>_MOD_<name> becomes _QM<module>E<name> for a variable and
# _QM<module>P<name> for a procedure; a name outside the modules stays.  The
# text-buffer module zevrix_str holds variables only, every other module
# procedures only.  Comments and their order are kept.
function(zevrix_write_flang_module_exports gnu_list output)
    file(STRINGS "${gnu_list}" lines)
    set(text "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^__([a-z0-9_]+)_MOD_([a-z0-9_]+)$")
            set(module "${CMAKE_MATCH_1}")
            set(name "${CMAKE_MATCH_2}")
            if(module STREQUAL "zevrix_str")
                set(line "_QM${module}E${name}")
            else()
                set(line "_QM${module}P${name}")
            endif()
        endif()
        string(APPEND text "${line}\n")
    endforeach()
    file(CONFIGURE OUTPUT "${output}" CONTENT "${text}" @ONLY)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${gnu_list}")
endfunction()

set(ZEVRIX_CORE_ENTRY_POINTS ${zevrix_abi_list_directory}/core_entry_points.txt)
zevrix_write_core_entry_points(${PROJECT_SOURCE_DIR}/bindings/f95/stub/core.h
    ${ZEVRIX_CORE_ENTRY_POINTS})
set(ZEVRIX_FLANG_MODULE_EXPORTS ${zevrix_abi_list_directory}/module_exports_flang.txt)
zevrix_write_flang_module_exports(${PROJECT_SOURCE_DIR}/tests/abi/module_exports.txt
    ${ZEVRIX_FLANG_MODULE_EXPORTS})
