# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Debian packages of one build: cpack -G DEB in the build tree makes one per
# component, as a distribution splits the installation.
#   libzevrix-f95-<soversion>   Runtime: the two shared libraries
#   zevrix-f95-dev              Development: module files of this build's
#                               compiler, link names, static libraries,
#                               pkg-config file, CMake package, reference
#   zevrix-stand-in-core        StandInCore: the stand-in, which a real core
#                               replaces (a build against one has no such
#                               package and depends on nothing for it)
# Configure with -DCMAKE_INSTALL_PREFIX=/usr, so that the library folder is
# the multiarch one.  A Flang build's packages carry -flang in their names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zevrix-f95)
set(CPACK_PACKAGE_VENDOR "The Zevrix Fortran binding developers")
set(ZEVRIX_PACKAGE_MAINTAINER "The Zevrix Fortran binding developers <zevrix-f95@example.org>"
    CACHE STRING "The maintainer the Debian packages name (cpack -G DEB)")
set(CPACK_PACKAGE_CONTACT "${ZEVRIX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# The installation runs with the final prefix and a staging DESTDIR, as a
# distribution's build does: the pkg-config file sees a system prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 1)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Runtime Development)
if(ZEVRIX_STAND_IN_CORE)
    list(APPEND CPACK_COMPONENTS_ALL StandInCore)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY "=")

set(zevrix_package_suffix "${ZEVRIX_FORTRAN_SUFFIX}")
set(zevrix_runtime_package libzevrix-f95${zevrix_package_suffix}-${ZEVRIX_SOVERSION})
set(zevrix_core_package zevrix-stand-in-core-${ZEVRIX_SOVERSION})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${zevrix_runtime_package})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# The loader's cache is brought up to date by dpkg's trigger.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package-control/triggers CONTENT "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/package-control/triggers)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "${PROJECT_DESCRIPTION}: shared libraries
 libzevrixf95d${ZEVRIX_FORTRAN_SUFFIX}, the Fortran modules built by
 ${CMAKE_Fortran_COMPILER_ID} ${CMAKE_Fortran_COMPILER_VERSION}, and libzevrixf95cd, the stubs
 through which they call the core plotting library libzevrixd.")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME zevrix-f95${zevrix_package_suffix}-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${zevrix_runtime_package} (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "${PROJECT_DESCRIPTION}: development files
 The module files written by ${CMAKE_Fortran_COMPILER_ID} ${CMAKE_Fortran_COMPILER_VERSION},
 which only a compiler that reads their format can use, the pkg-config file,
 the CMake package and the routine reference.")
if(ZEVRIX_STAND_IN_CORE)
    set(CPACK_DEBIAN_STANDINCORE_PACKAGE_NAME ${zevrix_core_package})
    set(CPACK_DEBIAN_STANDINCORE_PACKAGE_SECTION libs)
    set(CPACK_COMPONENT_STANDINCORE_DESCRIPTION "Stand-in for the Zevrix core plotting library
 The whole C interface of libzevrixd, recording every call and, with cairo,
 drawing it; installed in a folder of its own, where the binding's stub
 library finds it and nothing that looks for the real core does.")
    set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "${zevrix_core_package} (= ${PROJECT_VERSION})")
    # The stand-in that the stub library links is found where its own
    # package is staged, beside the package whose dependencies are worked out.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ../StandInCore${CMAKE_INSTALL_FULL_LIBDIR}/zevrix)
endif()

# Every package carries the copyright and licence, and the news as its
# changelog, compressed as Debian's tools do (no name, no time stamp); the
# lists of installed files that uninstalling reads are not packaged.
set(zevrix_package_docs ${PROJECT_BINARY_DIR}/package-docs)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE zevrix_licence)
string(STRIP "${zevrix_licence}" zevrix_licence)
string(REPLACE "\n\n" "\n.\n" zevrix_licence "${zevrix_licence}")
string(REPLACE "\n" "\n " zevrix_licence "${zevrix_licence}")
file(CONFIGURE OUTPUT ${zevrix_package_docs}/copyright @ONLY CONTENT [[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: zevrix-f95

Files: *
Copyright: 2026 The Zevrix Fortran binding developers
License: Expat
 @zevrix_licence@
]])
file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS.md zevrix_release REGEX "^## " LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/NEWS.md)
if(NOT zevrix_release MATCHES "^## ([^ ]+) \\(([0-9-]+)\\)$"
   OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "zevrix: NEWS.md begins with [${zevrix_release}], not "
                        "\"## ${PROJECT_VERSION} (<date>)\", this release")
endif()
execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_2}" OUTPUT_VARIABLE zevrix_release_date
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(CONFIGURE OUTPUT ${zevrix_package_docs}/changelog @ONLY CONTENT [[
zevrix-f95 (@PROJECT_VERSION@) unstable; urgency=medium

  * Release @PROJECT_VERSION@ (NEWS.md).

 -- @ZEVRIX_PACKAGE_MAINTAINER@  @zevrix_release_date@
]])
find_program(ZEVRIX_GZIP gzip)
add_custom_command(OUTPUT ${zevrix_package_docs}/changelog.gz
    COMMAND ${ZEVRIX_GZIP} -9nkf ${zevrix_package_docs}/changelog
    DEPENDS ${zevrix_package_docs}/changelog)
add_custom_target(zevrix_package_docs ALL DEPENDS ${zevrix_package_docs}/changelog.gz)
set(CPACK_ZEVRIX_PACKAGE_DOCS ${zevrix_package_docs}/copyright ${zevrix_package_docs}/changelog.gz)
set(CPACK_ZEVRIX_INSTALLED_LISTS_DIR ${ZEVRIX_INSTALLED_LISTS_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/packaging_staging.cmake)
# A development package of GNU Fortran's module files depends on a compiler
# that reads their format: the one that wrote them, or any that provides
# Debian's gfortran-mod-<format>.
if(ZEVRIX_FORTRAN_COMPILER STREQUAL "GNU")
    string(REGEX MATCH "^[0-9]+" zevrix_fortran_major "${CMAKE_Fortran_COMPILER_VERSION}")
    string(APPEND CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
           ", gfortran-${zevrix_fortran_major} | gfortran-mod-${ZEVRIX_FORTRAN_MODULE_FORMAT}")
endif()

include(CPack)
