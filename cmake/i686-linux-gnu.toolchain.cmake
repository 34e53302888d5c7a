# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Cross build for 32-bit x86 Linux (gcc-, g++- and gfortran-i686-linux-gnu),
# its tests under qemu-i386: pointers and size_t of 4 bytes.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(zevrix_target i686-linux-gnu)
set(zevrix_qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
