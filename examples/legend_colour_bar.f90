! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The response of a damped oscillator driven at three damping ratios, with a
! legend naming each curve (zvlegend_2); beside it the gain in decibels over
! frequency and damping, shaded between levels, with a colour bar of those
! levels (zvcolorbar_2).  Two sub-pages on one page, legend_colour_bar.png.
program legend_colour_bar
    use zevrix_checked
    implicit none
    integer, parameter :: dp = zevrix_real
    integer, parameter :: n = 101, n_damping = 41, n_levels = 11
    integer, parameter :: line_entry = 4, symbol_entry = 8
    real(kind=dp), parameter :: damping(3) = (/ 0.1_dp, 0.25_dp, 0.5_dp /)
    integer, parameter :: colours(3) = (/ 2, 3, 4 /)
    real(kind=dp) :: frequency(n), gain(n, 3), zeta(n_damping), decibels(n, n_damping)
    real(kind=dp) :: levels(1, n_levels)
    real(kind=dp) :: legend_width, legend_height, bar_width, bar_height
    integer :: i, k

    frequency = (/ (2 * real(i - 1, dp) / (n - 1), i = 1, n) /)
    do k = 1, 3
        gain(:, k) = amplitude(frequency, damping(k))
    end do
    zeta = (/ (0.1_dp + 0.9_dp * (k - 1) / (n_damping - 1), k = 1, n_damping) /)
    do k = 1, n_damping
        decibels(:, k) = 20 * log10(amplitude(frequency, zeta(k)))
    end do
    levels(1, :) = (/ (-15 + 3 * (i - 1), i = 1, n_levels) /)

    call zvsfnam('legend_colour_bar.png')
    call zvstart('png', 2, 1)

    call zvcol0(1)
    call zvenv(0.0_dp, 2.0_dp, 0.0_dp, 7.5_dp, 0, 0)
    call zvlab('driving / natural frequency', 'amplitude gain', 'Resonance')
    do k = 1, 3
        call zvcol0(colours(k))
        call zvline(frequency, gain(:, k))
    end do
    ! The sharpest curve also shows its samples near the peak, as circles.
    call zvcol0(2)
    call zvpoin(frequency(41:61:4), gain(41:61:4, 1), 4)
    call zvcol0(1)
    ! A white box outlined in black, its corner 5% in from the top right;
    ! samples a tenth of the viewport wide.  Three line entries and one of
    ! symbols (the red circle of point code 4, as the samples are drawn),
    ! their texts in black.
    call zvlegend_2(legend_width, legend_height, 0, 0, 0.05_dp, 0.05_dp, 0.1_dp, 0, 1, 1, 0, 0, &
                    (/ line_entry, line_entry, line_entry, symbol_entry /), &
                    1.0_dp, 1.0_dp, 2.0_dp, 0.0_dp, (/ 1, 1, 1, 1 /), &
                    (/ 'damping 0.1 ', 'damping 0.25', 'damping 0.5 ', 'samples     ' /), &
                    (/ 0, 0, 0, 0 /), (/ 0, 0, 0, 0 /), (/ 0.0_dp, 0.0_dp, 0.0_dp, 0.0_dp /), &
                    (/ 0.0_dp, 0.0_dp, 0.0_dp, 0.0_dp /), (/ colours, 0 /), (/ 1, 1, 1, 1 /), &
                    (/ 1.0_dp, 1.0_dp, 1.0_dp, 0.0_dp /), (/ 0, 0, 0, 2 /), &
                    (/ 0.0_dp, 0.0_dp, 0.0_dp, 1.0_dp /), (/ 0, 0, 0, 1 /), &
                    (/ ' ', ' ', ' ', '4' /))

    ! A viewport of its own, leaving room on the right for the colour bar.
    call zvadv(0)
    call zvvpor(0.15_dp, 0.75_dp, 0.12_dp, 0.9_dp)
    call zvwind(0.0_dp, 2.0_dp, 0.1_dp, 1.0_dp)
    call zvshades_multiple_1(decibels, '', 0.0_dp, 2.0_dp, 0.1_dp, 1.0_dp, levels(1, :), &
                             1.0_dp, 0, 0.0_dp, frequency, zeta)
    call zvcol0(1)
    call zvbox('bcnst', 0.0_dp, 0, 'bcnstv', 0.0_dp, 0)
    call zvlab('driving / natural frequency', 'damping ratio', 'Gain over damping')
    ! A bar a twentieth of the viewport wide and as high, just right of it.
    call zvcolorbar_2(bar_width, bar_height, 0, 0, 0.02_dp, 0.0_dp, 0.05_dp, 1.0_dp, 0, 1, 1, &
                      0.0_dp, 0.0_dp, 0, 0.0_dp, (/ 0 /), (/ 'dB' /), (/ 'bcvtm' /), &
                      (/ 0.0_dp /), (/ 0 /), (/ n_levels /), levels)
    call zvend()
    print '(a, 2f7.3)', 'legend size: ', legend_width, legend_height

contains

    ! The steady amplitude of a driven oscillator relative to its static
    ! displacement, at frequency ratios w and damping ratio z.
    function amplitude(w, z) result(a)
        real(kind=dp), intent(in) :: w(:), z
        real(kind=dp) :: a(size(w))

        a = 1 / sqrt((1 - w**2)**2 + (2 * z * w)**2)
    end function amplitude
end program legend_colour_bar
