! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Contours of one field with each choice of coordinates, one sub-page each:
! grid positions (zvcontour_0), a coordinate per column and per row
! (zvcontour_1), a coordinate pair per grid point (zvcontour_2) and an affine
! map of the grid (zvcontour_tr).  Positive levels red, negative ones blue;
! on the first sub-page each line carries its level (zv_setcontlabelparam).
! One page, contours.png.
program contours
    use zevrix_checked
    implicit none
    integer, parameter :: dp = zevrix_real
    integer, parameter :: nx = 31, ny = 21
    real(kind=dp), parameter :: pi = 3.14159265358979_dp
    real(kind=dp), parameter :: positive(4) = (/ 0.1_dp, 0.3_dp, 0.5_dp, 0.7_dp /)
    real(kind=dp), parameter :: negative(4) = -positive
    ! x = 0.1 i + 0.05 j, y = 0.1 j from the grid position (i, j), counted
    ! from 0: a grid sheared to the right.
    real(kind=dp), parameter :: shear(6) = (/ 0.1_dp, 0.05_dp, 0.0_dp, 0.0_dp, 0.1_dp, 0.0_dp /)
    real(kind=dp) :: field(nx, ny), x(nx), y(ny), radius(nx, ny), bearing(nx, ny)
    real(kind=dp) :: u, v
    integer :: i, j

    ! u and v run from 0 to 1 over the grid.
    do j = 1, ny
        do i = 1, nx
            u = real(i - 1, dp) / (nx - 1)
            v = real(j - 1, dp) / (ny - 1)
            field(i, j) = sin(2 * pi * u) * cos(pi * v) * exp(-u)
            ! The same grid bent into half a ring.
            radius(i, j) = 1 + u
            bearing(i, j) = pi * v
        end do
    end do
    ! Columns crowded towards x = 0, rows evenly 0.1 apart.
    x = (/ (3 * (real(i - 1, dp) / (nx - 1))**2, i = 1, nx) /)
    y = (/ (0.1_dp * (j - 1), j = 1, ny) /)

    call zvsfnam('contours.png')
    call zvstart('png', 2, 2)
    ! Each box in black, then the levels in their colours.

    call zvcol0(1)
    call zvenv(1.0_dp, real(nx, dp), 1.0_dp, real(ny, dp), 0, 0)
    call zvlab('i', 'j', 'zvcontour_0: grid positions')
    ! These lines carry their levels: labels 0.7 of the character height,
    ! at least 0.3 of the viewport's width apart along a line.
    call zv_setcontlabelparam(0.006_dp, 0.7_dp, 0.3_dp, 1)
    call zvcol0(2)
    call zvcontour_0(field, 1, nx, 1, ny, positive)
    call zvcol0(4)
    call zvcontour_0(field, 1, nx, 1, ny, negative)
    call zv_setcontlabelparam(0.006_dp, 0.7_dp, 0.3_dp, 0)

    call zvcol0(1)
    call zvenv(0.0_dp, 3.0_dp, 0.0_dp, 2.0_dp, 0, 0)
    call zvlab('x', 'y', 'zvcontour_1: uneven columns')
    call zvcol0(2)
    call zvcontour_1(field, 1, nx, 1, ny, positive, x, y)
    call zvcol0(4)
    call zvcontour_1(field, 1, nx, 1, ny, negative, x, y)

    call zvcol0(1)
    call zvenv(-2.0_dp, 2.0_dp, 0.0_dp, 2.0_dp, 1, 0)
    call zvlab('x', 'y', 'zvcontour_2: half a ring')
    call zvcol0(2)
    call zvcontour_2(field, 1, nx, 1, ny, positive, radius * cos(bearing), radius * sin(bearing))
    call zvcol0(4)
    call zvcontour_2(field, 1, nx, 1, ny, negative, radius * cos(bearing), radius * sin(bearing))

    call zvcol0(1)
    call zvenv(0.0_dp, 4.0_dp, 0.0_dp, 2.0_dp, 0, 0)
    call zvlab('x', 'y', 'zvcontour_tr: a sheared grid')
    call zvcol0(2)
    call zvcontour_tr_all(field, positive, shear)
    call zvcol0(4)
    call zvcontour_tr_all(field, negative, shear)

    call zvend()
end program contours
