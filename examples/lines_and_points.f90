! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! A damped pendulum: the model as a line with its envelope dashed, the
! measured angles as circles with error bars, and beside it a histogram of
! how far the measurements fall from the model.  Two sub-pages side by side
! on one page, drawn twice: as a picture to look at, lines_and_points.png,
! and as vector output for a paper, lines_and_points.pdf.
program lines_and_points
    use zevrix_checked
    implicit none
    integer, parameter :: dp = zevrix_real
    integer, parameter :: n_model = 201, n_measured = 26
    real(kind=dp), parameter :: uncertainty = 0.08_dp
    real(kind=dp) :: t(n_model), angle(n_model), envelope(n_model)
    real(kind=dp) :: t_measured(n_measured), measured(n_measured), residual(n_measured)
    integer :: i

    do i = 1, n_model
        t(i) = 10.0_dp * (i - 1) / (n_model - 1)
    end do
    envelope = exp(-t / 4)
    angle = envelope * cos(2 * t)
    ! Measured every 0.4 s; the deviations stand in for the noise of a real
    ! measurement.
    do i = 1, n_measured
        t_measured(i) = 0.4_dp * (i - 1)
        residual(i) = 0.06_dp * sin(12.9898_dp * i) * cos(4.1414_dp * i * i)
    end do
    measured = exp(-t_measured / 4) * cos(2 * t_measured) + residual

    call zvsfnam('lines_and_points.png')
    call zvstart('png', 2, 1)
    call draw_page()
    call zvend()
    call zvsfnam('lines_and_points.pdf')
    call zvstart('pdf', 2, 1)
    call draw_page()
    call zvend()

contains

    ! The model and the measurements on the left, the residuals on the right.
    subroutine draw_page()
        ! The box is drawn in the current colour; axis = 1 adds the line y = 0.
        ! Half a second to spare either side keeps the first and last
        ! circles whole inside the frame.
        call zvcol0(1)
        call zvenv(-0.5_dp, 10.5_dp, -1.0_dp, 1.2_dp, 0, 1)
        call zvlab('time (s)', 'angle (rad)', 'Damped pendulum')
        call zvcol0(4)
        call zvwidth(2.0_dp)
        call zvline(t, angle)
        call zvwidth(1.0_dp)
        call zvlsty(2)
        call zvline(t, envelope)
        call zvline(t, -envelope)
        call zvlsty(1)
        call zvcol0(2)
        ! Symbol 4 is a circle.
        call zvpoin(t_measured, measured, 4)
        call zverry(t_measured, measured - uncertainty, measured + uncertainty)

        call zvcol0(1)
        call zvenv(-0.1_dp, 0.1_dp, 0.0_dp, 10.0_dp, 0, 0)
        call zvlab('measured - model (rad)', 'measurements', 'Residuals')
        call zvcol0(3)
        call zvhist(residual, -0.1_dp, 0.1_dp, 8, 0)
    end subroutine draw_page

end program lines_and_points
