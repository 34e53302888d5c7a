# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Installing the binding: the libraries, their module files beside the
# headers, a CMake package and a pkg-config file, so that a program's build
# says find_package(zevrix-f95) and links zevrix::f95, or asks
# pkg-config --cflags --libs zevrix-f95.  An installation stands alone: it
# names no path of the build tree, and an installation whose libraries and
# module files lie below its prefix can be moved as a whole.
#
# GNU Fortran and LLVM Flang builds install side by side into one prefix.
# The stub library and the stand-in core are C++ and the same for both, so
# both builds install the same files there.  The module library, its module
# files, its pkg-config file and its part of the CMake package are the
# compiler's own.
#
# Components: Runtime (the binding's shared libraries), StandInCore (the
# stand-in core, which a real core replaces) and Development (module files,
# static libraries, the link names of the shared ones, pkg-config file,
# CMake package, the routine reference).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The module library, its pkg-config file and its module folder are named
# after the Fortran compiler's identity (cmake/fortran_compiler.cmake): GNU
# Fortran's module files go to include/zevrix/f95, Flang's to a directory of
# their own below it, as in the build tree.
set_target_properties(zevrixf95d PROPERTIES OUTPUT_NAME zevrixf95d${ZEVRIX_FORTRAN_SUFFIX})
# A distribution has a folder of its own for each compiler's module files.
# (A string: CMake would make a relative path absolute, below the folder
# cmake runs in.)
set(ZEVRIX_INSTALL_MODULEDIR ${CMAKE_INSTALL_INCLUDEDIR}/zevrix/f95${ZEVRIX_MODULE_SUBDIRECTORY}
    CACHE STRING "Where the module files are installed (below the prefix, or absolute)")
set(ZEVRIX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/zevrix-f95)
# A core built here (the stand-in) goes to a directory of its own below the
# library directory, where no program that looks for a real core finds it.
set(ZEVRIX_INSTALL_COREDIR ${CMAKE_INSTALL_LIBDIR}/zevrix)

# The directories the linker and the loader search by themselves: no run
# path names them.
set(ZEVRIX_SYSTEM_LIBRARY_DIRS ${CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES}
    ${CMAKE_C_IMPLICIT_LINK_DIRECTORIES})

# What a static link adds to the binding's libraries: the run-time
# libraries of C++ and of GNU Fortran beyond those of C.  LLVM Flang links
# its run-time into every program it links, as for the shared library.
set(ZEVRIX_CXX_RUNTIME ${CMAKE_CXX_IMPLICIT_LINK_LIBRARIES})
list(REMOVE_ITEM ZEVRIX_CXX_RUNTIME ${CMAKE_C_IMPLICIT_LINK_LIBRARIES})
set(ZEVRIX_Fortran_RUNTIME "")
if(CMAKE_Fortran_COMPILER_ID STREQUAL "GNU")
    set(ZEVRIX_Fortran_RUNTIME ${CMAKE_Fortran_IMPLICIT_LINK_LIBRARIES})
    list(REMOVE_ITEM ZEVRIX_Fortran_RUNTIME ${CMAKE_C_IMPLICIT_LINK_LIBRARIES})
endif()

set(zevrix_stubs_static "")
set(zevrix_module_static "")
if(ZEVRIX_BUILD_STATIC)
    set(zevrix_stubs_static zevrixf95cd_static)
    set(zevrix_module_static zevrixf95d_static)
    set_target_properties(zevrixf95cd_static PROPERTIES
        OUTPUT_NAME zevrixf95cd EXPORT_NAME f95_stubs_static)
    set_target_properties(zevrixf95d_static PROPERTIES
        OUTPUT_NAME zevrixf95d${ZEVRIX_FORTRAN_SUFFIX} EXPORT_NAME f95_static)
    target_link_libraries(zevrixf95cd_static PRIVATE ${ZEVRIX_CXX_RUNTIME})
