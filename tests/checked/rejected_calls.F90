! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Calls that the checked module makes the compiler refuse, one case per
! value of CASE: most would hand the core something other than what the
! stub reads.  The same calls with the right kinds are in checked_drivers.f90.
program rejected_calls
    use zevrix_checked
    use zevrix_str, only: s1
    implicit none
    real :: xmin, xmax, ymin, ymax
    integer :: colour

    xmin = 0
    xmax = 1
    ymin = 0
    ymax = 1
    colour = 2
#if CASE == 1
    ! Default reals where the stub reads 8-byte reals.
    call zvenv(0.0, 1.0, 0.0, 1.0, 0, 0)
#elif CASE == 2
    call zvwind(0, 1, 0, 1)
#elif CASE == 3
    call zvcol0(2.0d0)
#elif CASE == 4
    ! The stub would read two integers past the last argument.
    call zvenv(0d0, 1d0, 0d0, 1d0)
#elif CASE == 5
    ! The core would write 8 bytes into each 4-byte variable.
    call zvgvpw(xmin, xmax, ymin, ymax)
#elif CASE == 6
    ! Compiled with -fdefault-integer-8: the variable is 8 bytes, of which
    ! the stub would read the low 4.
    call zvcol0(colour)
#elif CASE == 7
    ! The stub reads the flag as an integer: a logical's storage is not 1
    ! for true with every compiler.
    call zvspal17('cmap1.pal'//achar(0), .true.)
#elif CASE == 8
    ! Text is character: an integer text buffer is the module procedures'
    ! own way of passing it.
    call zvlab7(s1, 'y'//achar(0), 'title'//achar(0))
#endif
    print *, xmin, xmax, ymin, ymax
end program rejected_calls
