! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers for the text conversions.  C hands over bytes and lengths; the
! drivers turn them into Fortran character variables of exactly those
! lengths, convert, and hand the destination's bytes back.
module text_drivers
    use iso_c_binding, only: c_char, c_int
    use zevrix_strutils
    implicit none
    private
    public :: drive_zvstrf2c, drive_zvstrc2f

contains

    subroutine drive_zvstrf2c(source, source_length, destination, destination_length) &
            bind(C, name='drive_zvstrf2c')
        integer(c_int), value :: source_length, destination_length
        character(kind=c_char), intent(in) :: source(source_length)
        character(kind=c_char), intent(inout) :: destination(destination_length)
        character(len=source_length) :: fstring
        character(len=destination_length) :: cstring

        fstring = transfer(source, fstring)
        cstring = transfer(destination, cstring)
        call zvstrf2c(fstring, cstring)
        destination = transfer(cstring, destination)
    end subroutine drive_zvstrf2c

    subroutine drive_zvstrc2f(source, source_length, destination, destination_length) &
            bind(C, name='drive_zvstrc2f')
        integer(c_int), value :: source_length, destination_length
        character(kind=c_char), intent(in) :: source(source_length)
        character(kind=c_char), intent(inout) :: destination(destination_length)
        character(len=source_length) :: cstring
        character(len=destination_length) :: fstring

        cstring = transfer(source, cstring)
        fstring = transfer(destination, fstring)
        call zvstrc2f(cstring, fstring)
        destination = transfer(fstring, destination)
    end subroutine drive_zvstrc2f

end module text_drivers