endif()
set_target_properties(zevrixf95cd PROPERTIES EXPORT_NAME f95_stubs)
set_target_properties(zevrixf95d PROPERTIES EXPORT_NAME f95)
foreach(library IN ITEMS zevrixf95d ${zevrix_module_static})
    target_include_directories(${library} PUBLIC $<INSTALL_INTERFACE:${ZEVRIX_INSTALL_MODULEDIR}>)
endforeach()

# The shared libraries carry the project's version.  Compatibility: a
# release keeps the ABI of the releases with the same major version, except
# while that is 0, when each minor release may change it.  The SONAME and the
# CMake package's version file follow the same rule: the SONAME holds the
# major version, or major.minor while the major is 0, and the package accepts
# a request for the same major (same minor while the major is 0).  The
# stand-in core is versioned with the binding it was built with.
if(PROJECT_VERSION_MAJOR EQUAL 0)
    set(ZEVRIX_SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
    set(zevrix_package_compatibility SameMinorVersion)
else()
    set(ZEVRIX_SOVERSION ${PROJECT_VERSION_MAJOR})
    set(zevrix_package_compatibility SameMajorVersion)
endif()
set(zevrix_versioned_libraries zevrixf95cd zevrixf95d)
if(ZEVRIX_STAND_IN_CORE)
    list(APPEND zevrix_versioned_libraries zevrixd)
endif()
set_target_properties(${zevrix_versioned_libraries} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${ZEVRIX_SOVERSION})

# Installed programs start without LD_LIBRARY_PATH, wherever the prefix
# lies: the module library finds the stub library beside it, and the stub
# library finds the installed stand-in below it, or a real core where that
# lies (by itself when it lies in a system directory).
if(ZEVRIX_CORE_LIBRARY)
    get_filename_component(zevrix_core_directory "${ZEVRIX_CORE_LIBRARY}" ABSOLUTE)
    get_filename_component(zevrix_core_directory "${zevrix_core_directory}" DIRECTORY)
    if(zevrix_core_directory IN_LIST ZEVRIX_SYSTEM_LIBRARY_DIRS)
        set(zevrix_core_directory "")
    endif()
    set_target_properties(zevrixf95cd PROPERTIES INSTALL_RPATH "${zevrix_core_directory}")
else()
    set_target_properties(zevrixf95cd PROPERTIES INSTALL_RPATH "$ORIGIN/zevrix")
    # zevrix::core in the package, which the static stub library links.
    set_target_properties(zevrixd PROPERTIES EXPORT_NAME core)
    install(TARGETS zevrixd EXPORT zevrix-f95-stubs
        LIBRARY DESTINATION ${ZEVRIX_INSTALL_COREDIR} COMPONENT StandInCore
            NAMELINK_COMPONENT Development)
endif()
set_target_properties(zevrixf95d PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS zevrixf95cd ${zevrix_stubs_static} EXPORT zevrix-f95-stubs
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
install(TARGETS zevrixf95d ${zevrix_module_static}
    EXPORT ${ZEVRIX_FORTRAN_EXPORT}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
install(DIRECTORY ${ZEVRIX_MODULE_DIRECTORY}/ DESTINATION ${ZEVRIX_INSTALL_MODULEDIR}
    COMPONENT Development FILES_MATCHING PATTERN "*.mod")
# The reference links to the stand-in's description of what it draws, which
# is installed beside it.
file(READ ${PROJECT_SOURCE_DIR}/docs/routines.md zevrix_reference)
string(REPLACE "](../core/DRAWING.md)" "](DRAWING.md)" zevrix_reference "${zevrix_reference}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/doc/routines.md CONTENT "${zevrix_reference}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/routines.md)
install(FILES ${PROJECT_BINARY_DIR}/doc/routines.md ${PROJECT_SOURCE_DIR}/core/DRAWING.md
              ${PROJECT_SOURCE_DIR}/NEWS.md ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Development)

# The CMake package: the stub targets, shared by every compiler's build;
# per compiler, a record of it and its module directory, and the module
# library's targets.  The configuration file picks the consumer's compiler.
install(EXPORT zevrix-f95-stubs NAMESPACE zevrix:: DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR}
    FILE zevrix-f95-stubs-targets.cmake COMPONENT Development)
install(EXPORT ${ZEVRIX_FORTRAN_EXPORT} NAMESPACE zevrix::
    DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR}
    FILE ${ZEVRIX_FORTRAN_EXPORT}-targets.cmake COMPONENT Development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/zevrix-f95-config.cmake.in
    ${PROJECT_BINARY_DIR}/zevrix-f95-config.cmake
    INSTALL_DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR} NO_CHECK_REQUIRED_COMPONENTS_MACRO)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/zevrix-f95-compiler.cmake.in
    ${PROJECT_BINARY_DIR}/${ZEVRIX_FORTRAN_EXPORT}-compiler.cmake
    INSTALL_DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR}
    PATH_VARS ZEVRIX_INSTALL_MODULEDIR NO_SET_AND_CHECK_MACRO NO_CHECK_REQUIRED_COMPONENTS_MACRO)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zevrix-f95-config-version.cmake
    COMPATIBILITY ${zevrix_package_compatibility})
