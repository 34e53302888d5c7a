! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers for calls of the binding made from inside a map form that the
! core is calling back.  The map form moves the core's points (x doubled, y
! plus 100) and then makes the call the C side chose; zvmap1 or
! zvmeridians1 hands it to the core.
module reentry_drivers
    use iso_c_binding, only: c_double, c_int
    use zevrix
    implicit none
    private
    public :: drive_reentering_map_form

    integer, parameter :: dp = c_double
    integer :: inner_call

contains

    subroutine reentering_map_form(n, x, y)
        integer, intent(in) :: n
        real(kind=dp), dimension(n), intent(inout) :: x, y
        real(kind=dp), dimension(2, 2) :: z
        real(kind=dp), dimension(2) :: line
        real(kind=dp), dimension(1) :: short_line

        x = 2 * x
        y = y + 100
        z = 1
        line = (/ 0.5_dp, 1.5_dp /)
        short_line = 0.5_dp
        select case (inner_call)
        case (1)
            call zvmap2('overwrites', 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp)
        case (2)
            call zvlab('overwrites', 'y', 'title')
        case (3)
            call zvmeridians2(1.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp)
        case (4)
            call zvcontour_0_all(z, line)
        case (5)
            call zvabort('from the map form')
        case (6)
            call zvline(line, line)
        case (7)
            call zvcol0(3)
        case (8)
            call zvline(line, short_line)
        case (9)
            call zvparseopts(0)
        end select
    end subroutine reentering_map_form

    ! outer 1: zvmap1, named "outer"; 2: zvmeridians1.
    subroutine drive_reentering_map_form(outer, inner) bind(C, name='drive_reentering_map_form')
        integer(c_int), value :: outer, inner

        inner_call = inner
        if (outer == 1) then
            call zvmap1(reentering_map_form, 'outer', 1.0_dp, 2.0_dp, 3.0_dp, 4.0_dp)
        else
            call zvmeridians1(reentering_map_form, 1.0_dp, 2.0_dp, 3.0_dp, 4.0_dp, 5.0_dp, 6.0_dp)
        end if
    end subroutine drive_reentering_map_form

end module reentry_drivers
