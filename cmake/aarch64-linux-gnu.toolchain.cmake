# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Cross build for 64-bit ARM Linux (gcc-, g++- and gfortran-aarch64-linux-gnu),
# its tests under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(zevrix_target aarch64-linux-gnu)
set(zevrix_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
