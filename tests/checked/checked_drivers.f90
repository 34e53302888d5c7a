! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers of the checked module: the calls that rejected_calls.F90 gets
! refused, written with the right kinds, each generic name called beside
! the specific form it should resolve to, and text stubs called with the
! caller's own character variables.
module checked_drivers
    use iso_c_binding, only: c_char, c_double, c_int
    use zevrix_checked
    implicit none
    private
    public :: drive_accepted_calls, drive_generic, drive_text_in_place

    integer, parameter :: nx = 4, ny = 3

    ! checked_test.cpp: takes the address of text number k.
    interface
        subroutine receive_text(k, text) bind(C, name='receive_text')
            import :: c_char, c_int
            integer(c_int), value :: k
            character(kind=c_char), dimension(*), intent(in) :: text
        end subroutine receive_text
    end interface

contains

    ! zvenv, zvwind and zvcol0 with the values of the refused calls; the
    ! window that zvgvpw reads back goes to window.
    subroutine drive_accepted_calls(window) bind(C, name='drive_accepted_calls')
        real(c_double), intent(out) :: window(4)
        real(kind=zevrix_real) :: xmin, xmax, ymin, ymax

        call zvenv(0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, 1.0_zevrix_real, 0, 0)
        call zvwind(0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, 1.0_zevrix_real)
        call zvcol0(2)
        call zvgvpw(xmin, xmax, ymin, ymax)
        window = (/ xmin, xmax, ymin, ymax /)
    end subroutine drive_accepted_calls

    ! Mirrors the points of a map.
    subroutine mirror(n, x, y)
        integer, intent(in) :: n
        real(kind=zevrix_real), intent(inout) :: x(n), y(n)

        x = -x
        y = -y
    end subroutine mirror

    ! Form number form (from 1, in the order of the generic's interface in
    ! the checked module, zvshades_multiple_0 twice: without and with its
    ! logical) of the family (1 zvcont, 2 zvvect, 3 zvshade, 4 zvshades, 5
    ! zvimagefr, 6 zvlegend, 7 zvcolorbar, 8 zvmap, 9 zvmeridians), through
    ! the generic name when generic is not 0, else through the specific one.
    ! Arrays and scalars are the same for both, every value distinct.
    subroutine drive_generic(family, form, generic) bind(C, name='drive_generic')
        integer(c_int), value :: family, form, generic
        real(kind=zevrix_real) :: z(nx, ny), u(nx, ny), xg2(nx, ny), yg2(nx, ny)
        real(kind=zevrix_real) :: xg1(nx + 1), yg1(ny + 1), levels(3), tr(6)
        real(kind=zevrix_real) :: corners_x(nx + 1, ny + 1), corners_y(nx + 1, ny + 1)
        real(kind=zevrix_real) :: width, height, values(2, 2)
        integer :: i, case

        z = reshape((/ (0.5_zevrix_real * i, i = 1, nx * ny) /), shape(z))
        u = z + 100
        xg2 = z + 200
        yg2 = z + 300
        xg1 = (/ (10.0_zevrix_real + i, i = 1, nx + 1) /)
        yg1 = (/ (20.0_zevrix_real + i, i = 1, ny + 1) /)
        levels = (/ 1.0_zevrix_real, 2.0_zevrix_real, 4.0_zevrix_real /)
        tr = (/ 2.0_zevrix_real, 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                3.0_zevrix_real, 1.0_zevrix_real /)
        corners_x = 7
        corners_y = 8
        values = reshape((/ 0.25_zevrix_real, 0.5_zevrix_real, 0.75_zevrix_real, &
                            1.0_zevrix_real /), shape(values))
        width = 0
        height = 0
        case = 100 * family + 10 * form + merge(1, 0, generic /= 0)
        select case (case)
        ! Contours: the range forms contour 2 to 3 and 1 to 2, the _all forms all of z.
        case (111)
            call zvcont(z, 2, 3, 1, 2, levels)
        case (110)
            call zvcontour_0(z, 2, 3, 1, 2, levels)
        case (121)
            call zvcont(z, 2, 3, 1, 2, levels, xg1, yg1)
        case (120)
            call zvcontour_1(z, 2, 3, 1, 2, levels, xg1, yg1)
        case (131)
            call zvcont(z, 2, 3, 1, 2, levels, xg2, yg2)
        case (130)
            call zvcontour_2(z, 2, 3, 1, 2, levels, xg2, yg2)
        case (141)
            call zvcont(z, 2, 3, 1, 2, levels, tr)
        case (140)
            call zvcontour_tr(z, 2, 3, 1, 2, levels, tr)
        case (151)
            call zvcont(z, levels)
        case (150)
            call zvcontour_0_all(z, levels)
        case (161)
            call zvcont(z, levels, xg1, yg1)
        case (160)
            call zvcontour_1_all(z, levels, xg1, yg1)
        case (171)
            call zvcont(z, levels, xg2, yg2)
        case (170)
            call zvcontour_2_all(z, levels, xg2, yg2)
        case (181)
            call zvcont(z, levels, tr)
        case (180)
            call zvcontour_tr_all(z, levels, tr)
        ! Vectors.
        case (211)
            call zvvect(z, u, 0.5_zevrix_real)
        case (210)
            call zvvectors_0(z, u, 0.5_zevrix_real)
        case (221)
            call zvvect(z, u, 0.5_zevrix_real, xg1, yg1)
        case (220)
            call zvvectors_1(z, u, 0.5_zevrix_real, xg1, yg1)
        case (231)
            call zvvect(z, u, 0.5_zevrix_real, xg2, yg2)
        case (230)
            call zvvectors_2(z, u, 0.5_zevrix_real, xg2, yg2)
        case (241)
            call zvvect(z, u, 0.5_zevrix_real, tr)
        case (240)
            call zvvectors_tr(z, u, 0.5_zevrix_real, tr)
        ! Single-range shades.
        case (311)
            call zvshade(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                         1.0_zevrix_real, 1.0_zevrix_real, 2.0_zevrix_real, 0, 0.5_zevrix_real, &
                         1.0_zevrix_real, 1, 1.5_zevrix_real, 2, 2.5_zevrix_real)
        case (310)
            call zvshade_single_0(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                                  1.0_zevrix_real, 1.0_zevrix_real, 2.0_zevrix_real, 0, &
                                  0.5_zevrix_real, 1.0_zevrix_real, 1, 1.5_zevrix_real, 2, &
                                  2.5_zevrix_real)
        case (321)
            call zvshade(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                         1.0_zevrix_real, 1.0_zevrix_real, 2.0_zevrix_real, 0, 0.5_zevrix_real, &
                         1.0_zevrix_real, 1, 1.5_zevrix_real, 2, 2.5_zevrix_real, xg1, yg1)
        case (320)
            call zvshade_single_1(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                                  1.0_zevrix_real, 1.0_zevrix_real, 2.0_zevrix_real, 0, &
                                  0.5_zevrix_real, 1.0_zevrix_real, 1, 1.5_zevrix_real, 2, &
                                  2.5_zevrix_real, xg1, yg1)
        case (331)
            call zvshade(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                         1.0_zevrix_real, 1.0_zevrix_real, 2.0_zevrix_real, 0, 0.5_zevrix_real, &
                         1.0_zevrix_real, 1, 1.5_zevrix_real, 2, 2.5_zevrix_real, xg2, yg2)
        case (330)
            call zvshade_single_2(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                                  1.0_zevrix_real, 1.0_zevrix_real, 2.0_zevrix_real, 0, &
                                  0.5_zevrix_real, 1.0_zevrix_real, 1, 1.5_zevrix_real, 2, &
                                  2.5_zevrix_real, xg2, yg2)
        case (341)
            call zvshade(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                         1.0_zevrix_real, 1.0_zevrix_real, 2.0_zevrix_real, 0, 0.5_zevrix_real, &
                         1.0_zevrix_real, 1, 1.5_zevrix_real, 2, 2.5_zevrix_real, tr)
        case (340)
            call zvshade_single_tr(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                                   1.0_zevrix_real, 1.0_zevrix_real, 2.0_zevrix_real, 0, &
                                   0.5_zevrix_real, 1.0_zevrix_real, 1, 1.5_zevrix_real, 2, &
                                   2.5_zevrix_real, tr)
        ! Multi-range shades.
        case (411)
            call zvshades(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                          1.0_zevrix_real, levels, 1.0_zevrix_real, 3, 0.5_zevrix_real)
        case (410)
            call zvshades_multiple_0(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                                     1.0_zevrix_real, levels, 1.0_zevrix_real, 3, 0.5_zevrix_real)
        case (421)
            call zvshades(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                          1.0_zevrix_real, levels, 1.0_zevrix_real, 3, 0.5_zevrix_real, .false.)
        case (420)
            call zvshades_multiple_0(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                                     1.0_zevrix_real, levels, 1.0_zevrix_real, 3, &
                                     0.5_zevrix_real, .false.)
        case (431)
            call zvshades(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                          1.0_zevrix_real, levels, 1.0_zevrix_real, 3, 0.5_zevrix_real, xg1, yg1)
        case (430)
            call zvshades_multiple_1(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                                     1.0_zevrix_real, levels, 1.0_zevrix_real, 3, &
                                     0.5_zevrix_real, xg1, yg1)
        case (441)
            call zvshades(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                          1.0_zevrix_real, levels, 1.0_zevrix_real, 3, 0.5_zevrix_real, &
                          .false., xg1, yg1)
        case (440)
            call zvshades_multiple_1r(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                                      1.0_zevrix_real, levels, 1.0_zevrix_real, 3, &
                                      0.5_zevrix_real, .false., xg1, yg1)
        case (451)
            call zvshades(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                          1.0_zevrix_real, levels, 1.0_zevrix_real, 3, 0.5_zevrix_real, xg2, yg2)
        case (450)
            call zvshades_multiple_2(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                                     1.0_zevrix_real, levels, 1.0_zevrix_real, 3, &
                                     0.5_zevrix_real, xg2, yg2)
        case (461)
            call zvshades(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                          1.0_zevrix_real, levels, 1.0_zevrix_real, 3, 0.5_zevrix_real, &
                          .true., xg2, yg2)
        case (460)
            call zvshades_multiple_2r(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                                      1.0_zevrix_real, levels, 1.0_zevrix_real, 3, &
                                      0.5_zevrix_real, .true., xg2, yg2)
        case (471)
            call zvshades(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                          1.0_zevrix_real, levels, 1.0_zevrix_real, 3, 0.5_zevrix_real, tr)
        case (470)
            call zvshades_multiple_tr(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                                      1.0_zevrix_real, levels, 1.0_zevrix_real, 3, &
                                      0.5_zevrix_real, tr)
        case (481)
            call zvshades(z, '', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                          1.0_zevrix_real, levels, 1.0_zevrix_real, 3, 0.5_zevrix_real, &
                          .true., tr)
        case (480)
            call zvshades_multiple_trr(z, '', 0.0_zevrix_real, 1.0_zevrix_real, &
                                       0.0_zevrix_real, 1.0_zevrix_real, levels, &
                                       1.0_zevrix_real, 3, 0.5_zevrix_real, .true., tr)
        ! Images.
        case (511)
            call zvimagefr(z, 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                           1.0_zevrix_real, 0.0_zevrix_real, 6.0_zevrix_real, 0.5_zevrix_real, &
                           5.5_zevrix_real)
        case (510)
            call zvimagefr_0(z, 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                             1.0_zevrix_real, 0.0_zevrix_real, 6.0_zevrix_real, 0.5_zevrix_real, &
                             5.5_zevrix_real)
        case (521)
            call zvimagefr(z, 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                           1.0_zevrix_real, 0.0_zevrix_real, 6.0_zevrix_real, 0.5_zevrix_real, &
                           5.5_zevrix_real, xg1, yg1)
        case (520)
            call zvimagefr_1(z, 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                             1.0_zevrix_real, 0.0_zevrix_real, 6.0_zevrix_real, 0.5_zevrix_real, &
                             5.5_zevrix_real, xg1, yg1)
        case (531)
            call zvimagefr(z, 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                           1.0_zevrix_real, 0.0_zevrix_real, 6.0_zevrix_real, 0.5_zevrix_real, &
                           5.5_zevrix_real, corners_x, corners_y)
        case (530)
            call zvimagefr_2(z, 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                             1.0_zevrix_real, 0.0_zevrix_real, 6.0_zevrix_real, 0.5_zevrix_real, &
                             5.5_zevrix_real, corners_x, corners_y)
        case (541)
            call zvimagefr(z, 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                           1.0_zevrix_real, 0.0_zevrix_real, 6.0_zevrix_real, 0.5_zevrix_real, &
                           5.5_zevrix_real, tr)
        case (540)
            call zvimagefr_tr(z, 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
                              1.0_zevrix_real, 0.0_zevrix_real, 6.0_zevrix_real, &
                              0.5_zevrix_real, 5.5_zevrix_real, tr)
        ! Legends: the explicit count 1 against the 2 of the arrays' sizes.
        case (611)
            call zvlegend(width, height, 1, 2, 0.1_zevrix_real, 0.2_zevrix_real, &
                          0.3_zevrix_real, 3, 4, 5, 6, 7, 1, (/ 8, 9 /), 0.4_zevrix_real, &
                          0.5_zevrix_real, 0.6_zevrix_real, 0.7_zevrix_real, (/ 10, 11 /), &
                          (/ 'one', 'two' /), (/ 12, 13 /), (/ 14, 15 /), levels(1:2), &
                          levels(2:3), (/ 16, 17 /), (/ 18, 19 /), xg1(1:2), (/ 20, 21 /), &
                          yg1(1:2), (/ 22, 23 /), (/ 'a', 'b' /))
        case (610)
            call zvlegend_1(width, height, 1, 2, 0.1_zevrix_real, 0.2_zevrix_real, &
                            0.3_zevrix_real, 3, 4, 5, 6, 7, 1, (/ 8, 9 /), 0.4_zevrix_real, &
                            0.5_zevrix_real, 0.6_zevrix_real, 0.7_zevrix_real, (/ 10, 11 /), &
                            (/ 'one', 'two' /), (/ 12, 13 /), (/ 14, 15 /), levels(1:2), &
                            levels(2:3), (/ 16, 17 /), (/ 18, 19 /), xg1(1:2), (/ 20, 21 /), &
                            yg1(1:2), (/ 22, 23 /), (/ 'a', 'b' /))
        case (621)
            call zvlegend(width, height, 1, 2, 0.1_zevrix_real, 0.2_zevrix_real, &
                          0.3_zevrix_real, 3, 4, 5, 6, 7, (/ 8, 9 /), 0.4_zevrix_real, &
                          0.5_zevrix_real, 0.6_zevrix_real, 0.7_zevrix_real, (/ 10, 11 /), &
                          (/ 'one', 'two' /), (/ 12, 13 /), (/ 14, 15 /), levels(1:2), &
                          levels(2:3), (/ 16, 17 /), (/ 18, 19 /), xg1(1:2), (/ 20, 21 /), &
                          yg1(1:2), (/ 22, 23 /), (/ 'a', 'b' /))
        case (620)
            call zvlegend_2(width, height, 1, 2, 0.1_zevrix_real, 0.2_zevrix_real, &
                            0.3_zevrix_real, 3, 4, 5, 6, 7, (/ 8, 9 /), 0.4_zevrix_real, &
                            0.5_zevrix_real, 0.6_zevrix_real, 0.7_zevrix_real, (/ 10, 11 /), &
                            (/ 'one', 'two' /), (/ 12, 13 /), (/ 14, 15 /), levels(1:2), &
                            levels(2:3), (/ 16, 17 /), (/ 18, 19 /), xg1(1:2), (/ 20, 21 /), &
                            yg1(1:2), (/ 22, 23 /), (/ 'a', 'b' /))
        ! Colour bars: the explicit counts 1 and 2 against the 2 and 2 of the sizes.
        case (711)
            call zvcolorbar(width, height, 1, 2, 0.1_zevrix_real, 0.2_zevrix_real, &
                            0.3_zevrix_real, 0.4_zevrix_real, 3, 4, 5, 0.5_zevrix_real, &
                            0.6_zevrix_real, 6, 0.7_zevrix_real, 1, (/ 7, 8 /), &
                            (/ 'low ', 'high' /), 2, (/ 'bcv', 'nst' /), levels(1:2), &
                            (/ 9, 10 /), (/ 2, 1 /), values)
        case (710)
            call zvcolorbar_1(width, height, 1, 2, 0.1_zevrix_real, 0.2_zevrix_real, &
                              0.3_zevrix_real, 0.4_zevrix_real, 3, 4, 5, 0.5_zevrix_real, &
                              0.6_zevrix_real, 6, 0.7_zevrix_real, 1, (/ 7, 8 /), &
                              (/ 'low ', 'high' /), 2, (/ 'bcv', 'nst' /), levels(1:2), &
                              (/ 9, 10 /), (/ 2, 1 /), values)
        case (721)
            call zvcolorbar(width, height, 1, 2, 0.1_zevrix_real, 0.2_zevrix_real, &
                            0.3_zevrix_real, 0.4_zevrix_real, 3, 4, 5, 0.5_zevrix_real, &
                            0.6_zevrix_real, 6, 0.7_zevrix_real, (/ 7, 8 /), &
                            (/ 'low ', 'high' /), (/ 'bcv', 'nst' /), levels(1:2), &
                            (/ 9, 10 /), (/ 2, 1 /), values)
        case (720)
            call zvcolorbar_2(width, height, 1, 2, 0.1_zevrix_real, 0.2_zevrix_real, &
                              0.3_zevrix_real, 0.4_zevrix_real, 3, 4, 5, 0.5_zevrix_real, &
                              0.6_zevrix_real, 6, 0.7_zevrix_real, (/ 7, 8 /), &
                              (/ 'low ', 'high' /), (/ 'bcv', 'nst' /), levels(1:2), &
                              (/ 9, 10 /), (/ 2, 1 /), values)
        ! Maps and meridians, with and without the map form.
        case (811)
            call zvmap(mirror, 'usa', 1.0_zevrix_real, 2.0_zevrix_real, 3.0_zevrix_real, &
                       4.0_zevrix_real)
        case (810)
            call zvmap1(mirror, 'usa', 1.0_zevrix_real, 2.0_zevrix_real, 3.0_zevrix_real, &
                        4.0_zevrix_real)
        case (821)
            call zvmap('usa', 1.0_zevrix_real, 2.0_zevrix_real, 3.0_zevrix_real, &
                       4.0_zevrix_real)
        case (820)
            call zvmap2('usa', 1.0_zevrix_real, 2.0_zevrix_real, 3.0_zevrix_real, &
                        4.0_zevrix_real)
        case (911)
            call zvmeridians(mirror, 1.0_zevrix_real, 2.0_zevrix_real, 3.0_zevrix_real, &
                             4.0_zevrix_real, 5.0_zevrix_real, 6.0_zevrix_real)
        case (910)
            call zvmeridians1(mirror, 1.0_zevrix_real, 2.0_zevrix_real, 3.0_zevrix_real, &
                              4.0_zevrix_real, 5.0_zevrix_real, 6.0_zevrix_real)
        case (921)
            call zvmeridians(1.0_zevrix_real, 2.0_zevrix_real, 3.0_zevrix_real, &
                             4.0_zevrix_real, 5.0_zevrix_real, 6.0_zevrix_real)
        case (920)
            call zvmeridians2(1.0_zevrix_real, 2.0_zevrix_real, 3.0_zevrix_real, &
                              4.0_zevrix_real, 5.0_zevrix_real, 6.0_zevrix_real)
        end select
    end subroutine drive_generic

    ! zvlab7 with the buffer string1, a character variable and a substring
    ! of it (texts 1 to 3), then zvgver7 into a variable longer than 320
    ! characters (text 4), and zvspal17 with an integer flag: each text is
    ! handed to the test before the call, so that it can compare the
    ! addresses that reached the core and read what the core wrote.
    subroutine drive_text_in_place(flag) bind(C, name='drive_text_in_place')
        use zevrix_str, only: string1
        integer(c_int), value :: flag
        character(len=24) :: label
        character(len=400), save :: version

        string1 = 'x'//achar(0)
        label = 'height: y'//achar(0)
        version = repeat('*', len(version))
        call receive_text(1, string1)
        call receive_text(2, label)
        call receive_text(3, label(9:))
        call receive_text(4, version)
        call zvlab7(string1, label, label(9:))
        call zvgver7(version)
        call zvspal17(label(9:), flag)
    end subroutine drive_text_in_place

end module checked_drivers
