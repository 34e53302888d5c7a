! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Uses the installed modules and both libraries: a section through zvline
! and a text through zvlab.
program consumer
    use zevrix
    implicit none
    real(kind(1.0d0)) :: x(6) = (/ 1, 2, 3, 4, 5, 6 /)

    call zvinit()
    call zvline(x(1:6:2), x(2:6:2))
    call zvlab('x', 'y', 'installed')
    call zvend()
end program consumer
