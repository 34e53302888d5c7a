! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers for the shade procedures: each builds the arguments of one
! scenario from storage that the C++ side owns, so that the test can compare
! the addresses the stub received and the values the core received with
! that storage.  The scalars come from r(10) and k(3): the single-range
! procedures take r(1:6), k(1), r(7:8), k(2), r(9), k(3), r(10); the
! multi-range ones r(1:4), the levels, r(5), k(1), r(6).
module shade_drivers
    use iso_c_binding, only: c_double, c_f_pointer, c_int, c_loc
    use zevrix
    implicit none
    private
    public :: drive_zvshade, drive_zvshades_rows

contains

    ! Procedure number p of the eleven, in the order zvshade_single_0, _1,
    ! _2, _tr, zvshades_multiple_0, _1, _1r, _2, _2r, _tr, _trr.  The r
    ! logical of the r forms, and of zvshades_multiple_0 where given, holds
    ! the storage flag_bits, passed on by reference and never loaded here;
    ! given = 0 calls zvshades_multiple_0 without it.
    subroutine drive_zvshade(p, z, nx, ny, levels, nlevel, xg1, yg1, xg2, yg2, tr, r, k, &
                             flag_bits, given) bind(C, name='drive_zvshade')
        integer(c_int), value :: p, nx, ny, nlevel, given
        real(c_double), intent(in) :: z(nx, ny), levels(nlevel), xg1(nx), yg1(ny)
        real(c_double), intent(in) :: xg2(nx, ny), yg2(nx, ny), tr(6), r(10)
        integer(c_int), intent(in) :: k(3)
        integer(c_int), intent(in), target :: flag_bits
        logical, pointer :: flag

        call c_f_pointer(c_loc(flag_bits), flag)
        select case (p)
        case (0)
            call zvshade_single_0(z, 'never read', r(1), r(2), r(3), r(4), r(5), r(6), k(1), &
                                  r(7), r(8), k(2), r(9), k(3), r(10))
        case (1)
            call zvshade_single_1(z, 'never read', r(1), r(2), r(3), r(4), r(5), r(6), k(1), &
                                  r(7), r(8), k(2), r(9), k(3), r(10), xg1, yg1)
        case (2)
            call zvshade_single_2(z, 'never read', r(1), r(2), r(3), r(4), r(5), r(6), k(1), &
                                  r(7), r(8), k(2), r(9), k(3), r(10), xg2, yg2)
        case (3)
            call zvshade_single_tr(z, 'never read', r(1), r(2), r(3), r(4), r(5), r(6), k(1), &
                                   r(7), r(8), k(2), r(9), k(3), r(10), tr)
        case (4)
            if (given /= 0) then
                call zvshades_multiple_0(z, '', r(1), r(2), r(3), r(4), levels, r(5), k(1), &
                                         r(6), flag)
            else
                call zvshades_multiple_0(z, '', r(1), r(2), r(3), r(4), levels, r(5), k(1), r(6))
            end if
        case (5)
            call zvshades_multiple_1(z, '', r(1), r(2), r(3), r(4), levels, r(5), k(1), r(6), &
                                     xg1, yg1)
        case (6)
            call zvshades_multiple_1r(z, '', r(1), r(2), r(3), r(4), levels, r(5), k(1), r(6), &
                                      flag, xg1, yg1)
        case (7)
            call zvshades_multiple_2(z, '', r(1), r(2), r(3), r(4), levels, r(5), k(1), r(6), &
                                     xg2, yg2)
        case (8)
            call zvshades_multiple_2r(z, '', r(1), r(2), r(3), r(4), levels, r(5), k(1), r(6), &
                                      flag, xg2, yg2)
        case (9)
            call zvshades_multiple_tr(z, '', r(1), r(2), r(3), r(4), levels, r(5), k(1), r(6), tr)
        case (10)
            call zvshades_multiple_trr(z, '', r(1), r(2), r(3), r(4), levels, r(5), k(1), r(6), &
                                       flag, tr)
        end select
    end subroutine drive_zvshade

    ! zvshades_multiple_2 on rows first, first + step, ... of z(mx, ny), the
    ! coordinates taken the same way from xg and yg of the same shape, and
    ! levels(first:nlevel:step).  Rows past mx give an empty section.
    subroutine drive_zvshades_rows(z, xg, yg, mx, ny, first, step, levels, nlevel) &
            bind(C, name='drive_zvshades_rows')
        integer(c_int), value :: mx, ny, first, step, nlevel
        real(c_double), intent(in) :: z(mx, ny), xg(mx, ny), yg(mx, ny), levels(nlevel)
        real(c_double), parameter :: r(6) = (/ 0.0d0, 1.0d0, 0.0d0, 1.0d0, 2.0d0, 0.5d0 /)

        call zvshades_multiple_2(z(first:mx:step, :), 'rows', r(1), r(2), r(3), r(4), &
                                 levels(first:nlevel:step), r(5), 3, r(6), &
                                 xg(first:mx:step, :), yg(first:mx:step, :))
    end subroutine drive_zvshades_rows
end module shade_drivers
