# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Cross build for IBM Z Linux (gcc-, g++- and gfortran-s390x-linux-gnu), its
# tests under qemu-s390x: numbers stored most significant byte first.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(zevrix_target s390x-linux-gnu)
set(zevrix_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
