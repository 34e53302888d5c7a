! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The nine text buffers.  The k-th text argument of a procedure is converted
! into stringk; its 320 bytes are then copied into sk, separate storage that
! the stubs receive and read as a NUL-terminated byte string.  Zero-filled
! when the library is loaded.
module zevrix_str
    use zevrix_kinds, only: text_buffer_length, text_buffer_words
    implicit none
    private
    public :: string1, string2, string3, string4, string5, string6, string7, string8, string9
    public :: s1, s2, s3, s4, s5, s6, s7, s8, s9

    character(len=text_buffer_length) :: string1, string2, string3, string4, string5, string6, string7, &
                          string8, string9
    integer, dimension(text_buffer_words) :: s1, s2, s3, s4, s5, s6, s7, s8, s9
end module zevrix_str
