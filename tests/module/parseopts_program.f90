! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! A program that hands its own command line to zvparseopts and then lets the
! C++ check compare what reached the core with that command line.  It stops
! with a failure status when the check fails.
program parseopts_program
    use iso_c_binding, only: c_int
    implicit none
    interface
        integer(c_int) function check_parseopts(mode) bind(C, name='check_parseopts')
            import :: c_int
            integer(c_int), value :: mode
        end function check_parseopts
    end interface
    ! A mode that no count, length or flag of the call could be mistaken for.
    integer, parameter :: mode = 12345

    call zvparseopts(mode)
    if (check_parseopts(mode) /= 0) error stop 1
end program parseopts_program
