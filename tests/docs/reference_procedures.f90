! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The procedures the reference's examples name as their program's own.

! The map form of the maps example: longitude and latitude in degrees to a
! sinusoidal projection, in place.
subroutine sinusoidal(n, x, y)
    implicit none
    integer, intent(in) :: n
    real(kind=8), intent(inout) :: x(n), y(n)
    real(kind=8), parameter :: degree = 3.14159265358979d0 / 180.0d0

    x = x * cos(y * degree)
end subroutine sinusoidal
