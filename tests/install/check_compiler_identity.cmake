# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DWORK_DIR=<scratch directory> -DIDENTITY=<cmake/fortran_compiler.cmake>
#              -P check_compiler_identity.cmake
# The names a build gives what holds its module files follow from the
# compiler and the module format its module files state: GNU Fortran's and
# LLVM Flang's present formats keep the names every earlier build had, and
# another format of either gets names of its own.  Each case's compiler is
# a script that writes the module file such a compiler writes.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})

# compiler id, what its module file says first, and how that file is
# written: compressed (as GNU Fortran does) or after a byte-order mark (as
# LLVM Flang does); then the expected module subdirectory, suffix and
# identity.
function(check_identity id module_text writing subdirectory suffix identity)
    set(PROJECT_BINARY_DIR ${WORK_DIR}/${identity})
    set(CMAKE_Fortran_COMPILER ${PROJECT_BINARY_DIR}/compiler)
    set(CMAKE_Fortran_COMPILER_ID ${id})
    file(WRITE ${PROJECT_BINARY_DIR}/module_text "${module_text}\n")
    if(writing STREQUAL "compressed")
        set(write "gzip -c ${PROJECT_BINARY_DIR}/module_text > zevrix_format_probe.mod")
    else()
        set(write "{ printf '\\357\\273\\277'; cat ${PROJECT_BINARY_DIR}/module_text; } > zevrix_format_probe.mod")
    endif()
    file(WRITE ${CMAKE_Fortran_COMPILER} "#!/bin/sh\n${write}\n")
    file(CHMOD ${CMAKE_Fortran_COMPILER} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    include(${IDENTITY})
    set(found "${ZEVRIX_MODULE_SUBDIRECTORY}|${ZEVRIX_FORTRAN_SUFFIX}|${ZEVRIX_PKGCONFIG_NAME}|${ZEVRIX_FORTRAN_IDENTITY}|${ZEVRIX_FORTRAN_EXPORT}")
    set(expected "${subdirectory}|${suffix}|zevrix-f95${suffix}|${identity}|zevrix-f95-${identity}")
    if(NOT found STREQUAL expected)
        message(FATAL_ERROR "${id} writing [${module_text}]: module folder|suffix|pkg-config name|"
                            "identity|export set are [${found}], not [${expected}]")
    endif()
endfunction()

check_identity(GNU "GFORTRAN module version '15' created from probe.f90" compressed
               "" "" GNU)
check_identity(GNU "GFORTRAN module version '16' created from probe.f90" compressed
               /gnu-module16 -gnu-module16 GNU-module16)
check_identity(LLVMFlang "!mod\$ v1 sum:0" marked /flang -flang LLVMFlang)
check_identity(LLVMFlang "!mod\$ v2 sum:0" marked /flang-module2 -flang-module2 LLVMFlang-module2)
message(STATUS "the module folder, library suffix, pkg-config name and export set follow from "
               "the compiler and its module format")