install(FILES ${PROJECT_BINARY_DIR}/zevrix-f95-config.cmake
              ${PROJECT_BINARY_DIR}/zevrix-f95-config-version.cmake
              ${PROJECT_BINARY_DIR}/${ZEVRIX_FORTRAN_EXPORT}-compiler.cmake
    DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR} COMPONENT Development)

# The pkg-config file.  What a static link needs beyond the binding's own
# libraries: the core, then the run-time libraries.
if(ZEVRIX_CORE_LIBRARY)
    set(ZEVRIX_PKGCONFIG_CORE "${ZEVRIX_CORE_LIBRARY}")
    if(zevrix_core_directory)
        string(PREPEND ZEVRIX_PKGCONFIG_CORE "-Wl,-rpath,${zevrix_core_directory} ")
    endif()
else()
    set(ZEVRIX_PKGCONFIG_CORE "-L\${libdir}/zevrix -Wl,-rpath,\${libdir}/zevrix -lzevrixd")
endif()
list(TRANSFORM ZEVRIX_Fortran_RUNTIME PREPEND -l OUTPUT_VARIABLE zevrix_runtime_flags)
list(TRANSFORM ZEVRIX_CXX_RUNTIME PREPEND -l OUTPUT_VARIABLE zevrix_cxx_runtime_flags)
list(APPEND zevrix_runtime_flags ${zevrix_cxx_runtime_flags})
list(REMOVE_DUPLICATES zevrix_runtime_flags)
list(JOIN zevrix_runtime_flags " " ZEVRIX_PKGCONFIG_RUNTIME)
# The file lies in <libdir>/pkgconfig.  Its paths are relative to its own
# directory (${pcfiledir}) where they lie below the prefix, as GNUInstallDirs
# gives them, but for a system prefix; an absolute CMAKE_INSTALL_LIBDIR or
# ZEVRIX_INSTALL_MODULEDIR stands as given.  The prefix (cmake --install
# --prefix) and with it whether the library directory is a system one are
# known only when installing: the file is written then, from the template
# configured now.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(ZEVRIX_PKGCONFIG_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
else()
    set(ZEVRIX_PKGCONFIG_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${ZEVRIX_INSTALL_MODULEDIR}")
    set(ZEVRIX_PKGCONFIG_MODULEDIR "${ZEVRIX_INSTALL_MODULEDIR}")
else()
    set(ZEVRIX_PKGCONFIG_MODULEDIR "\${prefix}/${ZEVRIX_INSTALL_MODULEDIR}")
endif()
set(pc_prefix @pc_prefix@)
set(pc_rpath @pc_rpath@)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zevrix-f95.pc.in
    ${PROJECT_BINARY_DIR}/${ZEVRIX_PKGCONFIG_NAME}.pc.in @ONLY)
