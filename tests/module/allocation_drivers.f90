! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Calls of the module procedures that must not allocate: contiguous arrays
! and constant texts, which the drivers pass without any conversion of their
! own, so that every allocation seen during a call is the binding's.
module allocation_drivers
    use iso_c_binding, only: c_double, c_int
    use zevrix
    implicit none
    private
    public :: drive_without_allocation

    integer, parameter :: dp = c_double

contains

    ! The map form of zvmap1, which the null core never calls.
    subroutine mirror_points(n, x, y)
        integer, intent(in) :: n
        real(dp), dimension(n), intent(inout) :: x, y

        x = -x
        y = -y
    end subroutine mirror_points

    ! Calls procedure number which (from 1, in the order of the list on the
    ! C side) and sets called to 1, or to 0 if there is no such number.
    subroutine drive_without_allocation(which, called) bind(C, name='drive_without_allocation')
        integer(c_int), value :: which
        integer(c_int), intent(out) :: called
        real(dp) :: x(8), y(8), z(5, 4), levels(3)
        character(len=20) :: text
        logical :: interpolate
        integer :: id, pens(4)
        character(len=6) :: legends(4)

        x = 1
        y = 2
        z = 3
        levels = (/ 1.0_dp, 2.0_dp, 3.0_dp /)
        interpolate = .true.
        pens = (/ 1, 2, 3, 4 /)
        legends = (/ 'sine  ', 'cosine', 'sum   ', 'drift ' /)
        called = 1
        select case (which)
        case (1)
            call zvline(x, y)
        case (2)
            call zvcontour_0_all(z, levels)
        case (3)
            call zvcontour_1(z, 1, 5, 1, 4, levels, x(1:5), y(1:4))
        case (4)
            call zvtimefmt('%H:%M')
        case (5)
            call zvsfnam('plot.ps')
        case (6)
            call zvsdev('xwin')
        case (7)
            call zvspal0('palette.pal')
        case (8)
            call zvabort('stop')
        case (9)
            call zvspal1('palette.pal', interpolate)
        case (10)
            call zvstart('xwin', 2, 3)
        case (11)
            call zvsetopt('geometry', '600x400')
        case (12)
            call zvlab('x', 'y', 'title')
        case (13)
            call zvptex(0.5_dp, 0.5_dp, 1.0_dp, 0.0_dp, 0.5_dp, 'text')
        case (14)
            call zvptex3(0.5_dp, 0.5_dp, 0.5_dp, 1.0_dp, 0.0_dp, 0.0_dp, 0.0_dp, 1.0_dp, &
                         0.0_dp, 0.5_dp, 'text')
        case (15)
            call zvmtex('t', 1.0_dp, 0.5_dp, 0.5_dp, 'title')
        case (16)
            call zvmtex3('zp', 1.0_dp, 0.5_dp, 0.5_dp, 'z')
        case (17)
            call zvbox('bcnst', 0.0_dp, 0, 'bcnstv', 0.0_dp, 0)
        case (18)
            call zvaxes(0.0_dp, 0.0_dp, 'bcnst', 0.0_dp, 0, 'bcnstv', 0.0_dp, 0)
        case (19)
            call zvbox3('bnstu', 'x', 0.0_dp, 0, 'bnstu', 'y', 0.0_dp, 0, 'bcdmnstuv', 'z', &
                        0.0_dp, 0)
        case (20)
            call zvgver(text)
        case (21)
            call zvgfnam(text)
        case (22)
            call zvgdev(text)
        case (23)
            call zvmap1(mirror_points, 'globe', -180.0_dp, 180.0_dp, -90.0_dp, 90.0_dp)
        case (24)
            call zvmap2('globe', -180.0_dp, 180.0_dp, -90.0_dp, 90.0_dp)
        case (25)
            call zvstring(x, y, 'o')
        case (26)
            call zvstring3(x, y, x, 'o')
        case (27)
            call zvstripc(id, 'bcnst', 'bcnstv', 0.0_dp, 10.0_dp, 0.3_dp, -1.0_dp, 1.0_dp, &
                          0.0_dp, 0.0_dp, .true., .false., 1, 3, pens, pens, legends, 't', &
                          'y', 'strip chart')
        case (28)
            call zvline(x, y(1:5))
        case default
            called = 0
        end select
    end subroutine drive_without_allocation

end module allocation_drivers
