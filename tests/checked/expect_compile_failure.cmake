# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Compiles SOURCE (a free-form Fortran source run through the preprocessor
# with -DCASE) against the module files in MODULES, and passes only when the
# compiler refuses it with a message that matches EXPECTED.  FLAGS, if
# given, are options of the program's own compilation.
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
execute_process(
    COMMAND ${COMPILER} -cpp -DCASE=${CASE} ${flags} -fsyntax-only -I${MODULES} ${SOURCE}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(status EQUAL 0)
    message(FATAL_ERROR "case ${CASE} of ${SOURCE} compiled; it should have been refused")
endif()
if(NOT output MATCHES "${EXPECTED}")
    message(FATAL_ERROR "case ${CASE} was refused, but not with \"${EXPECTED}\":\n${output}")
endif()
