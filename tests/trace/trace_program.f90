! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Contours and vectors with each coordinate choice, over one matrix whose
! values are all distinct and larger than the trace shows in each direction;
! the trace shows how each choice reaches the core.  Prints one line when it
! is done.
program trace_program
    use zevrix
    implicit none
    integer, parameter :: dp = kind(1.0d0)
    integer, parameter :: nx = 5, ny = 6
    real(kind=dp) :: z(nx, ny), xg2(nx, ny), yg2(nx, ny)
    integer :: i
    real(kind=dp), parameter :: levels(2) = (/ 2.5_dp, 4.5_dp /)
    real(kind=dp), parameter :: xg1(nx) = (/ 10, 20, 30, 40, 50 /)
    real(kind=dp), parameter :: yg1(ny) = (/ -1, -2, -3, -4, -5, -6 /)
    ! tx = 2 x + 10, ty = 3 y + 20
    real(kind=dp), parameter :: tr(6) = (/ 2.0_dp, 0.0_dp, 10.0_dp, 0.0_dp, 3.0_dp, 20.0_dp /)

    z = reshape((/ (i, i = 1, nx * ny) /), (/ nx, ny /))
    xg2 = 100 + z
    yg2 = -100 - z

    call zvinit()
    call zvcontour_0(z, 1, nx, 1, ny, levels)
    call zvcontour_1(z, 1, nx, 1, ny, levels, xg1, yg1)
    call zvcontour_2(z, 1, nx, 1, ny, levels, xg2, yg2)
    call zvcontour_tr(z, 1, nx, 1, ny, levels, tr)
    call zvvectors_0(z, -z, 0.5_dp)
    call zvvectors_1(z, -z, 0.5_dp, xg1, yg1)
    call zvvectors_2(z, -z, 0.5_dp, xg2, yg2)
    call zvvectors_tr(z, -z, 0.5_dp, tr)
    call zvend()
    print '(a)', 'trace_program: done'
end program trace_program
