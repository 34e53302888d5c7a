# Usage: cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch>
#              -DSOURCE_DIR=<consumer project> -DFortran_COMPILER=<compiler>
#              -DPKG_CONFIG=<pkg-config> -DPKG_CONFIG_DIR=<its directory below the prefix>
#              [-DEMULATOR=<command that runs the program, in a cross build>]
#              -P check_install.cmake
# Installs the build into a fresh prefix and builds the consumer program
# twice against it, once by a CMake project with find_package and once by
# the compiler alone with the flags pkg-config gives.  Each program runs in
# an empty environment, so it starts only if the installed libraries find
# each other and the core by themselves.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_steps.cmake)

# Runs the program with nothing in its environment but the trace to
# standard error, and checks that its calls reached the core.
function(run_in_empty_environment program)
    run(env -i ZEVRIX_TRACE=- ${EMULATOR} ${program})
    if(NOT last_output MATCHES "c_zvline\\(3, \\[1, 3, 5\\], \\[2, 4, 6\\]\\)")
        message(FATAL_ERROR "${program}: the installed binding did not reach the core as expected:\n"
                            "${last_output}")
    endif()
    if(NOT last_output MATCHES "c_zvlab\\(\"x\", \"y\", \"installed\"\\)")
        message(FATAL_ERROR "${program}: the text did not reach the core as expected:\n"
                            "${last_output}")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
install_into(${prefix})

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/consumer -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_Fortran_COMPILER=${Fortran_COMPILER})
if(NOT last_output MATCHES "module files written by ([^\n]*[^ \n]) *\n")
    message(FATAL_ERROR "the consumer did not report the package's compiler:\n${last_output}")
endif()
set(cmake_record "${CMAKE_MATCH_1}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
run_in_empty_environment(${WORK_DIR}/consumer/consumer)

if(NOT PKG_CONFIG)
    message(FATAL_ERROR "pkg-config was not found when the build was configured: install it")
endif()
set(pkg_config env -i PKG_CONFIG_PATH=${prefix}/${PKG_CONFIG_DIR} ${PKG_CONFIG})
run(${pkg_config} --cflags --libs zevrix-f95)
separate_arguments(flags UNIX_COMMAND "${last_output}")
run(${Fortran_COMPILER} ${SOURCE_DIR}/consumer.f90 ${flags} -o ${WORK_DIR}/pkg_config_consumer)
run_in_empty_environment(${WORK_DIR}/pkg_config_consumer)

# The pkg-config file names the compiler that wrote the module files, as the
# CMake package does.
run(${pkg_config} --variable=fortran_compiler zevrix-f95)
string(STRIP "${last_output}" pkg_config_record)
if(NOT cmake_record STREQUAL pkg_config_record)
    message(FATAL_ERROR "the CMake package records the compiler [${cmake_record}], "
                        "the pkg-config file [${pkg_config_record}]")
endif()
message(STATUS "installed; built by find_package and by pkg-config; both ran in an empty environment")
