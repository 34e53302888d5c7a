! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Conversion between Fortran's blank-padded text and the core's
! NUL-terminated text.
module zevrix_strutils
    implicit none
    private
    public :: zvstrf2c, zvstrc2f

contains

    ! Blank-padded to NUL-terminated: the text without its trailing blanks,
    ! then a NUL.  The NUL always stays inside cstring, so a text that fills
    ! cstring up to its last character loses that character to the NUL, and
    ! a cstring of length 0 receives nothing at all.
    subroutine zvstrf2c(fstring, cstring)
        character(len=*), intent(in) :: fstring
        character(len=*), intent(inout) :: cstring
        integer, parameter :: blank = iachar(' ')
        integer :: last

        if (len(cstring) == 0) return
        cstring = fstring
        ! The last non-blank lies in the part of fstring that fits: the rest
        ! of cstring is padding, which is not searched.  A text without
        ! trailing blanks is told by its last character alone; only padding
        ! is worth len_trim's call into the run-time library, which scans
        ! whole words.  The code is compared because GNU Fortran turns a
        ! comparison of one character with a blank into that same call.
        last = min(len(fstring), len(cstring))
        if (last > 0) then
            if (iachar(fstring(last:last)) == blank) last = len_trim(fstring(1:last))
        end if
        last = min(last, len(cstring) - 1)
        cstring(last + 1:last + 1) = achar(0)
    end subroutine zvstrf2c

    ! NUL-terminated to blank-padded: everything from the first NUL on becomes
    ! blanks.  Without a NUL in what fits, fstring keeps the characters copied.
    subroutine zvstrc2f(cstring, fstring)
        character(len=*), intent(in) :: cstring
        character(len=*), intent(inout) :: fstring
        integer :: nul

        fstring = cstring
        nul = index(fstring, achar(0))
        if (nul > 0) fstring(nul:) = ' '
    end subroutine zvstrc2f

end module zevrix_strutils
