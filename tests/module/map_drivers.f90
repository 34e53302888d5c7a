! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers for the map procedures.  The map form that they register moves
! the core's points in a way that shows they were rewritten by Fortran.
module map_drivers
    use iso_c_binding, only: c_char, c_double, c_int
    use zevrix
    implicit none
    private
    public :: drive_zvmap1, drive_zvmap2, drive_zvmeridians1, drive_zvmeridians2

contains

    ! Doubles every x and adds 100 to every y.
    subroutine move_points(n, x, y)
        integer, intent(in) :: n
        real(kind=c_double), dimension(n), intent(inout) :: x, y

        x = 2 * x
        y = y + 100
    end subroutine move_points

    subroutine drive_zvmap1(name, length) bind(C, name='drive_zvmap1')
        integer(c_int), value :: length
        character(kind=c_char), intent(in) :: name(length)
        character(len=length) :: map_name

        map_name = transfer(name, map_name)
        call zvmap1(move_points, map_name, 1.0_c_double, 2.0_c_double, 3.0_c_double, &
                    4.0_c_double)
    end subroutine drive_zvmap1

    subroutine drive_zvmap2(name, length) bind(C, name='drive_zvmap2')
        integer(c_int), value :: length
        character(kind=c_char), intent(in) :: name(length)
        character(len=length) :: map_name

        map_name = transfer(name, map_name)
        call zvmap2(map_name, 1.0_c_double, 2.0_c_double, 3.0_c_double, 4.0_c_double)
    end subroutine drive_zvmap2

    subroutine drive_zvmeridians1() bind(C, name='drive_zvmeridians1')
        call zvmeridians1(move_points, 1.0_c_double, 2.0_c_double, 3.0_c_double, &
                          4.0_c_double, 5.0_c_double, 6.0_c_double)
    end subroutine drive_zvmeridians1

    subroutine drive_zvmeridians2() bind(C, name='drive_zvmeridians2')
        call zvmeridians2(1.0_c_double, 2.0_c_double, 3.0_c_double, 4.0_c_double, &
                          5.0_c_double, 6.0_c_double)
    end subroutine drive_zvmeridians2

end module map_drivers
