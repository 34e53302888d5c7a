! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Calls of the binding made from inside the program's procedures that the
! core calls back: a map form (zvmap1, zvmeridians1), a transform procedure
! (while a line is drawn) and a label procedure (while a box is labelled).
! Each procedure counts how often it runs and makes the call the C side
! chose, at every run or at its first run only.
module callback_recording_drivers
    use iso_c_binding, only: c_double, c_int
    use zevrix
    implicit none
    private
    public :: drive_call_from_callback, callback_runs

    integer, parameter :: dp = c_double
    integer :: inner_call = 0, runs = 0
    logical :: every_run = .false.

contains

    subroutine make_inner_call()
        real(kind=dp), dimension(2), parameter :: line = (/ 0.5_dp, 1.5_dp /)

        runs = runs + 1
        if (runs > 1 .and. .not. every_run) return
        select case (inner_call)
        case (1)
            call zvmap2('inner', 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp)
        case (2)
            call zvlab('inner', 'y', 'title')
        case (3)
            call zvline(line, line)
        case (4)
            call zvcol0(4)
        case (5)
            call zvlab7('inner'//achar(0), 'y'//achar(0), 'title'//achar(0))
        case (6)
            call zvinit()
        case (7)
            call zvend()
        end select
    end subroutine make_inner_call

    subroutine calling_map_form(n, x, y)
        integer, intent(in) :: n
        real(kind=dp), dimension(n), intent(inout) :: x, y

        ! Moved a little, as a projection would.
        x = x + 0.25_dp
        y = y - 0.25_dp
        call make_inner_call()
    end subroutine calling_map_form

    subroutine calling_transform(x, y, tx, ty)
        real(kind=dp), intent(in) :: x, y
        real(kind=dp), intent(out) :: tx, ty

        tx = x
        ty = y
        call make_inner_call()
    end subroutine calling_transform

    subroutine calling_label(axis, value, label, length)
        integer, intent(in) :: axis, length
        real(kind=dp), intent(in) :: value
        character(len=length), intent(out) :: label

        if (value < 0) then
            label = '-'
        else
            label = achar(iachar('w') + axis)
        end if
        call make_inner_call()
    end subroutine calling_label

    ! callback 1: zvmap1; 2: zvmeridians1, 22 lines; 3: a line from (1, 3) to (9, 3)
    ! through a transform procedure; 4: a numbered box through a label
    ! procedure.  The transform and the label procedure are unregistered
    ! after.
    subroutine drive_call_from_callback(callback, inner, at_every_run) &
            bind(C, name='drive_call_from_callback')
        integer(c_int), value :: callback, inner, at_every_run

        inner_call = inner
        every_run = at_every_run /= 0
        runs = 0
        select case (callback)
        case (1)
            call zvmap1(calling_map_form, 'outer', 0.0_dp, 10.0_dp, 0.0_dp, 10.0_dp)
        case (2)
            call zvmeridians1(calling_map_form, 1.0_dp, 1.0_dp, 0.0_dp, 10.0_dp, 0.0_dp, 10.0_dp)
        case (3)
            call zvstransform1(calling_transform)
            call zvline((/ 1.0_dp, 9.0_dp /), (/ 3.0_dp, 3.0_dp /))
            call zvstransform3()
        case (4)
            call zvslabelfunc_on(calling_label)
            call zvbox('bcnst', 0.0_dp, 0, 'bcnstv', 0.0_dp, 0)
            call zvslabelfunc_none()
        end select
    end subroutine drive_call_from_callback

    integer(c_int) function callback_runs() bind(C, name='callback_runs')
        callback_runs = runs
    end function callback_runs

end module callback_recording_drivers
