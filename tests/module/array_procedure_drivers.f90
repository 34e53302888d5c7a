! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers for the simple array and colour-map procedures.
! drive_array_procedure calls one procedure, named by the C side, with
! arguments that follow one pattern, so that a single table on the C side
! says what each must hand to the core:
! - real arrays are sections of the columns of reals, in argument order
!   (the first real array column 1, the next column 2, ...), integer arrays
!   sections of the columns of ints in the same way;
! - the first array argument of a procedure is the section (1:n*step:step)
!   of its column, every later one (1:(n+4)*step:step): n elements, and four
!   more that the core must not read;
! - real scalars are 0.25, 1.25 in argument order, integer scalars 101, 102,
!   logical scalars true, texts 'text' with two trailing blanks, and a
!   logical array n - 1 flags alternately true and false, starting true;
! - zvscmap1l2 and zvscmap1la2 are reached through the generic names
!   zvscmap1l and zvscmap1la, without the flags.
module array_procedure_drivers
    use iso_c_binding, only: c_char, c_double, c_int
    use zevrix
    implicit none
    private
    public :: drive_array_procedure, drive_constant_sections, drive_zvrandd

    integer, parameter :: dp = c_double

    ! Called once the driver has made its own allocations, just before the
    ! procedure: the test may refuse the allocations that follow.
    interface
        subroutine before_array_procedure() bind(C, name='before_array_procedure')
        end subroutine before_array_procedure
    end interface

contains

    ! reals and ints have (n + 4) * step rows.
    subroutine drive_array_procedure(name, length, reals, ints, n, step) &
            bind(C, name='drive_array_procedure')
        integer(c_int), value :: length, n, step
        character(kind=c_char), intent(in) :: name(length)
        real(c_double), intent(in) :: reals((n + 4) * step, 5)
        integer(c_int), intent(in) :: ints((n + 4) * step, 3)
        character(len=length) :: procedure_name
        logical :: flags(max(n - 1, 0)), status
        real(kind=dp) :: random
        integer :: i, first, later

        procedure_name = transfer(name, procedure_name)
        first = n * step
        later = (n + 4) * step
        do i = 1, size(flags)
            flags(i) = mod(i, 2) == 1
        end do
        call before_array_procedure()
        select case (procedure_name)
        case ('zvline')
            call zvline(reals(1:first:step, 1), reals(1:later:step, 2))
        case ('zvline3')
            call zvline3(reals(1:first:step, 1), reals(1:later:step, 2), reals(1:later:step, 3))
        case ('zvfill')
            call zvfill(reals(1:first:step, 1), reals(1:later:step, 2))
        case ('zvfill3')
            call zvfill3(reals(1:first:step, 1), reals(1:later:step, 2), reals(1:later:step, 3))
        case ('zvgradient')
            call zvgradient(reals(1:first:step, 1), reals(1:later:step, 2), 0.25_dp)
        case ('zverrx')
            call zverrx(reals(1:first:step, 1), reals(1:later:step, 2), reals(1:later:step, 3))
        case ('zverry')
            call zverry(reals(1:first:step, 1), reals(1:later:step, 2), reals(1:later:step, 3))
        case ('zvpoin')
            call zvpoin(reals(1:first:step, 1), reals(1:later:step, 2), 101)
        case ('zvpoin3')
            call zvpoin3(reals(1:first:step, 1), reals(1:later:step, 2), reals(1:later:step, 3), &
                         101)
        case ('zvsym')
            call zvsym(reals(1:first:step, 1), reals(1:later:step, 2), 101)
        case ('zvbin')
            call zvbin(reals(1:first:step, 1), reals(1:later:step, 2), 101)
        case ('zvhist')
            call zvhist(reals(1:first:step, 1), 0.25_dp, 1.25_dp, 101, 102)
        case ('zvstring')
            call zvstring(reals(1:first:step, 1), reals(1:later:step, 2), 'text  ')
        case ('zvstring3')
            call zvstring3(reals(1:first:step, 1), reals(1:later:step, 2), &
                           reals(1:later:step, 3), 'text  ')
        case ('zvpoly3')
            call zvpoly3(reals(1:first:step, 1), reals(1:later:step, 2), reals(1:later:step, 3), &
                         flags, .true.)
        case ('zvsvect1')
            call zvsvect1(reals(1:first:step, 1), reals(1:later:step, 2), .true.)
        case ('zvxormod')
            call zvxormod(.true., status)
        case ('zvspause')
            call zvspause(.true.)
        case ('zvcpstrm')
            call zvcpstrm(101, .true.)
        case ('zvrandd')
            random = zvrandd()
        case ('zvscmap0')
            call zvscmap0(ints(1:first:step, 1), ints(1:later:step, 2), ints(1:later:step, 3))
        case ('zvscmap0a')
            call zvscmap0a(ints(1:first:step, 1), ints(1:later:step, 2), ints(1:later:step, 3), &
                           reals(1:later:step, 1))
        case ('zvscmap1')
            call zvscmap1(ints(1:first:step, 1), ints(1:later:step, 2), ints(1:later:step, 3))
        case ('zvscmap1a')
            call zvscmap1a(ints(1:first:step, 1), ints(1:later:step, 2), ints(1:later:step, 3), &
                           reals(1:later:step, 1))
        case ('zvscmap1l')
            call zvscmap1l(.true., reals(1:first:step, 1), reals(1:later:step, 2), &
                           reals(1:later:step, 3), reals(1:later:step, 4), flags)
        case ('zvscmap1l2')
            call zvscmap1l(.true., reals(1:first:step, 1), reals(1:later:step, 2), &
                            reals(1:later:step, 3), reals(1:later:step, 4))
        case ('zvscmap1la')
            call zvscmap1la(.true., reals(1:first:step, 1), reals(1:later:step, 2), &
                            reals(1:later:step, 3), reals(1:later:step, 4), &
                            reals(1:later:step, 5), flags)
        case ('zvscmap1la2')
            call zvscmap1la(.true., reals(1:first:step, 1), reals(1:later:step, 2), &
                             reals(1:later:step, 3), reals(1:later:step, 4), &
                             reals(1:later:step, 5))
        end select
    end subroutine drive_array_procedure

    ! Every array procedure but zvline (its write-back is mended on its own)
    ! with every second element of named constants, which live in read-only
    ! storage: a copy written back would crash here.  Each array reaches the
    ! core as 1, 3, 5 (2, 4, 6 for ints).
    subroutine drive_constant_sections() bind(C, name='drive_constant_sections')
        real(kind=dp), parameter :: r(6) = (/ 1, 2, 3, 4, 5, 6 /)
        integer, parameter :: i(6) = (/ 2, 3, 4, 5, 6, 7 /)
        logical, parameter :: l(2) = (/ .true., .false. /)

        call zvline3(r(1:5:2), r(1:5:2), r(1:5:2))
        call zvfill(r(1:5:2), r(1:5:2))
        call zvfill3(r(1:5:2), r(1:5:2), r(1:5:2))
        call zvgradient(r(1:5:2), r(1:5:2), 0.25_dp)
        call zverrx(r(1:5:2), r(1:5:2), r(1:5:2))
        call zverry(r(1:5:2), r(1:5:2), r(1:5:2))
        call zvpoin(r(1:5:2), r(1:5:2), 1)
        call zvpoin3(r(1:5:2), r(1:5:2), r(1:5:2), 1)
        call zvsym(r(1:5:2), r(1:5:2), 1)
        call zvbin(r(1:5:2), r(1:5:2), 1)
        call zvhist(r(1:5:2), 0.25_dp, 1.25_dp, 1, 0)
        call zvstring(r(1:5:2), r(1:5:2), 'text')
        call zvstring3(r(1:5:2), r(1:5:2), r(1:5:2), 'text')
        call zvpoly3(r(1:5:2), r(1:5:2), r(1:5:2), l, .true.)
        call zvsvect1(r(1:5:2), r(1:5:2), .true.)
        call zvscmap0(i(1:5:2), i(1:5:2), i(1:5:2))
        call zvscmap0a(i(1:5:2), i(1:5:2), i(1:5:2), r(1:5:2))
        call zvscmap1(i(1:5:2), i(1:5:2), i(1:5:2))
        call zvscmap1a(i(1:5:2), i(1:5:2), i(1:5:2), r(1:5:2))
        call zvscmap1l(.true., r(1:5:2), r(1:5:2), r(1:5:2), r(1:5:2), l)
        call zvscmap1l2(.true., r(1:5:2), r(1:5:2), r(1:5:2), r(1:5:2))
        call zvscmap1la(.true., r(1:5:2), r(1:5:2), r(1:5:2), r(1:5:2), r(1:5:2), l)
        call zvscmap1la2(.true., r(1:5:2), r(1:5:2), r(1:5:2), r(1:5:2), r(1:5:2))
    end subroutine drive_constant_sections

    function drive_zvrandd() bind(C, name='drive_zvrandd')
        real(c_double) :: drive_zvrandd

        drive_zvrandd = zvrandd()
    end function drive_zvrandd

