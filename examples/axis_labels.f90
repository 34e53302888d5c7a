! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Air temperature over one day, with axis labels written by the program: the
! hours as clock times and the temperatures with their unit.  The warmest
! reading is marked with a note beside it, and the station named in the right
! margin.  One page, axis_labels.png.
module clock_labels
    use zevrix_checked, only: zevrix_real
    implicit none
    private
    public :: clock_label

    integer, parameter :: dp = zevrix_real

contains

    ! The core asks for each numeric label with its axis (1 for x), the value
    ! and a text of length characters to fill.  A module procedure, so that
    ! passing it needs no trampoline on the stack.
    subroutine clock_label(axis, value, label, length)
        integer, intent(in) :: axis, length
        real(kind=dp), intent(in) :: value
        character(len=length), intent(out) :: label
        integer :: minutes, status

        if (axis == 1) then
            minutes = nint(60 * value)
            write (label, '(i2.2, a, i2.2)', iostat=status) minutes / 60, ':', mod(minutes, 60)
        else
            write (label, '(i0, a)', iostat=status) nint(value), ' C'
        end if
        if (status /= 0) label = '*'
    end subroutine clock_label

end module clock_labels

program axis_labels
    use zevrix_checked
    use clock_labels, only: clock_label
    implicit none
    integer, parameter :: dp = zevrix_real
    integer, parameter :: n = 25
    real(kind=dp), parameter :: pi = 3.14159265358979_dp
    real(kind=dp) :: hour(n), temperature(n)
    integer :: i, warmest

    do i = 1, n
        hour(i) = i - 1
        temperature(i) = 14 + 7 * sin(2 * pi * (hour(i) - 9) / 24) + 0.8_dp * sin(3.7_dp * i)
    end do
    warmest = maxloc(temperature, 1)

    call zvsdev('png')
    call zvsfnam('axis_labels.png')
    call zvinit()
    call zvadv(0)
    call zvvsta()
    ! Half an hour to spare either side keeps the first and last markers
    ! whole inside the frame.
    call zvwind(-0.5_dp, 24.5_dp, 0.0_dp, 25.0_dp)

    ! Ticks every 6 hours and every 5 degrees, labelled by clock_label while
    ! it is registered.
    call zvcol0(1)
    call zvslabelfunc_on(clock_label)
    call zvbox('bcnst', 6.0_dp, 6, 'bcnstv', 5.0_dp, 5)
    call zvslabelfunc_none()
    call zvlab('time of day', 'air temperature', 'One day at the station')

    call zvcol0(5)
    call zvwidth(2.0_dp)
    call zvline(hour, temperature)
    call zvwidth(1.0_dp)
    call zvpoin(hour, temperature, 6)

    call zvcol0(2)
    call zvptex(hour(warmest) + 0.5_dp, temperature(warmest) + 1.5_dp, 1.0_dp, 0.0_dp, 0.0_dp, &
                'warmest reading')
    call zvcol0(9)
    call zvmtex('r', 2.0_dp, 0.5_dp, 0.5_dp, 'Station 7, 1 m above ground')
    call zvend()
end program axis_labels
