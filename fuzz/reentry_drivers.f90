! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The module procedures the reentry target calls: the outer calls during
! which the core calls back one of the program's procedures, and the calls
! those procedures make.  The map forms are the target's own, in C++.
module reentry_drivers
    use iso_c_binding, only: c_double, c_int
    use zevrix
    implicit none
    private
    public :: fuzz_reentry_outer, fuzz_reentry_module_call

    integer, parameter :: dp = c_double

    interface
        subroutine fuzz_map_form(n, x, y) bind(C, name='fuzz_map_form')
            import :: c_int, c_double
            integer(c_int), intent(in) :: n
            real(c_double), dimension(n), intent(inout) :: x, y
        end subroutine fuzz_map_form

        ! Any map form but the outer call's: it must never run in its place.
        subroutine fuzz_intruding_map_form(n, x, y) bind(C, name='fuzz_intruding_map_form')
            import :: c_int, c_double
            integer(c_int), intent(in) :: n
            real(c_double), dimension(n), intent(inout) :: x, y
        end subroutine fuzz_intruding_map_form
    end interface

contains

    ! 0: zvmap1, 1: zvmeridians1, each with fuzz_map_form; 2: zvbox, whose
    ! numbers the label procedure writes; 3: zvptex, placed through the
    ! transform procedure.
    subroutine fuzz_reentry_outer(outer) bind(C, name='fuzz_reentry_outer')
        integer(c_int), value :: outer

        select case (outer)
        case (0)
            call zvmap1(fuzz_map_form, 'globe', -180.0_dp, 180.0_dp, -90.0_dp, 90.0_dp)
        case (1)
            call zvmeridians1(fuzz_map_form, 180.0_dp, 90.0_dp, -180.0_dp, 180.0_dp, &
                              -90.0_dp, 90.0_dp)
        case (2)
            call zvbox('bcnst', 0.5_dp, 0, 'bcnstv', 0.5_dp, 0)
        case (3)
            call zvptex(0.5_dp, 0.5_dp, 1.0_dp, 0.0_dp, 0.5_dp, 'outer text')
        end select
    end subroutine fuzz_reentry_outer

    ! The module procedures a callback calls, as the target's table numbers
    ! them.
    subroutine fuzz_reentry_module_call(call_number) bind(C, name='fuzz_reentry_module_call')
        integer(c_int), value :: call_number
        real(kind=dp), dimension(3), parameter :: x = (/ 0.1_dp, 0.5_dp, 0.9_dp /)
        real(kind=dp), dimension(3), parameter :: y = (/ 0.2_dp, 0.8_dp, 0.4_dp /)
        character(len=40) :: version

        select case (call_number)
        case (0)
            call zvline(x, y)
        case (1)
            call zvpoin(x, y, 2)
        case (2)
            call zvlab('nested x', 'nested y', 'nested title')
        case (3)
            call zvptex(0.2_dp, 0.3_dp, 1.0_dp, 0.0_dp, 0.0_dp, 'nested text')
        case (4)
            call zvmap2('usa', -120.0_dp, -70.0_dp, 25.0_dp, 50.0_dp)
        case (5)
            call zvmap1(fuzz_intruding_map_form, 'usa', -120.0_dp, -70.0_dp, 25.0_dp, 50.0_dp)
        case (6)
            call zvmeridians2(30.0_dp, 30.0_dp, -120.0_dp, -70.0_dp, 25.0_dp, 50.0_dp)
        case (7)
            call zvparseopts(0)
        case (8)
            call zvabort('nested abort')
        case (9)
            call zvgver(version)
        case (10)
            call zvbox('bc', 0.0_dp, 0, 'bc', 0.0_dp, 0)
        case (11)
            call zvsfnam('nested.png')
        end select
    end subroutine fuzz_reentry_module_call

end module reentry_drivers
