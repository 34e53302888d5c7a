# Steps shared by the install checks (included with -P scripts).

# Runs a command and stops the check when it fails; its standard output and
# error, together, are left in last_output.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command}\nfailed (${status}):\n${output}")
    endif()
    set(last_output "${output}" PARENT_SCOPE)
endfunction()

# Installs the build tree BUILD_DIR into a fresh prefix_directory.
function(install_into prefix_directory)
    file(REMOVE_RECURSE ${prefix_directory})
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix_directory})
endfunction()
