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
# Components: Runtime (the shared libraries, with the stand-in core) and
# Development (module files, static libraries, the link names of the shared
# ones, pkg-config file, CMake package, the routine reference).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# A Flang build's module library and pkg-config file have names of their
# own; GNU Fortran's module files go to include/zevrix/f95, Flang's to a
# directory of their own below it, as in the build tree.
if(CMAKE_Fortran_COMPILER_ID STREQUAL "LLVMFlang")
    set(zevrix_fortran_suffix -flang)
else()
    set(zevrix_fortran_suffix "")
endif()
set_target_properties(zevrixf95d PROPERTIES OUTPUT_NAME zevrixf95d${zevrix_fortran_suffix})
set(ZEVRIX_PKGCONFIG_NAME zevrix-f95${zevrix_fortran_suffix})
set(ZEVRIX_INSTALL_MODULEDIR ${CMAKE_INSTALL_INCLUDEDIR}/zevrix/f95${ZEVRIX_MODULE_SUBDIRECTORY})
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
        OUTPUT_NAME zevrixf95d${zevrix_fortran_suffix} EXPORT_NAME f95_static)
    target_link_libraries(zevrixf95cd_static PRIVATE ${ZEVRIX_CXX_RUNTIME})
endif()
set_target_properties(zevrixf95cd PROPERTIES EXPORT_NAME f95_stubs)
set_target_properties(zevrixf95d PROPERTIES EXPORT_NAME f95)
foreach(library IN ITEMS zevrixf95d ${zevrix_module_static})
    target_include_directories(${library} PUBLIC $<INSTALL_INTERFACE:${ZEVRIX_INSTALL_MODULEDIR}>)
endforeach()

# The shared libraries carry the project's version; their SONAME holds its
# major.
set_target_properties(zevrixf95cd zevrixf95d PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})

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
        LIBRARY DESTINATION ${ZEVRIX_INSTALL_COREDIR} COMPONENT Runtime)
endif()
set_target_properties(zevrixf95d PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS zevrixf95cd ${zevrix_stubs_static} EXPORT zevrix-f95-stubs
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
install(TARGETS zevrixf95d ${zevrix_module_static}
    EXPORT zevrix-f95-${CMAKE_Fortran_COMPILER_ID}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
install(DIRECTORY ${ZEVRIX_MODULE_DIRECTORY}/ DESTINATION ${ZEVRIX_INSTALL_MODULEDIR}
    COMPONENT Development FILES_MATCHING PATTERN "*.mod")
install(FILES ${PROJECT_SOURCE_DIR}/docs/routines.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
    COMPONENT Development)

# The CMake package: the stub targets, shared by every compiler's build;
# per compiler, a record of it and its module directory, and the module
# library's targets.  The configuration file picks the consumer's compiler.
install(EXPORT zevrix-f95-stubs NAMESPACE zevrix:: DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR}
    FILE zevrix-f95-stubs-targets.cmake COMPONENT Development)
install(EXPORT zevrix-f95-${CMAKE_Fortran_COMPILER_ID} NAMESPACE zevrix::
    DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR}
    FILE zevrix-f95-${CMAKE_Fortran_COMPILER_ID}-targets.cmake COMPONENT Development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/zevrix-f95-config.cmake.in
    ${PROJECT_BINARY_DIR}/zevrix-f95-config.cmake
    INSTALL_DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/zevrix-f95-compiler.cmake.in
    ${PROJECT_BINARY_DIR}/zevrix-f95-${CMAKE_Fortran_COMPILER_ID}-compiler.cmake
    INSTALL_DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR}
    PATH_VARS ZEVRIX_INSTALL_MODULEDIR NO_SET_AND_CHECK_MACRO NO_CHECK_REQUIRED_COMPONENTS_MACRO)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zevrix-f95-config-version.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zevrix-f95-config.cmake
              ${PROJECT_BINARY_DIR}/zevrix-f95-config-version.cmake
              ${PROJECT_BINARY_DIR}/zevrix-f95-${CMAKE_Fortran_COMPILER_ID}-compiler.cmake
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
# gives them; an absolute CMAKE_INSTALL_LIBDIR or CMAKE_INSTALL_INCLUDEDIR
# stands as given.  The prefix (cmake --install --prefix) and with it
# whether the library directory needs a run path are known only when
# installing: the file is written then, from the template configured now.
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
        set(pc_prefix "${CMAKE_INSTALL_PREFIX}")
        set(zevrix_full_libdir "${zevrix_libdir}")
    else()
        # ${pcfiledir} is <libdir>/pkgconfig: up one directory per part.
        string(REGEX REPLACE "[^/]+" ".." pc_prefix "${zevrix_libdir}/pkgconfig")
        set(pc_prefix "\${pcfiledir}/${pc_prefix}")
        set(zevrix_full_libdir "${CMAKE_INSTALL_PREFIX}/${zevrix_libdir}")
    endif()
    # (Install scripts run under CMake's oldest policies: no IN_LIST.)
    list(FIND zevrix_system_library_dirs "${zevrix_full_libdir}" zevrix_system_index)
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

# cmake --build <build> --target uninstall removes what the last
# installation from this build tree installed (install_manifest.txt).
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
            -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
    COMMENT "Removing what install_manifest.txt lists")
