! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers for the array procedures: each builds the sections and bounds of
! one scenario from storage that the C++ side owns, so that the test can
! compare the addresses and values the core received with that storage.
module array_drivers
    use iso_c_binding, only: c_double, c_int
    use zevrix
    implicit none
    private
    public :: drive_zvline_strided, drive_zvline_whole, drive_zvline_bounds

contains

    ! zvline(a(1:n:step), b(1:n:step))
    subroutine drive_zvline_strided(a, b, n, step) bind(C, name='drive_zvline_strided')
        integer(c_int), value :: n, step
        real(c_double), intent(inout) :: a(n), b(n)

        call zvline(a(1:n:step), b(1:n:step))
    end subroutine drive_zvline_strided

    ! zvline(x, y) with whole arrays of nx and ny elements.
    subroutine drive_zvline_whole(x, nx, y, ny) bind(C, name='drive_zvline_whole')
        integer(c_int), value :: nx, ny
        real(c_double), intent(inout) :: x(nx), y(ny)

        call zvline(x, y)
    end subroutine drive_zvline_whole

    ! zvline(x, y) with both arrays declared from lower to upper.
    subroutine drive_zvline_bounds(x, y, lower, upper) bind(C, name='drive_zvline_bounds')
        integer(c_int), value :: lower, upper
        real(c_double), intent(inout) :: x(lower:upper), y(lower:upper)

        call zvline(x, y)
    end subroutine drive_zvline_bounds

end module array_drivers
