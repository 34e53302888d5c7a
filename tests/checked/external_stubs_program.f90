! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! A program written before the checked module: it uses zevrix and declares
! the stubs it calls external, as a program without interfaces must for a
! function and may for a subroutine.
program external_stubs_program
    use zevrix
    implicit none
    external :: zvinit, zvend
    real(kind(1.0d0)), external :: zvranddf95
    real(kind(1.0d0)) :: x(3), y(3)

    x = (/ 0.0d0, 0.5d0, 1.0d0 /)
    y = zvranddf95()
    call zvinit()
    call zvline(x, y)
    call zvend()
end program external_stubs_program
