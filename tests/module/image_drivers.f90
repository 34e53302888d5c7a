! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers for the image and gridding procedures: each builds the arguments
! of one scenario from storage that the C++ side owns, so that the test can
! compare the addresses the stub received and the values the core received
! with that storage.  The image procedures take their reals from r(10).
module image_drivers
    use iso_c_binding, only: c_double, c_int
    use zevrix
    implicit none
    private
    public :: drive_zvimage, drive_zvimagefr_rows, drive_zvgriddata, drive_zvgriddata_columns

contains

    ! Procedure number p of the five, in the order zvimagefr_0, _1, _2, _tr,
    ! zvimage, on the whole of z.  The data has lower bounds 0 and -3, which
    ! the procedures do not see.  Choice 1 takes xg1(nx + 1) and
    ! yg1(ny + 1), choice 2 xg2 and yg2 of shape (nx + 1, ny + 1).
    subroutine drive_zvimage(p, z, nx, ny, xg1, yg1, xg2, yg2, tr, r) bind(C, name='drive_zvimage')
        integer(c_int), value :: p, nx, ny
        real(c_double), intent(in) :: z(0:nx - 1, -3:ny - 4), xg1(nx + 1), yg1(ny + 1)
        real(c_double), intent(in) :: xg2(nx + 1, ny + 1), yg2(nx + 1, ny + 1), tr(6), r(10)

        select case (p)
        case (0)
            call zvimagefr_0(z, r(1), r(2), r(3), r(4), r(5), r(6), r(7), r(8))
        case (1)
            call zvimagefr_1(z, r(1), r(2), r(3), r(4), r(5), r(6), r(7), r(8), xg1, yg1)
        case (2)
            call zvimagefr_2(z, r(1), r(2), r(3), r(4), r(5), r(6), r(7), r(8), xg2, yg2)
        case (3)
            call zvimagefr_tr(z, r(1), r(2), r(3), r(4), r(5), r(6), r(7), r(8), tr)
        case (4)
            call zvimage(z, r(1), r(2), r(3), r(4), r(5), r(6), r(7), r(8), r(9), r(10))
        end select
    end subroutine drive_zvimage

    ! zvimagefr_2 on rows first, first + step, ... of z(mx, ny) and the
    ! matching rows of the corners xg and yg of shape (mx + 1, ny + 1),
    ! from first to first + step * count(z rows).  Rows past mx give an
    ! empty section.
    subroutine drive_zvimagefr_rows(z, xg, yg, mx, ny, first, step) &
            bind(C, name='drive_zvimagefr_rows')
        integer(c_int), value :: mx, ny, first, step
        real(c_double), intent(in) :: z(mx, ny), xg(mx + 1, ny + 1), yg(mx + 1, ny + 1)
        real(c_double), parameter :: r(8) = (/ 0.0d0, 1.0d0, 0.0d0, 1.0d0, 2.0d0, 3.0d0, &
                                               4.0d0, 5.0d0 /)
        integer :: last

        last = first + step * size(z(first:mx:step, 1))
        call zvimagefr_2(z(first:mx:step, :), r(1), r(2), r(3), r(4), r(5), r(6), r(7), r(8), &
                         xg(first:last:step, :), yg(first:last:step, :))
    end subroutine drive_zvimagefr_rows

    ! zvgriddata on whole arrays: npts points, a grid of gx x gy into
    ! zg(gx, gy); y and z hold one more element than x.
    subroutine drive_zvgriddata(x, y, z, npts, xg, gx, yg, gy, zg, type, data) &
            bind(C, name='drive_zvgriddata')
        integer(c_int), value :: npts, gx, gy
        real(c_double), intent(in) :: x(npts), y(npts + 1), z(npts + 1), xg(gx), yg(gy)
        real(c_double), intent(inout) :: zg(gx, gy)
        integer(c_int), intent(in) :: type
        real(c_double), intent(in) :: data

        call zvgriddata(x, y, z, xg, yg, zg, type, data)
    end subroutine drive_zvgriddata

    ! zvgriddata into every second column of zg(gx, 2 * gy), with the point
    ! x coordinates taken from every second element of x(2 * npts).
    subroutine drive_zvgriddata_columns(x, y, z, npts, xg, gx, yg, gy, zg) &
            bind(C, name='drive_zvgriddata_columns')
        integer(c_int), value :: npts, gx, gy
        real(c_double), intent(in) :: x(2 * npts), y(npts), z(npts), xg(gx), yg(gy)
        real(c_double), intent(inout) :: zg(gx, 2 * gy)

        call zvgriddata(x(1:2 * npts:2), y, z, xg, yg, zg(:, 1:2 * gy:2), 1, 0.5d0)
    end subroutine drive_zvgriddata_columns
end module image_drivers
