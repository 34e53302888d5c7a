! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers for the contour and vector procedures: each builds the arrays of
! one scenario from storage that the C++ side owns, so that the test can
! compare the addresses and values the core received with that storage.
! choice selects the transform: 0, 1, 2, or 3 for the affine coefficients.
! Choice 1 reads the coordinates xg1(nx) and yg1(ny), choice 2 xg2 and yg2
! of the data matrix's shape.
module contour_drivers
    use iso_c_binding, only: c_double, c_int
    use zevrix
    implicit none
    private
    public :: drive_zvcontour_range, drive_zvcontour_all, drive_zvvectors
    public :: drive_zvcontour_0_all_bounds, drive_zvcontour_2_all_rows

contains

    ! The range form of the choice, with the caller's range bounds(1:4).
    subroutine drive_zvcontour_range(choice, z, nx, ny, bounds, levels, nlevel, &
                                     xg1, yg1, xg2, yg2, tr) bind(C, name='drive_zvcontour_range')
        integer(c_int), value :: choice, nx, ny, nlevel
        real(c_double), intent(in) :: z(nx, ny), levels(nlevel), xg1(nx), yg1(ny)
        real(c_double), intent(in) :: xg2(nx, ny), yg2(nx, ny), tr(6)
        integer(c_int), intent(in) :: bounds(4)

        select case (choice)
        case (0)
            call zvcontour_0(z, bounds(1), bounds(2), bounds(3), bounds(4), levels)
        case (1)
            call zvcontour_1(z, bounds(1), bounds(2), bounds(3), bounds(4), levels, xg1, yg1)
        case (2)
            call zvcontour_2(z, bounds(1), bounds(2), bounds(3), bounds(4), levels, xg2, yg2)
        case (3)
            call zvcontour_tr(z, bounds(1), bounds(2), bounds(3), bounds(4), levels, tr)
        end select
    end subroutine drive_zvcontour_range

    ! The _all form of the choice.
    subroutine drive_zvcontour_all(choice, z, nx, ny, levels, nlevel, &
                                   xg1, yg1, xg2, yg2, tr) bind(C, name='drive_zvcontour_all')
        integer(c_int), value :: choice, nx, ny, nlevel
        real(c_double), intent(in) :: z(nx, ny), levels(nlevel), xg1(nx), yg1(ny)
        real(c_double), intent(in) :: xg2(nx, ny), yg2(nx, ny), tr(6)

        select case (choice)
        case (0)
            call zvcontour_0_all(z, levels)
        case (1)
            call zvcontour_1_all(z, levels, xg1, yg1)
        case (2)
            call zvcontour_2_all(z, levels, xg2, yg2)
        case (3)
            call zvcontour_tr_all(z, levels, tr)
        end select
    end subroutine drive_zvcontour_all

    ! The vector procedure of the choice; v has a shape of its own.
    subroutine drive_zvvectors(choice, u, nx, ny, v, vnx, vny, scale, &
                               xg1, yg1, xg2, yg2, tr) bind(C, name='drive_zvvectors')
        integer(c_int), value :: choice, nx, ny, vnx, vny
        real(c_double), intent(in) :: u(nx, ny), v(vnx, vny), scale, xg1(nx), yg1(ny)
        real(c_double), intent(in) :: xg2(nx, ny), yg2(nx, ny), tr(6)

        select case (choice)
        case (0)
            call zvvectors_0(u, v, scale)
        case (1)
            call zvvectors_1(u, v, scale, xg1, yg1)
        case (2)
            call zvvectors_2(u, v, scale, xg2, yg2)
        case (3)
            call zvvectors_tr(u, v, scale, tr)
        end select
    end subroutine drive_zvvectors

    ! zvcontour_0_all on a matrix declared z(lower1:upper1, lower2:upper2).
    subroutine drive_zvcontour_0_all_bounds(z, lower1, upper1, lower2, upper2, levels, nlevel) &
            bind(C, name='drive_zvcontour_0_all_bounds')
        integer(c_int), value :: lower1, upper1, lower2, upper2, nlevel
        real(c_double), intent(in) :: z(lower1:upper1, lower2:upper2), levels(nlevel)

        call zvcontour_0_all(z, levels)
    end subroutine drive_zvcontour_0_all_bounds

    ! zvcontour_2_all on every second row of z(mx, ny), with the coordinates
    ! taken the same way from xg and yg of the same shape.
    subroutine drive_zvcontour_2_all_rows(z, xg, yg, mx, ny, levels, nlevel) &
            bind(C, name='drive_zvcontour_2_all_rows')
        integer(c_int), value :: mx, ny, nlevel
        real(c_double), intent(in) :: z(mx, ny), xg(mx, ny), yg(mx, ny)
        real(c_double), intent(in) :: levels(nlevel)

        call zvcontour_2_all(z(1:mx:2, :), levels, xg(1:mx:2, :), yg(1:mx:2, :))
    end subroutine drive_zvcontour_2_all_rows

end module contour_drivers
