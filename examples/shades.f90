! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! A wave pattern shaded between levels from blue through white to red, with
! the level contours drawn over it in black (zvshades_multiple_1 on the
! field's own coordinates); beside it the one region above 0.5 picked out in
! orange (zvshade_single_0, the grid spread over the window).  One page,
! shades.png.
program shades
    use zevrix_checked
    implicit none
    integer, parameter :: dp = zevrix_real
    integer, parameter :: nx = 41, ny = 41, n_levels = 9
    real(kind=dp), parameter :: pi = 3.14159265358979_dp
    real(kind=dp) :: wave(nx, ny), x(nx), y(ny), levels(n_levels)
    integer :: i, j

    x = (/ (2 * pi * (i - 1) / (nx - 1), i = 1, nx) /)
    y = (/ (2 * pi * (j - 1) / (ny - 1), j = 1, ny) /)
    do j = 1, ny
        do i = 1, nx
            wave(i, j) = sin(x(i) - 0.3_dp) * cos(0.45_dp * y(j)) * exp(-0.1_dp * x(i))
        end do
    end do
    levels = (/ (-1 + 0.25_dp * (i - 1), i = 1, n_levels) /)

    call zvsfnam('shades.png')
    call zvstart('png', 2, 1)
    ! Map 1 from blue at 0 through white at 0.5 to red at 1, in RGB.
    call zvscmap1l(.true., (/ 0.0_dp, 0.5_dp, 1.0_dp /), (/ 0.0_dp, 1.0_dp, 1.0_dp /), &
                   (/ 0.0_dp, 1.0_dp, 0.0_dp /), (/ 1.0_dp, 1.0_dp, 0.0_dp /))

    call zvcol0(1)
    call zvenv(0.0_dp, 2 * pi, 0.0_dp, 2 * pi, 1, 0)
    call zvlab('x', 'y', 'Shaded between levels')
    ! Fill width 1, contours in colour 1 (black) of width 1.
    call zvshades_multiple_1(wave, '', 0.0_dp, 2 * pi, 0.0_dp, 2 * pi, levels, &
                             1.0_dp, 1, 1.0_dp, x, y)
    ! The shading covers the frame and its ticks: they are drawn again over it.
    call zvcol0(1)
    call zvbox('bcst', 0.0_dp, 0, 'bcst', 0.0_dp, 0)

    call zvcol0(1)
    call zvenv(0.0_dp, 2 * pi, 0.0_dp, 2 * pi, 1, 0)
    call zvlab('x', 'y', 'Where the wave is above 0.5')
    ! Colour 5 of map 0 (orange), no edges drawn.
    call zvshade_single_0(wave, '', 0.0_dp, 2 * pi, 0.0_dp, 2 * pi, 0.5_dp, 1.0_dp, &
                          0, 5.0_dp, 1.0_dp, 0, 0.0_dp, 0, 0.0_dp)
    call zvcol0(1)
    call zvbox('bcst', 0.0_dp, 0, 'bcst', 0.0_dp, 0)
    call zvend()
end program shades
