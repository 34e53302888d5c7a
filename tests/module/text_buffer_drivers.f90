! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Hands the C++ side of the tests the addresses of the nine text buffers of
! zevrix_str: the symbol name of a module variable is each compiler's own,
! the name of a bind(C) procedure is not.  Each buffer is passed by
! reference, so what arrives is the module variable's own storage.
module text_buffer_drivers
    use iso_c_binding, only: c_char, c_int
    use zevrix_str
    implicit none
    private
    public :: hand_over_text_buffers

    interface
        subroutine receive_text_buffer(k, string, s) bind(C, name='receive_text_buffer')
            import :: c_char, c_int
            integer(c_int), value :: k
            character(kind=c_char), dimension(*) :: string
            integer(c_int), dimension(*) :: s
        end subroutine receive_text_buffer
    end interface

contains

    subroutine hand_over_text_buffers() bind(C, name='hand_over_text_buffers')
        call receive_text_buffer(1, string1, s1)
        call receive_text_buffer(2, string2, s2)
        call receive_text_buffer(3, string3, s3)
        call receive_text_buffer(4, string4, s4)
        call receive_text_buffer(5, string5, s5)
        call receive_text_buffer(6, string6, s6)
        call receive_text_buffer(7, string7, s7)
        call receive_text_buffer(8, string8, s8)
        call receive_text_buffer(9, string9, s9)
    end subroutine hand_over_text_buffers

end module text_buffer_drivers
