! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The diffraction pattern of a square aperture, its intensity on a
! logarithmic scale, as a grey image (zvimage),
! then the same intensities turned by 30 degrees through an affine map of
! the cells (zvimagefr_tr), in a colour map from black through red to
! yellow.  Two sub-pages on one page, images.png.
program images
    use zevrix_checked
    implicit none
    integer, parameter :: dp = zevrix_real
    integer, parameter :: n = 101
    real(kind=dp), parameter :: pi = 3.14159265358979_dp
    real(kind=dp), parameter :: turn = pi / 6
    ! The affine map of each cell corner (i, j), counted from 0: cells 0.1
    ! wide, the grid turned about its centre, which lands on (5, 5).
    real(kind=dp) :: turned(6)
    real(kind=dp) :: intensity(n, n), decades(n, n), u(n)
    integer :: i, j

    u = (/ (-6 + 12 * real(i - 1, dp) / (n - 1), i = 1, n) /)
    do j = 1, n
        do i = 1, n
            intensity(i, j) = sinc(u(i))**2 * sinc(u(j))**2
        end do
    end do
    ! On a logarithmic scale, four decades down from the central peak, so that
    ! the faint side maxima show.
    decades = log10(max(intensity, 1.0e-4_dp))
    turned = (/ 0.1_dp * cos(turn), -0.1_dp * sin(turn), 0.0_dp, &
                0.1_dp * sin(turn), 0.1_dp * cos(turn), 0.0_dp /)
    ! The centre of the grid is corner (50.5, 50.5).
    turned(3) = 5 - 50.5_dp * (turned(1) + turned(2))
    turned(6) = 5 - 50.5_dp * (turned(4) + turned(5))

    call zvsfnam('images.png')
    call zvstart('png', 2, 1)

    ! Map 1 as 32 greys from black to white.
    call zvscmap1((/ (8 * i, i = 0, 31) /), (/ (8 * i, i = 0, 31) /), (/ (8 * i, i = 0, 31) /))
    call zvcol0(1)
    call zvenv(-6.0_dp, 6.0_dp, -6.0_dp, 6.0_dp, 1, 0)
    call zvlab('x', 'y', 'Square aperture: log intensity')
    ! All of the image is drawn, black at 10**-4 and white at 1.
    call zvimage(decades, -6.0_dp, 6.0_dp, -6.0_dp, 6.0_dp, -4.0_dp, 0.0_dp, &
                 -6.0_dp, 6.0_dp, -6.0_dp, 6.0_dp)
    ! The image covers the frame and its ticks: they are drawn again over it,
    ! the ticks in white, which shows on the black of the image, the frame in
    ! black over them.
    call zvcol0(0)
    call zvbox('bcst', 0.0_dp, 0, 'bcst', 0.0_dp, 0)
    call zvcol0(1)
    call zvbox('bc', 0.0_dp, 0, 'bc', 0.0_dp, 0)

    ! Map 1 from black through red to yellow.
    call zvscmap1l(.true., (/ 0.0_dp, 0.5_dp, 1.0_dp /), (/ 0.0_dp, 1.0_dp, 1.0_dp /), &
                   (/ 0.0_dp, 0.0_dp, 1.0_dp /), (/ 0.0_dp, 0.0_dp, 0.0_dp /))
    call zvcol0(1)
    call zvenv(-2.0_dp, 12.0_dp, -2.0_dp, 12.0_dp, 1, 0)
    call zvlab('x', 'y', 'Turned by 30 degrees')
    call zvimagefr_tr(decades, -2.0_dp, 12.0_dp, -2.0_dp, 12.0_dp, -4.0_dp, 0.0_dp, &
                      -4.0_dp, 0.0_dp, turned)
    call zvcol0(1)
    call zvbox('bcst', 0.0_dp, 0, 'bcst', 0.0_dp, 0)
    call zvend()

contains

    ! sin(pi u) / (pi u), 1 at u = 0.
    real(kind=dp) function sinc(u)
        real(kind=dp), intent(in) :: u

        if (abs(u) < 1.0e-12_dp) then
            sinc = 1
        else
            sinc = sin(pi * u) / (pi * u)
        end if
    end function sinc
end program images
