# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: cmake -DWORK_DIR=... (see install_steps.cmake) -DPROJECT_DIR=<this project's sources>
#              -DC_COMPILER=... -DCXX_COMPILER=... -DBUILD_TYPE=<build type>
#              -DVERSION=<project version> -DSOVERSION=<SONAME version> -DLINTIAN=<lintian or empty>
#              -DPKG_CONFIG_NAME=<the package's pkg-config name> -DREADME=<README.md>
#              -P check_distribution.cmake
# Built as a distribution builds it: two fresh build folders of the same
# sources, configured for /usr with BUILD_TESTING=OFF (GoogleTest may not
# be looked for), static libraries and a module folder of the distribution's
# choosing, installed with DESTDIR, give the same bytes.  cpack -G DEB makes
# the packages, which lintian finds free of errors; unpacked into an empty
# folder, they serve a program built through their CMake package and
# through their pkg-config file.  The version is the project's throughout.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/install_steps.cmake)
set(module_dir lib/fortran/zevrix-test-mod)

file(REMOVE_RECURSE ${WORK_DIR})
foreach(build IN ITEMS a build-in-a-folder-with-a-longer-name)
    set(build_dir ${WORK_DIR}/${build})
    run(${CMAKE_COMMAND} -S ${PROJECT_DIR} -B ${build_dir} -G ${GENERATOR}
        -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
        -DCMAKE_Fortran_COMPILER=${Fortran_COMPILER} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
        -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
        -DZEVRIX_BUILD_EXAMPLES=OFF -DZEVRIX_BUILD_STATIC=ON
        -DZEVRIX_INSTALL_MODULEDIR=${module_dir})
    run(${CMAKE_COMMAND} --build ${build_dir})
    run(env DESTDIR=${WORK_DIR}/stage-${build} ${CMAKE_COMMAND} --install ${build_dir})
endforeach()

# Every installed file is the same in both.
file(GLOB_RECURSE installed LIST_DIRECTORIES FALSE RELATIVE ${WORK_DIR}/stage-a ${WORK_DIR}/stage-a/*)
file(GLOB_RECURSE installed_too LIST_DIRECTORIES FALSE
     RELATIVE ${WORK_DIR}/stage-build-in-a-folder-with-a-longer-name
     ${WORK_DIR}/stage-build-in-a-folder-with-a-longer-name/*)
list(FILTER installed EXCLUDE REGEX "${installed_lists_pattern}")
list(FILTER installed_too EXCLUDE REGEX "${installed_lists_pattern}")
if(NOT installed STREQUAL installed_too)
    message(FATAL_ERROR "the two build folders installed [${installed}] and [${installed_too}]")
endif()
list(LENGTH installed count)
foreach(file IN LISTS installed)
    file(SHA256 ${WORK_DIR}/stage-a/${file} first)
    file(SHA256 ${WORK_DIR}/stage-build-in-a-folder-with-a-longer-name/${file} second)
    if(NOT first STREQUAL second)
        message(FATAL_ERROR "${file} differs between the two build folders")
    endif()
endforeach()
file(GLOB modules ${WORK_DIR}/stage-a/usr/${module_dir}/*.mod)
if(NOT modules)
    message(FATAL_ERROR "no module file in the chosen folder /usr/${module_dir}")
endif()

find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DPKG_SHLIBDEPS)
    message(STATUS "dpkg-shlibdeps was not found (Debian: dpkg-dev): no packages were made")
    return()
endif()
set(packages ${WORK_DIR}/packages)
run(${CMAKE_COMMAND} -E chdir ${WORK_DIR}/a cpack -G DEB -B ${packages})
file(GLOB debs ${packages}/*.deb)
list(LENGTH debs deb_count)
if(NOT deb_count EQUAL 3)
    message(FATAL_ERROR "cpack made [${debs}], not the run-time, development and stand-in packages")
endif()
if(LINTIAN)
    execute_process(COMMAND ${LINTIAN} --no-cfg ${debs} OUTPUT_VARIABLE lintian_output
                    ERROR_VARIABLE lintian_output)
    if(lintian_output MATCHES "(^|\n)E: ")
        message(FATAL_ERROR "lintian reports errors:\n${lintian_output}")
    endif()
    message(STATUS "lintian:\n${lintian_output}")
else()
    message(STATUS "lintian was not found (Debian: lintian): the packages were not checked")
endif()

set(root ${WORK_DIR}/unpacked)
file(MAKE_DIRECTORY ${root})
foreach(deb IN LISTS debs)
    run(dpkg-deb -x ${deb} ${root})
endforeach()
file(GLOB_RECURSE pc_files ${root}/*/${PKG_CONFIG_NAME}.pc)
get_filename_component(pc_directory "${pc_files}" DIRECTORY)
get_filename_component(library_directory ${pc_directory} DIRECTORY)

