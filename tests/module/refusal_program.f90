! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! A program that makes the mistakes the core reports on standard error, as
! its first argument names:
!   short_array:   a stream is open and zvline gets a y shorter than its x;
!   before_zvinit: zvline, zvpoin and zvbox before zvinit, then a picture
!                  drawn as it should be.
! It runs to its end either way: a refused call returns.
program refusal_program
    use zevrix
    implicit none
    integer, parameter :: dp = kind(1.0d0)
    real(kind=dp) :: x(10), y(10)
    character(len=16) :: mistake
    integer :: i

    x = (/ (real(i, dp), i = 1, 10) /)
    y = x**2
    call get_command_argument(1, mistake)
    select case (mistake)
    case ('short_array')
        call zvinit()
        call zvline(x(1:10), y(1:5))
        call zvend()
    case ('before_zvinit')
        call zvline(x, y)
        call zvpoin(x, y, 2)
        call zvbox('bc', 0.0_dp, 0, 'bc', 0.0_dp, 0)
        call zvinit()
        call zvline(x, y)
        call zvend()
    case default
        print '(a)', 'refusal_program: no such mistake: ' // trim(mistake)
        error stop 1
    end select
end program refusal_program
