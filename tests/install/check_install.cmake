# Usage: cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch> -DCORE=<libzevrixd>
#              -DSOURCE_DIR=<consumer project> -P check_install.cmake
# Installs the build into a fresh prefix, builds a program's own project
# against it with find_package, and runs the program.
cmake_minimum_required(VERSION 3.25)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command}\nfailed (${status}):\n${output}")
    endif()
    set(last_output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/consumer -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix} -DZEVRIX_CORE_LIBRARY=${CORE})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
set(ENV{ZEVRIX_TRACE} -)
# The installed stub library finds the core where the system looks for
# libraries; this one lies in the build tree.
get_filename_component(core_directory ${CORE} DIRECTORY)
set(ENV{LD_LIBRARY_PATH} "${core_directory}")
run(${WORK_DIR}/consumer/consumer)
if(NOT last_output MATCHES "c_zvline\\(3, \\[1, 3, 5\\], \\[2, 4, 6\\]\\)")
    message(FATAL_ERROR "the installed binding did not reach the core as expected:\n${last_output}")
endif()
if(NOT last_output MATCHES "c_zvlab\\(\"x\", \"y\", \"installed\"\\)")
    message(FATAL_ERROR "the text did not reach the core as expected:\n${last_output}")
endif()
message(STATUS "installed, found by find_package, built and ran")
