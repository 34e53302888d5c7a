! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Calls every interface of zevrix_checked once, and every stub a program
! calls without one, with literals and variables of the kinds the reference
! gives and text as character: the statements, one per row of
! call_table.txt, are included from call_table_calls.inc.  The variables
! and procedures they name are declared here.
program call_table_program
    use zevrix_checked
    use zevrix_str, only: string1
    implicit none
    integer :: i1, i2, i3, i4, i5, argc, id, i
    integer :: marks(1), spaces(1), pens(4), reds(2), greens(2), blues(2)
    integer :: options(2), colours(2), patterns(2), counts(1)
    real(kind=zevrix_real) :: r1, r2, r3, r4, r5, r6, ctime, width, height
    real(kind=zevrix_real) :: x(3), y(3), z3(3), z(2, 2), xg(2, 2), yg(2, 2), tr(6), levels(3)
    real(kind=zevrix_real) :: corners_x(3, 3), corners_y(3, 3), grid(2, 2), alphas(2)
    real(kind=zevrix_real) :: scales(2), ticks(1), values(1, 2)
    character(len=16) :: time_format
    character(len=320) :: text_out
    character(len=8) :: arguments(3)
    character(len=5) :: entries(2), symbols(2)
    integer :: plot_memory(4), cursor(8)
    integer, external :: zvgetcursor
    external :: table_label, table_transform, table_map_form

    i1 = 11
    i2 = 12
    argc = 3
    id = 0
    r1 = 1.5_zevrix_real
    r2 = 2.5_zevrix_real
    r3 = 3.5_zevrix_real
    r4 = 4.5_zevrix_real
    marks = 300
    spaces = 700
    pens = (/ 1, 2, 3, 4 /)
    reds = (/ 255, 0 /)
    greens = (/ 0, 255 /)
    blues = (/ 10, 20 /)
    alphas = (/ 0.5_zevrix_real, 1.0_zevrix_real /)
    options = (/ 1, 3 /)
    colours = (/ 2, 4 /)
    patterns = (/ 0, 1 /)
    counts = 2
    scales = (/ 0.5_zevrix_real, 0.25_zevrix_real /)
    ticks = 0.5_zevrix_real
    values = reshape((/ 0.25_zevrix_real, 0.75_zevrix_real /), shape(values))
    x = (/ 1, 2, 3 /)
    y = (/ 4, 5, 6 /)
    z3 = (/ 7, 8, 9 /)
    z = reshape((/ 1, 2, 3, 4 /), shape(z))
    xg = reshape((/ 10, 11, 12, 13 /), shape(xg))
    yg = reshape((/ 20, 21, 22, 23 /), shape(yg))
    corners_x = reshape((/ (real(i, zevrix_real), i = 1, 9) /), shape(corners_x))
    corners_y = -corners_x
    tr = (/ 2, 0, 1, 0, 3, 1 /)
    levels = (/ 1.5_zevrix_real, 2.5_zevrix_real, 3.5_zevrix_real /)
    string1 = 'plot.svg'//achar(0)
    time_format = '%H:%M'
    arguments(1) = 'prog'//achar(0)
    arguments(2) = '-dev'//achar(0)
    arguments(3) = 'svg'//achar(0)
    entries = (/ 'one  ', 'two  ' /)
    symbols = (/ '#(1)', '#(2)' /)

    include 'call_table_calls.inc'
end program call_table_program

! Procedures handed to the stubs.  The core calls only the map form here.
subroutine table_label()
end subroutine table_label

subroutine table_transform()
end subroutine table_transform

! Moves every point by one in x.
subroutine table_map_form(n, x, y)
    use zevrix_checked, only: zevrix_real
    implicit none
    integer, intent(in) :: n
    real(kind=zevrix_real), intent(inout) :: x(n), y(n)

    x = x + 1
    y = y
end subroutine table_map_form
