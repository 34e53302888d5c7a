! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The one real kind of the binding: the core library's 8-byte double.
module zevrix_kinds
    implicit none
    private
    public :: zv_real

    integer, parameter :: zv_real = kind(1.0d0)
end module zevrix_kinds
