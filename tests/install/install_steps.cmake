# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Steps shared by the install checks (included with -P scripts).  Every
# check is given BUILD_DIR (the build tree), WORK_DIR (its scratch
# directory), SOURCE_DIR (the consumer project), GENERATOR (the build's
# own), Fortran_COMPILER, PKG_CONFIG and LIBDIR (the library directory
# below the prefix); a cross build gives EMULATOR, which runs its programs.

# The lists of installed files that each installation leaves in the prefix
# for uninstalling (cmake/install.cmake); they name where each file went.
set(installed_lists_pattern "/zevrix-f95/installed-[^/]+\\.txt$")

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

# The checks run side by side, each in its own WORK_DIR.  cmake --install
# would write every installation's manifest (install_manifest*.txt) into
# the build tree, where the checks would overwrite each other's and the
# uninstall target would read theirs: each check installs through its own
# copy of the build's install script instead, which keeps the manifests in
# install_tree (its stand-in for the build tree when uninstalling).
set(install_tree ${WORK_DIR}/install_tree)
get_filename_component(uninstall_script ${CMAKE_CURRENT_LIST_DIR}/../../cmake/uninstall.cmake
                       ABSOLUTE)

# Installs the build tree BUILD_DIR into prefix (cleared first unless a
# DESTDIR stages it), with the given DESTDIR and COMPONENT if any.
function(install_into prefix)
    cmake_parse_arguments(PARSE_ARGV 1 install "" "DESTDIR;COMPONENT" "")
    set(script ${install_tree}/cmake_install.cmake)
    if(NOT EXISTS ${script})
        file(READ ${BUILD_DIR}/cmake_install.cmake text)
        set(manifest_of_build "file(WRITE \"${BUILD_DIR}/\${CMAKE_INSTALL_MANIFEST}\"")
        string(FIND "${text}" "${manifest_of_build}" position)
        if(position EQUAL -1)
            message(FATAL_ERROR "${BUILD_DIR}/cmake_install.cmake writes no manifest into the "
                                "build tree as expected ([${manifest_of_build}])")
        endif()
        string(REPLACE "${manifest_of_build}"
               "file(WRITE \"${install_tree}/\${CMAKE_INSTALL_MANIFEST}\"" text "${text}")
        file(WRITE ${script} "${text}")
    endif()
    if(NOT install_DESTDIR)
        file(REMOVE_RECURSE ${prefix})
    endif()
    run(env DESTDIR=${install_DESTDIR} ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${prefix}
        -DCOMPONENT=${install_COMPONENT} -P ${script})
endfunction()

# Removes what this check's installations installed, as the build's
# uninstall target would.
function(uninstall_installed)
    run(${CMAKE_COMMAND} -DBUILD_DIR=${install_tree} -P ${uninstall_script})
endfunction()

# Configures and builds the consumer project in a fresh build_directory
# against the installation in prefix_directory; further arguments go to its
# configure step.  last_output holds what the configure step printed.
function(build_cmake_consumer prefix_directory build_directory)
    file(REMOVE_RECURSE ${build_directory})
    run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build_directory} -G ${GENERATOR}
        -DCMAKE_PREFIX_PATH=${prefix_directory} -DCMAKE_Fortran_COMPILER=${Fortran_COMPILER}
        ${ARGN})
    set(configure_output "${last_output}")
    run(${CMAKE_COMMAND} --build ${build_directory})
    set(last_output "${configure_output}" PARENT_SCOPE)
endfunction()

# The flags pkg-config gives for the package (--cflags --libs and further
# arguments) from the pkg-config directory pc_directory, in flags.  An
# installation staged for /usr names /usr: pkg_config_sysroot, when set,
# is the folder it lies in (PKG_CONFIG_SYSROOT_DIR).
function(pkg_config_flags pc_directory package)
    if(NOT PKG_CONFIG)
        message(FATAL_ERROR "pkg-config was not found when the build was configured: install it")
    endif()
    run(env -i PKG_CONFIG_PATH=${pc_directory} PKG_CONFIG_SYSROOT_DIR=${pkg_config_sysroot}
        ${PKG_CONFIG} --cflags --libs ${ARGN} ${package})
    separate_arguments(flags_list UNIX_COMMAND "${last_output}")
    set(flags "${flags_list}" PARENT_SCOPE)
endfunction()

# Compiles the consumer program by the compiler alone with the flags that
# pkg-config gives for package from pc_directory, into program.
function(build_pkg_config_consumer pc_directory package program)
    pkg_config_flags(${pc_directory} ${package})
    run(${Fortran_COMPILER} ${SOURCE_DIR}/consumer.f90 ${flags} -o ${program})
    set(flags "${flags}" PARENT_SCOPE)
endfunction()

# Runs the program with nothing in its environment but the trace to
# standard error (and further NAME=VALUE arguments), and checks that its
# calls reached the core.  A cross build runs it through its EMULATOR.
function(run_in_empty_environment program)
    run(env -i ZEVRIX_TRACE=- ${ARGN} ${EMULATOR} ${program})
    if(NOT last_output MATCHES "c_zvline\\(n=3, x=\\[1, 3, 5\\], y=\\[2, 4, 6\\]\\)")
        message(FATAL_ERROR "${program}: the installed binding did not reach the core as expected:\n"
                            "${last_output}")
    endif()
    if(NOT last_output MATCHES "c_zvlab\\(xlabel=\"x\", ylabel=\"y\", title=\"installed\"\\)")
        message(FATAL_ERROR "${program}: the text did not reach the core as expected:\n"
                            "${last_output}")
    endif()
endfunction()
