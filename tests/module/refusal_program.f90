! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! A program that makes the mistakes the core reports on standard error, as
! its first argument names:
!   short_array:   a stream is open and zvline gets a y shorter than its x;
!   before_zvinit: zvline, zvpoin and zvbox before zvinit, then a picture
!                  drawn as it should be;
!   after_zvend:   a picture, then zvline and zvbox after zvend;
!   misspelt_device, capital_device: zvsdev('pgn') or zvsdev('PNG');
!   file_without_device: only zvsfnam('plot.png');
!   extension_of_another_device: zvsdev('png') with zvsfnam('plot.svg');
!   unwritable_page: a page for a file in a folder that does not exist;
!   full_disk:     a page for /dev/full, whose bytes fail when they are flushed.
! It runs to its end either way: a refused call returns.  Where a mistake
! must leave no file behind, the program stops with an error if it finds one.
program refusal_program
    use zevrix
    implicit none
    integer, parameter :: dp = kind(1.0d0)
    real(kind=dp) :: x(10), y(10)
    character(len=32) :: mistake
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
    case ('after_zvend')
        call zvinit()
        call zvline(x, y)
        call zvend()
        call zvline(x, y)
        call zvbox('bc', 0.0_dp, 0, 'bc', 0.0_dp, 0)
    case ('misspelt_device')
        call draw_to('pgn', '', 'zevrix.pgn')
    case ('capital_device')
        call draw_to('PNG', '', 'zevrix.PNG')
    case ('file_without_device')
        call draw_to('', 'plot.png', 'plot.png')
    case ('extension_of_another_device')
        call draw_to('png', 'plot.svg', 'plot.svg')
    case ('unwritable_page')
        call draw_to('png', 'no/such/folder/plot.png', 'no/such/folder/plot.png')
    case ('full_disk')
        call draw_to('png', '/dev/full', '')
    case default
        print '(a)', 'refusal_program: no such mistake: ' // trim(mistake)
        error stop 1
    end select
contains

    ! Draws a picture for the device and file (each left unset when blank),
    ! and stops with an error if that leaves the file named unwanted (none
    ! when blank).
    subroutine draw_to(device, file, unwanted)
        character(len=*), intent(in) :: device, file, unwanted
        logical :: exists
        integer :: unit

        if (len(unwanted) > 0) then
            open (newunit=unit, file=unwanted, status='unknown', err=1)
            close (unit, status='delete')
        end if
1       if (len(device) > 0) call zvsdev(device)
        if (len(file) > 0) call zvsfnam(file)
        call zvinit()
        call zvenv(0.0_dp, 10.0_dp, 0.0_dp, 100.0_dp, 0, 0)
        call zvline(x, y)
        call zvend()
        if (len(unwanted) == 0) return
        inquire (file=unwanted, exist=exists)
        if (exists) then
            print '(a)', 'refusal_program: ' // unwanted // ' was written'
            error stop 1
        end if
    end subroutine draw_to
end program refusal_program
