# Installing the binding: the two libraries, their module files beside the
# headers, and a CMake package, so that a program's build says
# find_package(zevrix-f95) and links zevrix::f95.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZEVRIX_INSTALL_MODULEDIR ${CMAKE_INSTALL_INCLUDEDIR}/zevrix/f95)
set(ZEVRIX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/zevrix-f95)

set_target_properties(zevrixf95cd PROPERTIES EXPORT_NAME f95_stubs)
set_target_properties(zevrixf95d PROPERTIES EXPORT_NAME f95)
target_include_directories(zevrixf95d PUBLIC $<INSTALL_INTERFACE:${ZEVRIX_INSTALL_MODULEDIR}>)

install(TARGETS zevrixf95cd zevrixf95d EXPORT zevrix-f95-targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${ZEVRIX_MODULE_DIRECTORY}/ DESTINATION ${ZEVRIX_INSTALL_MODULEDIR}
    FILES_MATCHING PATTERN "*.mod")
install(EXPORT zevrix-f95-targets NAMESPACE zevrix:: DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/zevrix-f95-config.cmake.in
    ${PROJECT_BINARY_DIR}/zevrix-f95-config.cmake
    INSTALL_DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zevrix-f95-config-version.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zevrix-f95-config.cmake
              ${PROJECT_BINARY_DIR}/zevrix-f95-config-version.cmake
    DESTINATION ${ZEVRIX_INSTALL_CMAKEDIR})