string(CONCAT zevrix_install_pkgconfig_file
    "set(zevrix_pc_template \"${PROJECT_BINARY_DIR}/${ZEVRIX_PKGCONFIG_NAME}.pc.in\")\n"
    "set(zevrix_pc_name ${ZEVRIX_PKGCONFIG_NAME}.pc)\n"
    "set(zevrix_libdir \"${CMAKE_INSTALL_LIBDIR}\")\n"
    "set(zevrix_system_library_dirs \"${ZEVRIX_SYSTEM_LIBRARY_DIRS}\")\n"
    [[
    if(IS_ABSOLUTE "${zevrix_libdir}")
        set(zevrix_full_libdir "${zevrix_libdir}")
    else()
        set(zevrix_full_libdir "${CMAKE_INSTALL_PREFIX}/${zevrix_libdir}")
    endif()
    # (Install scripts run under CMake's oldest policies: no IN_LIST.)
    list(FIND zevrix_system_library_dirs "${zevrix_full_libdir}" zevrix_system_index)
    # In a system prefix (a distribution's package, which never moves) the
    # paths are absolute, so that pkg-config recognises and leaves out the
    # system directories; elsewhere they are relative to the file's own
    # directory, <libdir>/pkgconfig: up one directory per part.
    if(zevrix_system_index EQUAL -1 AND NOT IS_ABSOLUTE "${zevrix_libdir}")
        string(REGEX REPLACE "[^/]+" ".." pc_prefix "${zevrix_libdir}/pkgconfig")
        set(pc_prefix "\${pcfiledir}/${pc_prefix}")
    else()
        set(pc_prefix "${CMAKE_INSTALL_PREFIX}")
    endif()
    if(zevrix_system_index EQUAL -1)
        set(pc_rpath "-Wl,-rpath,\${libdir} ")
    else()
        set(pc_rpath "")
    endif()
    set(zevrix_pc "$ENV{DESTDIR}${zevrix_full_libdir}/pkgconfig/${zevrix_pc_name}")
    message(STATUS "Installing: ${zevrix_pc}")
    configure_file("${zevrix_pc_template}" "${zevrix_pc}" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${zevrix_pc}")
]])
install(CODE "${zevrix_install_pkgconfig_file}" COMPONENT Development)

# Each installation leaves in the prefix the list of the files it
# installed, named after the compiler's identity and the component: uninstalling one
# build removes a file that another build installed too (a GNU and a Flang
# build share the stub library, the stand-in and the package configuration)
# only when the last of them goes.
set(ZEVRIX_INSTALLED_LISTS_DIR ${CMAKE_INSTALL_DATADIR}/zevrix-f95)
string(CONCAT zevrix_write_installed_list
    "set(zevrix_build \"${ZEVRIX_FORTRAN_IDENTITY}\")\n"
    "set(zevrix_lists_dir \"${ZEVRIX_INSTALLED_LISTS_DIR}\")\n"
    [[
    if(CMAKE_INSTALL_COMPONENT)
        string(APPEND zevrix_build "-${CMAKE_INSTALL_COMPONENT}")
    endif()
    if(NOT IS_ABSOLUTE "${zevrix_lists_dir}")
        set(zevrix_lists_dir "${CMAKE_INSTALL_PREFIX}/${zevrix_lists_dir}")
    endif()
    set(zevrix_list "$ENV{DESTDIR}${zevrix_lists_dir}/installed-${zevrix_build}.txt")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${zevrix_list}")
    list(JOIN CMAKE_INSTALL_MANIFEST_FILES "\n" zevrix_installed)
    message(STATUS "Installing: ${zevrix_list}")
    file(WRITE "${zevrix_list}" "${zevrix_installed}\n")
]])
install(CODE "${zevrix_write_installed_list}" ALL_COMPONENTS)

# cmake --build <build> --target uninstall removes what the installations
# from this build tree installed.
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
            -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
    COMMENT "Removing what the installations from this build tree installed")
