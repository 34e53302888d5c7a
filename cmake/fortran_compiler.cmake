# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# The identity of the Fortran compiler that builds the module library: the
# compiler and the version of the format of the module files it writes.
# Module files are read only by a compiler of the same kind that reads
# their format, so whatever holds or names them follows from this identity,
# here and nowhere else:
#   ZEVRIX_FORTRAN_COMPILER       the compiler (CMake's id: GNU, LLVMFlang)
#   ZEVRIX_FORTRAN_MODULE_FORMAT  the version of its module format, as its
#                                 module files state it
#   ZEVRIX_MODULE_SUBDIRECTORY    the module folder below modules/ in the
#                                 build tree and below include/zevrix/f95
#                                 when installed ("" or "/<name>")
#   ZEVRIX_FORTRAN_SUFFIX         what the module library's file name and
#                                 the pkg-config name add ("" or "-<name>")
#   ZEVRIX_PKGCONFIG_NAME         the pkg-config name
#   ZEVRIX_FORTRAN_IDENTITY       the name of the compiler's part of the
#                                 CMake package (its record, its targets
#                                 file) and of its list of installed files
#   ZEVRIX_FORTRAN_EXPORT         its export set: zevrix-f95-<identity>
# Each compiler has one format whose builds take its plain names (GNU
# Fortran's plain ones, with no name of their own; LLVM Flang's "flang"), as
# every build before had; a build in another format of the same compiler
# adds the format to them, so that both install side by side.

# The compiler: its plain name and the format whose builds take it, the
# name its builds in other formats start with, and how its module files
# state their format.
if(CMAKE_Fortran_COMPILER_ID STREQUAL "GNU")
    set(zevrix_compiler_name "")
    set(zevrix_compiler_tag gnu)
    set(zevrix_compiler_plain_format 15)
    set(zevrix_format_pattern "^GFORTRAN module version '([0-9]+)'")
elseif(CMAKE_Fortran_COMPILER_ID STREQUAL "LLVMFlang")
    set(zevrix_compiler_name flang)
    set(zevrix_compiler_tag flang)
    set(zevrix_compiler_plain_format 1)
    # (after a byte-order mark)
    set(zevrix_format_pattern "!mod\\$ v([0-9]+) ")
else()
    message(FATAL_ERROR "zevrix: the Fortran compiler ${CMAKE_Fortran_COMPILER_ID} is not "
                        "supported: build with GNU Fortran or LLVM Flang")
endif()
set(ZEVRIX_FORTRAN_COMPILER ${CMAKE_Fortran_COMPILER_ID})

# The format, read from a module file the compiler writes now (GNU
# Fortran's are compressed with gzip).
set(zevrix_probe ${PROJECT_BINARY_DIR}/CMakeFiles/zevrix-module-format)
file(WRITE ${zevrix_probe}/probe.f90 "module zevrix_format_probe\nend module\n")
execute_process(COMMAND ${CMAKE_Fortran_COMPILER} -c probe.f90
                WORKING_DIRECTORY ${zevrix_probe} RESULT_VARIABLE zevrix_status
                OUTPUT_QUIET ERROR_VARIABLE zevrix_errors)
set(zevrix_module_file ${zevrix_probe}/zevrix_format_probe.mod)
if(NOT zevrix_status EQUAL 0 OR NOT EXISTS ${zevrix_module_file})
    message(FATAL_ERROR "zevrix: ${CMAKE_Fortran_COMPILER} wrote no module file:\n${zevrix_errors}")
endif()
file(READ ${zevrix_module_file} zevrix_magic LIMIT 2 HEX)
if(zevrix_magic STREQUAL "1f8b")
    find_program(ZEVRIX_GZIP gzip REQUIRED)
    execute_process(COMMAND ${ZEVRIX_GZIP} -dc ${zevrix_module_file}
                    OUTPUT_VARIABLE zevrix_module_text)
else()
    file(READ ${zevrix_module_file} zevrix_module_text)
endif()
if(NOT zevrix_module_text MATCHES "${zevrix_format_pattern}")
    message(FATAL_ERROR "zevrix: the module files of ${CMAKE_Fortran_COMPILER} state no format "
                        "this build knows how to read")
endif()
set(ZEVRIX_FORTRAN_MODULE_FORMAT ${CMAKE_MATCH_1})

# The names.
set(ZEVRIX_FORTRAN_IDENTITY ${ZEVRIX_FORTRAN_COMPILER})
if(NOT ZEVRIX_FORTRAN_MODULE_FORMAT EQUAL zevrix_compiler_plain_format)
    set(zevrix_compiler_name ${zevrix_compiler_tag}-module${ZEVRIX_FORTRAN_MODULE_FORMAT})
    string(APPEND ZEVRIX_FORTRAN_IDENTITY -module${ZEVRIX_FORTRAN_MODULE_FORMAT})
endif()
set(ZEVRIX_FORTRAN_EXPORT zevrix-f95-${ZEVRIX_FORTRAN_IDENTITY})
if(zevrix_compiler_name)
    set(ZEVRIX_MODULE_SUBDIRECTORY /${zevrix_compiler_name})
    set(ZEVRIX_FORTRAN_SUFFIX -${zevrix_compiler_name})
else()
    set(ZEVRIX_MODULE_SUBDIRECTORY "")
    set(ZEVRIX_FORTRAN_SUFFIX "")
endif()
set(ZEVRIX_PKGCONFIG_NAME zevrix-f95${ZEVRIX_FORTRAN_SUFFIX})
message(STATUS "zevrix: ${ZEVRIX_FORTRAN_COMPILER} ${CMAKE_Fortran_COMPILER_VERSION}, module "
               "format ${ZEVRIX_FORTRAN_MODULE_FORMAT}: ${ZEVRIX_PKGCONFIG_NAME}, "
               "${ZEVRIX_FORTRAN_IDENTITY}")