# One version: the SONAMEs, the pkg-config file, the CMake package and the
# README, which names the SONAMEs and the release.
string(REPLACE "zevrix-f95" "" compiler_suffix "${PKG_CONFIG_NAME}")
foreach(library IN ITEMS libzevrixf95cd libzevrixf95d${compiler_suffix} zevrix/libzevrixd)
    run(readelf -d ${library_directory}/${library}.so.${VERSION})
    get_filename_component(name ${library} NAME)
    if(NOT last_output MATCHES "Library soname: \\[${name}\\.so\\.${SOVERSION}\\]")
        message(FATAL_ERROR "${library} has not the SONAME ${name}.so.${SOVERSION}:\n${last_output}")
    endif()
endforeach()
file(READ ${README} readme)
string(REPLACE "." "\\." soname_pattern "libzevrixf95d.so.${SOVERSION}`")
string(REPLACE "." "\\." release_pattern "release ${VERSION} ")
if(NOT readme MATCHES "${soname_pattern}" OR NOT readme MATCHES "${release_pattern}")
    message(FATAL_ERROR "${README} does not name release ${VERSION} and libzevrixf95d.so.${SOVERSION}")
endif()
run(env -i PKG_CONFIG_LIBDIR=${pc_directory} ${PKG_CONFIG} --modversion ${PKG_CONFIG_NAME})
if(NOT last_output STREQUAL "${VERSION}\n")
    message(FATAL_ERROR "the pkg-config file gives the version ${last_output}")
endif()

# The stand-in exports the core's entry points and its test interface only.
run(nm -D --defined-only -C ${library_directory}/zevrix/libzevrixd.so.${VERSION})
string(REGEX MATCHALL "[^\n]+" symbols "${last_output}")
foreach(symbol IN LISTS symbols)
    if(NOT symbol MATCHES "^[0-9a-f]+ [A-Za-z] ((c_zv|zv|Zv)[A-Za-z0-9_]*|zvcore::[a-z].*)$")
        message(FATAL_ERROR "the stand-in exports ${symbol}")
    endif()
endforeach()

# The package answers a request for this minor version, with every
# component of a shared build, and refuses the next minor version and an
# unknown component, saying why.
string(REGEX MATCH "^[0-9]+\\.[0-9]+" minor "${VERSION}")
build_cmake_consumer(${root}/usr ${WORK_DIR}/cmake_consumer -DZEVRIX_VERSION=${minor}
                     -DZEVRIX_COMPONENTS=f95,f95_stubs,f95_static,f95_stubs_static)
if(NOT last_output MATCHES "zevrix-f95 ${VERSION}: ")
    message(FATAL_ERROR "the CMake package does not give the version ${VERSION}:\n${last_output}")
endif()
string(REGEX REPLACE "^([0-9]+)\\.([0-9]+)$" "\\1" major "${minor}")
string(REGEX REPLACE "^([0-9]+)\\.([0-9]+)$" "\\2" minor_number "${minor}")
math(EXPR next_minor "${minor_number} + 1")
foreach(request IN ITEMS -DZEVRIX_VERSION=${major}.${next_minor} -DZEVRIX_COMPONENTS=f95,f77)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/refused -G ${GENERATOR}
                            -DCMAKE_PREFIX_PATH=${root}/usr -DCMAKE_Fortran_COMPILER=${Fortran_COMPILER}
                            ${request}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    file(REMOVE_RECURSE ${WORK_DIR}/refused)
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    if(status EQUAL 0 OR NOT output MATCHES "(version: ${VERSION}|has no component f77 \\(its components: f95, f95_stubs)")
        message(FATAL_ERROR "${request} was not refused with its reason:\n${output}")
    endif()
endforeach()

set(pkg_config_sysroot ${root})
build_pkg_config_consumer(${pc_directory} ${PKG_CONFIG_NAME} ${WORK_DIR}/pkg_config_consumer)
if(flags MATCHES "/\\.\\./")
    message(FATAL_ERROR "the packaged pkg-config file's paths are not plain: ${flags}")
endif()
# The CMake package gives the program a run path to the libraries; the
# pkg-config file of a system prefix gives none, as the loader looks there.
run_in_empty_environment(${WORK_DIR}/cmake_consumer/consumer)
run_in_empty_environment(${WORK_DIR}/pkg_config_consumer LD_LIBRARY_PATH=${library_directory})
message(STATUS "two build folders installed the same ${count} files; the Debian packages, "
               "unpacked, served programs built through CMake and pkg-config")
