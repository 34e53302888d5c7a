# Installing the binding: the two libraries, their module files beside the
# headers, a CMake package and a pkg-config file, so that a program's build
# says find_package(zevrix-f95) and links zevrix::f95, or asks
# pkg-config --cflags --libs zevrix-f95.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# GNU Fortran's module files in include/zevrix/f95, another compiler's in a
# directory of its own below it, as in the build tree.
set(ZEVRIX_INSTALL_MODULEDIR ${CMAKE_INSTALL_INCLUDEDIR}/zevrix/f95${ZEVRIX_MODULE_SUBDIRECTORY})
set(ZEVRIX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/zevrix-f95)
set(ZEVRIX_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

set_target_properties(zevrixf95cd PROPERTIES EXPORT_NAME f95_stubs)
set_target_properties(zevrixf95d PROPERTIES EXPORT_NAME f95)
target_include_directories(zevrixf95d PUBLIC $<INSTALL_INTERFACE:${ZEVRIX_INSTALL_MODULEDIR}>)

# Both libraries carry the project's version; their SONAME holds its major.
set_target_properties(zevrixf95cd zevrixf95d PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})

# Installed programs start without LD_LIBRARY_PATH: the module library finds
# the stub library beside it, and the stub library finds the core it was
# built against where that core lies.
if(ZEVRIX_STAND_IN_CORE)
    get_target_property(ZEVRIX_CORE_DIRECTORY zevrixd LIBRARY_OUTPUT_DIRECTORY)
else()
    get_filename_component(ZEVRIX_CORE_DIRECTORY "${ZEVRIX_CORE_LIBRARY}" ABSOLUTE)
    get_filename_component(ZEVRIX_CORE_DIRECTORY "${ZEVRIX_CORE_DIRECTORY}" DIRECTORY)
endif()
set_target_properties(zevrixf95cd PROPERTIES INSTALL_RPATH "${ZEVRIX_CORE_DIRECTORY}")
set_target_properties(zevrixf95d PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS zevrixf95cd zevrixf95d EXPORT zevrix-f95-targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${ZEVRIX_MODULE_DIRECTORY}/ DESTINATION ${ZEVRIX_INSTALL_MODULEDIR}
    FILES_MATCHING PATTERN "*.mod")
install(EXPORT zevrix-f95-targets NAMESPACE zevrix:: DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR})

# Both package files name the compiler that wrote the module files
# (CMAKE_Fortran_COMPILER_ID and _VERSION): only a compiler that reads its
# module format can use them.
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/zevrix-f95-config.cmake.in
    ${PROJECT_BINARY_DIR}/zevrix-f95-config.cmake
    INSTALL_DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR}
    PATH_VARS ZEVRIX_INSTALL_MODULEDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zevrix-f95-config-version.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zevrix-f95-config.cmake
              ${PROJECT_BINARY_DIR}/zevrix-f95-config-version.cmake
    DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR})

# The pkg-config file names the prefix of the installation, which is known
# only when installing (cmake --install --prefix): the file is configured
# now with a placeholder for it, and again when installing, straight into
# its destination, so that two installations never share a file.
set(ZEVRIX_PKGCONFIG_PREFIX "@CMAKE_INSTALL_PREFIX@")
configure_file(${CMAKE_CURRENT_LIST_DIR}/zevrix-f95.pc.in ${PROJECT_BINARY_DIR}/zevrix-f95.pc.in
    @ONLY)
install(CODE "
    set(zevrix_pc \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZEVRIX_INSTALL_PKGCONFIGDIR}/zevrix-f95.pc\")
    message(STATUS \"Installing: \${zevrix_pc}\")
    configure_file(\"${PROJECT_BINARY_DIR}/zevrix-f95.pc.in\" \"\${zevrix_pc}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${zevrix_pc}\")")
