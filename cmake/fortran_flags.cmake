# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# The flags of each build type for LLVM Flang, which CMake 3.25 leaves
# without any: its Release and RelWithDebInfo builds would compile Fortran
# at -O0.  Read as the Fortran rules override, once the compiler is known and
# before the build types' flags are put in the cache; a CMake that already
# knows flags for it keeps them.  Flang has no -Os: a MinSizeRel build gets
# -O2.
if(CMAKE_Fortran_COMPILER_ID STREQUAL "LLVMFlang" AND NOT CMAKE_Fortran_FLAGS_RELEASE_INIT)
    set(CMAKE_Fortran_FLAGS_DEBUG_INIT "-O0 -g")
    set(CMAKE_Fortran_FLAGS_RELEASE_INIT "-O3")
    set(CMAKE_Fortran_FLAGS_RELWITHDEBINFO_INIT "-O2 -g")
    set(CMAKE_Fortran_FLAGS_MINSIZEREL_INIT "-O2")
endif()
