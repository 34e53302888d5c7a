! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers for the logical conversions.  They are plain external procedures,
! called from C the way a Fortran program passes a logical, by reference, so
! that the storage behind it can hold any bit pattern.

subroutine drive_convert_to_int(l, result)
    use zevrix, only: convert_to_int
    implicit none
    logical, intent(in) :: l
    integer, intent(out) :: result

    result = convert_to_int(l)
end subroutine drive_convert_to_int

! result receives the storage of convert_to_log(i).
subroutine drive_convert_to_log(i, result)
    use zevrix, only: convert_to_log
    implicit none
    integer, intent(in) :: i
    integer, intent(out) :: result

    result = transfer(convert_to_log(i), result)
end subroutine drive_convert_to_log
