# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Read by cpack (CPACK_PROJECT_CONFIG_FILE) once the build is done.  GNU
# Fortran's module files name their format's version; a development package
# that holds them depends on a compiler that reads it: the one that wrote
# them, or any that provides Debian's gfortran-mod-<version>.
if(EXISTS "${CPACK_ZEVRIX_MODULE_FILE}")
    execute_process(COMMAND gzip -dc "${CPACK_ZEVRIX_MODULE_FILE}" OUTPUT_VARIABLE module_text
                    ERROR_QUIET)
    if(module_text MATCHES "^GFORTRAN module version '([0-9]+)'")
        string(APPEND CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
               ", ${CPACK_ZEVRIX_FORTRAN_PACKAGE} | gfortran-mod-${CMAKE_MATCH_1}")
    endif()
endif()
