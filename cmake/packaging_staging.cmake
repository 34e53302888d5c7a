# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) once every component is staged in
# a folder of its own: puts the copyright and changelog into each package's
# documentation folder, and takes out the list of installed files that each
# installation leaves for uninstalling, which a package manager keeps itself.
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER ${component} upper)
    set(root "${CPACK_TEMPORARY_DIRECTORY}/${component}${CPACK_PACKAGING_INSTALL_PREFIX}")
    file(COPY ${CPACK_ZEVRIX_PACKAGE_DOCS}
         DESTINATION "${root}/share/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME}"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(REMOVE_RECURSE "${root}/${CPACK_ZEVRIX_INSTALLED_LISTS_DIR}")
endforeach()
