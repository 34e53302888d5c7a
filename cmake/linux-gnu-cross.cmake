# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# What every cross build for Linux with Debian's GNU cross compilers shares.
# A toolchain file sets CMAKE_SYSTEM_PROCESSOR, zevrix_target (the triplet
# of gcc-, g++- and gfortran-<triplet>) and zevrix_qemu (the qemu-user
# program of that processor), then includes this file.  The tests run under
# that qemu, which takes the target's loader and libraries from the cross
# compilers' sysroot.
set(CMAKE_SYSTEM_NAME Linux)

set(zevrix_target_sysroot /usr/${zevrix_target})
set(CMAKE_C_COMPILER ${zevrix_target}-gcc)
set(CMAKE_CXX_COMPILER ${zevrix_target}-g++)
set(CMAKE_Fortran_COMPILER ${zevrix_target}-gfortran)

# Libraries, headers and packages of the target only; programs of the host.
set(CMAKE_FIND_ROOT_PATH ${zevrix_target_sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config reads the target's package files, never the host's: the host's
# cairo must not be taken for the target's.
set(ENV{PKG_CONFIG_LIBDIR}
    /usr/lib/${zevrix_target}/pkgconfig:${zevrix_target_sysroot}/lib/pkgconfig)

# By its full path: some tests run a program in an empty environment.
find_program(ZEVRIX_QEMU ${zevrix_qemu} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZEVRIX_QEMU} -L ${zevrix_target_sysroot})
