! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The one real kind of the binding, the core library's 8-byte double, and
! the sizes of its text buffers: a character variable of text_buffer_length
! bytes holds up to longest_text characters and their NUL, and its integer
! twin holds the same bytes in text_buffer_words integers of four bytes.
module zevrix_kinds
    implicit none
    private
    public :: zv_real, text_buffer_length, longest_text, text_buffer_words

    integer, parameter :: zv_real = kind(1.0d0)
    integer, parameter :: text_buffer_length = 320
    integer, parameter :: longest_text = text_buffer_length - 1
    integer, parameter :: text_buffer_words = text_buffer_length / 4
end module zevrix_kinds
