# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Runs one example in the gallery directory, as a user runs it by hand there:
# its trace goes to <name>.trace and whatever it prints to <name>.txt,
# beside the pictures it draws (<name>.png, <name>-2.png, ..., and
# <name>.pdf for an example that also writes vector output).  Fails when
# the program fails, or when a core that draws was given and no picture
# came out.  In a cross build EMULATOR is the command that runs it.
file(GLOB old_pictures ${GALLERY}/${NAME}.png ${GALLERY}/${NAME}-*.png ${GALLERY}/${NAME}.pdf)
if(old_pictures)
    file(REMOVE ${old_pictures})
endif()

set(ENV{ZEVRIX_TRACE} ${NAME}.trace)
execute_process(COMMAND ${EMULATOR} ${PROGRAM}
    WORKING_DIRECTORY ${GALLERY}
    OUTPUT_FILE ${GALLERY}/${NAME}.txt
    ERROR_FILE ${GALLERY}/${NAME}.txt
    RESULT_VARIABLE result)
file(READ ${GALLERY}/${NAME}.txt printed)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NAME} failed (${result}):\n${printed}")
endif()
if(PICTURES_EXPECTED AND NOT EXISTS ${GALLERY}/${NAME}.png)
    message(FATAL_ERROR "${NAME} ran but drew no ${NAME}.png in ${GALLERY}:\n${printed}")
endif()
