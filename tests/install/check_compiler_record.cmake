# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DBUILD_DIR=... -DWORK_DIR=... (see install_steps.cmake)
#              -DCMAKE_DIR=<package directory below the prefix>
#              -DMODULE_DIR=<module file directory below the prefix>
#              -P check_compiler_record.cmake
# find_package and the compiler that wrote the module files: the installed
# package is told that another compiler, or another version of this one,
# wrote them, and a consumer project is configured with this compiler.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_steps.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
install_into(${prefix})
file(GLOB record ${prefix}/${CMAKE_DIR}/zevrix-f95-*-compiler.cmake)
list(LENGTH record record_count)
if(NOT record_count EQUAL 1)
    message(FATAL_ERROR "the package holds not one compiler record but [${record}]")
endif()
file(READ ${record} installed_record)
file(GLOB installed_modules ${prefix}/${MODULE_DIR}/*.mod)
list(LENGTH installed_modules module_count)
if(module_count EQUAL 0)
    message(FATAL_ERROR "no module files were installed")
endif()

# Records the compiler id and version in the installed package.
function(record_compiler id version)
    string(REGEX REPLACE "(_BUILT_BY )\"[^\"]*\"" "\\1\"${id}\"" text "${installed_record}")
    string(REGEX REPLACE "zevrix-f95_[A-Za-z]+_VERSION \"[^\"]*\""
           "zevrix-f95_${id}_VERSION \"${version}\"" text "${text}")
    string(REGEX REPLACE "zevrix-f95_[A-Za-z]+_MODULE_DIR" "zevrix-f95_${id}_MODULE_DIR"
           text "${text}")
    file(WRITE ${record} "${text}")
endfunction()

# Configures the consumer in a fresh directory; configured is TRUE when it
# succeeded, and output holds what it printed.
function(configure_consumer name)
    set(directory ${WORK_DIR}/${name})
    file(REMOVE_RECURSE ${directory})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${directory} -G ${GENERATOR}
                            -DCMAKE_PREFIX_PATH=${prefix}
                            -DCMAKE_Fortran_COMPILER=${Fortran_COMPILER}
                    RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE text)
    if(status EQUAL 0)
        set(configured TRUE PARENT_SCOPE)
    else()
        set(configured FALSE PARENT_SCOPE)
    endif()
    # CMake wraps long messages; the checks read them as one line.
    string(REGEX REPLACE "[ \n]+" " " text "${text}")
    set(output "${text}" PARENT_SCOPE)
endfunction()

# The compiler of this build, as the consumer's configure reports it.
configure_consumer(same_compiler)
if(NOT configured OR NOT output MATCHES "module files written by ([^ ]+) ([^ ]+)")
    message(FATAL_ERROR "the consumer does not configure against the package as installed:\n"
                        "${output}")
endif()
set(our_id ${CMAKE_MATCH_1})
set(our_version ${CMAKE_MATCH_2})
set(ours "this project's Fortran compiler ${our_id} ${our_version}")

# Another compiler: refused without asking ours to try.
record_compiler(Flang 17.0.6)
configure_consumer(other_compiler)
if(configured OR NOT output MATCHES "written by the Fortran compiler Flang 17.0.6, and ${ours} ")
    message(FATAL_ERROR "a package whose modules another compiler wrote was accepted, "
                        "or the message does not name both compilers:\n${output}")
endif()

# Another version of ours whose module format ours reads: accepted.
record_compiler(${our_id} 99.1.0)
configure_consumer(other_version_same_format)
if(NOT configured)
    message(FATAL_ERROR "module files that this compiler reads were refused:\n${output}")
endif()

# Another version of ours that wrote another module format: refused.
set(foreign ${WORK_DIR}/foreign)
file(MAKE_DIRECTORY ${foreign})
file(WRITE ${foreign}/zevrix.mod.text
     "GFORTRAN module version '99' created from zevrix.f90\n")
file(ARCHIVE_CREATE OUTPUT ${prefix}/${MODULE_DIR}/zevrix.mod
     PATHS ${foreign}/zevrix.mod.text FORMAT raw COMPRESSION GZip)
configure_consumer(other_version_other_format)
if(configured OR NOT output MATCHES "written by the Fortran compiler ${our_id} 99.1.0, and ${ours} ")
    message(FATAL_ERROR "module files of another format were accepted, "
                        "or the message does not name both compilers:\n${output}")
endif()
message(STATUS "the package refuses module files its consumer's compiler cannot read")
