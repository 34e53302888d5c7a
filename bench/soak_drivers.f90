! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! One round of each family's module procedures for the soak, each round a
! procedure of its own that C++ calls 10**6 times: every array a strided or
! reversed section, so that GNU Fortran makes and releases a copy for each,
! and texts of several lengths, trailing blanks and arrays of them included.
! Small sizes keep a round short: what the soak looks for is what a call
! keeps, not what it costs.
module soak_drivers
    use iso_c_binding, only: c_double
    use zevrix
    implicit none
    private
    public :: soak_arrays, soak_text, soak_contour_vector, soak_shade, soak_legend, soak_maps
    public :: soak_surface, soak_image

    integer, parameter :: dp = c_double
    ! Points, every second one of 2 n; matrices nx by ny, every second row
    ! of 2 nx.
    integer, parameter :: n = 16, nx = 8, ny = 6

    real(dp), save :: x(2 * n) = 0.25_dp, y(2 * n) = 0.75_dp
    real(dp), save :: z(2 * nx, ny) = 0.5_dp, w(2 * nx, ny) = 1.5_dp
    real(dp), save :: xg(2 * nx) = 0.125_dp, yg(2 * ny) = 0.375_dp
    real(dp), save :: corners(2 * (nx + 1)) = 0.0_dp, grid(2 * nx, ny) = 0.0_dp
    real(dp), save :: levels(8) = 0.5_dp
    real(dp), save :: shades(1, 11) = 0.5_dp

contains

    ! The map form: the stand-in core calls it back, the benchmarks' core
    ! does not.
    subroutine shift_points(count, xs, ys)
        integer, intent(in) :: count
        real(dp), intent(inout) :: xs(count), ys(count)

        xs = xs + 1.0_dp
        ys = ys - 1.0_dp
    end subroutine shift_points

    subroutine soak_arrays() bind(C, name='soak_arrays')
        call zvline(x(1:2 * n:2), y(1:2 * n:2))
        call zvpoin(x(2 * n:1:-2), y(1:n), 9)
        call zverry(x(1:2 * n:2), y(1:2 * n:2) - 0.1_dp, y(2:2 * n:2) + 0.1_dp)
        call zvfill(x(1:n), y(n:1:-1))
        call zvhist(y(1:2 * n:3), 0.0_dp, 1.0_dp, 5, 0)
    end subroutine soak_arrays

    subroutine soak_text() bind(C, name='soak_text')
        call zvlab('share of the width', 'y  ', 'A title with trailing blanks     ')
        call zvmtex('t', 2.0_dp, 0.5_dp, 0.5_dp, 'top')
        call zvptex(0.5_dp, 0.5_dp, 1.0_dp, 0.0_dp, 0.5_dp, '')
        call zvbox('bcnst', 0.25_dp, 0, 'bcnstv', 0.25_dp, 0)
        call zvstring(x(1:2 * n:2), y(1:2 * n:2), '#(229)')
    end subroutine soak_text

    subroutine soak_contour_vector() bind(C, name='soak_contour_vector')
        call zvcontour_1(z(1:2 * nx:2, :), 1, nx, 1, ny, levels(1:8:2), xg(1:2 * nx:2), &
                         yg(1:2 * ny:2))
        call zvvectors_1(z(1:2 * nx:2, :), w(2:2 * nx:2, :), 0.5_dp, xg(1:2 * nx:2), &
                         yg(1:2 * ny:2))
    end subroutine soak_contour_vector

    subroutine soak_shade() bind(C, name='soak_shade')
        call zvshades_multiple_1(z(1:2 * nx:2, :), '', 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                                 levels(1:8:2), 1.0_dp, 0, 0.0_dp, xg(1:2 * nx:2), &
                                 yg(1:2 * ny:2))
        call zvshade_single_0(w(2:2 * nx:2, :), '', 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.25_dp, &
                              0.75_dp, 0, 0.5_dp, 1.0_dp, 0, 0.0_dp, 0, 0.0_dp)
    end subroutine soak_shade

    subroutine soak_legend() bind(C, name='soak_legend')
        real(dp) :: width, height
        integer :: id
        character(len=8), parameter :: entries(3) = (/ 'line    ', 'points  ', 'both    ' /)
        character(len=2), parameter :: symbols(3) = (/ '  ', '9 ', '17' /)
        character(len=6), parameter :: pens(4) = (/ 'sum   ', 'sine  ', 'cosine', '      ' /)

        call zvlegend_2(width, height, 0, 0, 0.05_dp, 0.05_dp, 0.2_dp, 15, 1, 1, 0, 0, &
                        (/ 4, 8, 12 /), 1.0_dp, 1.0_dp, 2.0_dp, 1.0_dp, (/ 1, 1, 1 /), &
                        entries(3:1:-1), (/ 0, 0, 0 /), (/ 0, 0, 0 /), x(1:6:2), y(1:6:2), &
                        (/ 2, 0, 2 /), (/ 1, 0, 1 /), x(2:6:2), (/ 0, 4, 4 /), y(2:6:2), &
                        (/ 0, 1, 1 /), symbols)
        call zvcolorbar_2(width, height, 0, 0, 0.05_dp, 0.0_dp, 0.05_dp, 0.5_dp, 0, 1, 1, &
                          0.0_dp, 0.0_dp, 0, 0.0_dp, (/ 0 /), (/ 'share' /), (/ 'bcvtm' /), &
                          (/ 0.0_dp /), (/ 0 /), (/ 11 /), shades)
        id = 0
        call zvstripc(id, 'bcnst', 'bcnstv', 0.0_dp, 10.0_dp, 0.5_dp, -1.0_dp, 1.0_dp, &
                      0.75_dp, 0.1_dp, .true., .false., 1, 3, (/ 2, 3, 4, 5 /), &
                      (/ 1, 1, 1, 1 /), pens, 't', '', 'A strip chart')
    end subroutine soak_legend

    subroutine soak_maps() bind(C, name='soak_maps')
        call zvmap1(shift_points, 'usaglobe', -180.0_dp, 180.0_dp, -90.0_dp, 90.0_dp)
        call zvmap2('globe  ', -180.0_dp, 180.0_dp, -90.0_dp, 90.0_dp)
        call zvmeridians1(shift_points, 30.0_dp, 30.0_dp, -180.0_dp, 180.0_dp, -90.0_dp, 90.0_dp)
        call zvmeridians2(30.0_dp, 30.0_dp, -180.0_dp, 180.0_dp, -90.0_dp, 90.0_dp)
    end subroutine soak_maps

    subroutine soak_surface() bind(C, name='soak_surface')
        call zvsurf3d(xg(1:2 * nx:2), yg(1:2 * ny:2), z(1:2 * nx:2, :), 0, levels(1:8:2))
        call zvot3d(xg(2 * nx:1:-2), yg(1:ny), w(2:2 * nx:2, :), 3, .true.)
        call zvmesh(xg(1:nx), yg(2:2 * ny:2), z(2:2 * nx:2, :), 3)
    end subroutine soak_surface

    subroutine soak_image() bind(C, name='soak_image')
        call zvgriddata(x(1:2 * n:2), y(2 * n:1:-2), x(1:n), xg(1:2 * nx:2), yg(1:2 * ny:2), &
                        grid(1:2 * nx:2, :), 1, 0.0_dp)
        call zvimage(grid(1:2 * nx:2, :), 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                     0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp)
        call zvimagefr_1(z(2:2 * nx:2, :), 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                         0.0_dp, 1.0_dp, corners(1:2 * nx + 2:2), corners(2:2 * ny + 2:2))
    end subroutine soak_image

end module soak_drivers