end module array_procedure_drivers

! The drivers below are plain external procedures, called from C the way a
! Fortran program passes a logical, by reference, so that the storage behind
! each logical can hold any bit pattern.  Arrays are whole arrays of the
! lengths given; a strided logical array is every step-th element.

! zvpoly3(x(1:nx), y(1:nx), z(1:nx), draw(1:ndraw*step:step), counter_clockwise)
subroutine drive_zvpoly3(x, nx, draw, ndraw, step, counter_clockwise)
    use zevrix, only: zvpoly3
    implicit none
    integer, intent(in) :: nx, ndraw, step
    real(kind=kind(1.0d0)), intent(in) :: x(nx)
    logical, intent(in) :: draw(*), counter_clockwise

    call zvpoly3(x, x, x, draw(1:ndraw*step:step), counter_clockwise)
end subroutine drive_zvpoly3

! zvscmap1l or, with alpha /= 0, zvscmap1la, with x(1:nx) for every real
! array and the flags alt_hue_path(1:nflags).
subroutine drive_zvscmap1l(itype, x, nx, alt_hue_path, nflags, alpha)
    use zevrix, only: zvscmap1l, zvscmap1la
    implicit none
    integer, intent(in) :: nx, nflags, alpha
    logical, intent(in) :: itype, alt_hue_path(nflags)
    real(kind=kind(1.0d0)), intent(in) :: x(nx)

    if (alpha /= 0) then
        call zvscmap1la(itype, x, x, x, x, x, alt_hue_path)
    else
        call zvscmap1l(itype, x, x, x, x, alt_hue_path)
    end if
end subroutine drive_zvscmap1l

! zvxormod(mode, status); status_bits receives the storage of status.
subroutine drive_zvxormod(mode, status_bits)
    use zevrix, only: zvxormod
    implicit none
    logical, intent(in) :: mode
    integer, intent(out) :: status_bits
    logical :: status

    call zvxormod(mode, status)
    status_bits = transfer(status, status_bits)
end subroutine drive_zvxormod
