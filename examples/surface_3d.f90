! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! A ripple spreading from a stone dropped in a pond, as a surface seen from
! 35 degrees above the water and turned 40 degrees, coloured by height, with
! three contour levels on it and below it (zvsurf3d), in a 3-D box with
! labelled axes.  One page, surface_3d.png.
program surface_3d
    use zevrix_checked
    implicit none
    integer, parameter :: dp = zevrix_real
    integer, parameter :: n = 41
    real(kind=dp), parameter :: levels(3) = (/ -0.2_dp, 0.0_dp, 0.4_dp /)
    real(kind=dp) :: x(n), y(n), height(n, n), r
    integer :: i, j

    x = (/ (-3 + 6 * real(i - 1, dp) / (n - 1), i = 1, n) /)
    y = x
    do j = 1, n
        do i = 1, n
            r = sqrt(x(i)**2 + y(j)**2)
            height(i, j) = cos(3 * r) * exp(-r / 1.5_dp)
        end do
    end do

    call zvsdev('png')
    call zvsfnam('surface_3d.png')
    call zvinit()
    call zvadv(0)
    call zvvpor(0.0_dp, 1.0_dp, 0.0_dp, 0.9_dp)
    call zvwind(-1.0_dp, 1.0_dp, -0.9_dp, 1.5_dp)
    call zvcol0(1)
    call zvlab('', '', 'Ripple on a pond')
    ! A base of 1 by 1 and a height of 1 in the window; x and y from -3 to 3,
    ! the height from -1 to 1.
    call zvw3d(1.0_dp, 1.0_dp, 1.0_dp, -3.0_dp, 3.0_dp, -3.0_dp, 3.0_dp, -1.0_dp, 1.0_dp, &
               35.0_dp, 40.0_dp)
    call zvbox3('bnstu', 'x (m)', 0.0_dp, 0, 'bnstu', 'y (m)', 0.0_dp, 0, &
                'bcdmnstuv', 'height (cm)', 0.0_dp, 0)
    ! The option word tells the core how to draw the surface and where to
    ! mark the contour levels (core/DRAWING.md lists the bits the stand-in
    ! core reads): coloured by height (4), the levels on the base of the box
    ! (8) and on the surface itself (32), all in the pen's black.
    call zvsurf3d(x, y, height, 4 + 8 + 32, levels)
    call zvend()
end program surface_3d
