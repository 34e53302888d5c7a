# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# What the examples left in the gallery directory, one block per example:
# its pictures (and PDF file), the size of its trace and what it printed; then how to run
# one by hand.  A stand-in core built without cairo draws nothing: the summary
# then ends by saying so and fails, as the demo has not done its job.
string(REPLACE "," ";" examples "${EXAMPLES}")

message("")
message("Example gallery in ${GALLERY}")
if(NOT PICTURES_EXPECTED AND NOT STAND_IN_WITHOUT_CAIRO)
    message("(A real core is in use: pictures are listed where the core drew them.)")
endif()
foreach(example IN LISTS examples)
    message("")
    if(NOT EXISTS ${GALLERY}/${example}.trace)
        message("${example}: not run yet (ctest --preset demo runs the examples)")
        continue()
    endif()
    # Page 1 has the name as given, the others -2, -3, ... before the extension.
    file(GLOB pictures RELATIVE ${GALLERY} ${GALLERY}/${example}-*.png)
    list(SORT pictures COMPARE NATURAL)
    if(EXISTS ${GALLERY}/${example}.png)
        list(PREPEND pictures ${example}.png)
    endif()
    if(EXISTS ${GALLERY}/${example}.pdf)
        list(APPEND pictures ${example}.pdf)
    endif()
    list(JOIN pictures " " picture_list)
    if(NOT pictures)
        set(picture_list "no pictures")
    endif()
    # One line per call; counted by line ends, since the brackets of a
    # trace line would confuse a CMake list.
    file(READ ${GALLERY}/${example}.trace trace)
    string(REGEX MATCHALL "\n" line_ends "${trace}")
    list(LENGTH line_ends call_count)
    message("${example}: ${picture_list}")
    message("    ${example}.trace: ${call_count} calls that reached the core")
    file(STRINGS ${GALLERY}/${example}.txt printed)
    foreach(line IN LISTS printed)
        message("    printed: ${line}")
    endforeach()
endforeach()
message("")
if(PICTURES_EXPECTED)
    message("The stand-in core has no map outline data (core/DRAWING.md): maps.png shows")
    message("the frame of the map's range in place of the outlines.")
    message("")
endif()
message("The programs are examples/<name>.f90.  Run one by hand, its trace on")
message("standard error:")
message("    cd ${GALLERY} && ZEVRIX_TRACE=- ${PROGRAMS}/contours")
message("")
if(STAND_IN_WITHOUT_CAIRO)
    message(FATAL_ERROR "no pictures were drawn: cairo's headers are missing "
                        "(./run demo names the packages to install)")
endif()
