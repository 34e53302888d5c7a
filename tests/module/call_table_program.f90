! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Calls every public procedure of the modules as a program that uses
! zevrix calls it: the statements, one per row of call_table.txt, are
! included from module_call_table_calls.inc.  The variables and procedures
! they name are declared here.
program module_call_table_program
    use zevrix
    use zevrix_strutils
    implicit none
    integer, parameter :: dp = kind(1.0d0)
    integer :: i, id, pens(4), ints(10)
    logical :: flags(12), status
    real(kind=dp) :: x(3), y(3), z3(3), ten(10), z(2, 2), xg(2, 2), yg(2, 2), tr(6), levels(3)
    real(kind=dp) :: corners_x(3, 3), corners_y(3, 3), grid(2, 2), block(4, 3), corners(5, 4)
    real(kind=dp) :: column(20, 1), values(3, 6), width, height, r
    character(len=8) :: text
    character(len=4) :: words(6)
    external :: table_map_form

    id = 0
    status = .false.
    pens = (/ 1, 2, 3, 4 /)
    ints = (/ (10 + i, i = 1, 10) /)
    flags = .true.
    flags(2) = .false.
    x = (/ 1, 2, 3 /)
    y = (/ 4, 5, 6 /)
    z3 = (/ 7, 8, 9 /)
    ten = (/ (real(i, dp), i = 1, 10) /)
    z = reshape((/ 1, 2, 3, 4 /), shape(z))
    xg = reshape((/ 10, 11, 12, 13 /), shape(xg))
    yg = reshape((/ 20, 21, 22, 23 /), shape(yg))
    tr = (/ 2, 0, 1, 0, 3, 1 /)
    levels = (/ 1.5_dp, 2.5_dp, 3.5_dp /)
    corners_x = reshape((/ (real(i, dp), i = 1, 9) /), shape(corners_x))
    corners_y = -corners_x
    grid = -1
    block = reshape((/ (real(i, dp), i = 1, 12) /), shape(block))
    corners = reshape((/ (real(i, dp), i = 1, 20) /), shape(corners))
    column = reshape((/ (real(i, dp), i = 1, 20) /), shape(column))
    values = reshape((/ (real(i, dp), i = 1, 18) /), shape(values))
    width = -1
    height = -1
    text = ''
    words = (/ 'a   ', 'b   ', 'c   ', 'd   ', 'e   ', 'f   ' /)

    include 'module_call_table_calls.inc'
end program module_call_table_program

! The map form handed to zvmap1 and zvmeridians1: moves every point by one
! in x.
subroutine table_map_form(n, x, y)
    implicit none
    integer, intent(in) :: n
    real(kind=kind(1.0d0)), intent(inout) :: x(n), y(n)

    x = x + 1
    y = y
end subroutine table_map_form
