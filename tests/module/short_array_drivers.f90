! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers for the refusal of arrays too short for a call.  Each calls one
! procedure of a family, named by the C side, with arrays of the lengths the
! call needs, except array argument number short (counted among the array
! arguments, from 1), which has length elements instead: fewer than needed,
! as many, or more.  short = 0 shortens nothing.
! - Simple arrays and colour maps: every array has 10 elements; real arrays
!   hold 1, 2, 3, ..., integer arrays 11, 12, 13, ...
! - Contours, vectors, shades and images: the data (and the first vector
!   component) are 4 x 3; 1-D coordinates have 4 and 3 elements (5 and 4
!   for images), 2-D ones and the second component 4 x 3 (5 x 4 for
!   images).  A shortened 2-D argument is length x 1.  Draw flags and
!   alternative-hue flags, 9, are array arguments 4 (zvpoly3), 5
!   (zvscmap1l) and 6 (zvscmap1la).
! - Legends: nlegend 3 (zvlegend_1), every array 3 elements.  Colour bars:
!   2 labels and 2 axes, n_values (4, 3), values 2 x 4 (row 1 needs column
!   4: 7 elements); values is 2 x (length / 2) when shortened or
!   lengthened (up to 12), 3 x (length / 3) as array argument 8, and
!   n_values is only shortened.
module short_array_drivers
    use iso_c_binding, only: c_char, c_double, c_int
    use zevrix
    implicit none
    private
    public :: drive_short_simple, drive_short_contour, drive_short_legend, drive_short_griddata

    integer, parameter :: dp = c_double
    integer :: short_argument, short_length

contains

    ! The length of array argument k, given the length it needs.
    pure integer function length_of(k, needed)
        integer, intent(in) :: k, needed

        if (k == short_argument) then
            length_of = short_length
        else
            length_of = needed
        end if
    end function length_of

    function reals(k, needed)
        integer, intent(in) :: k, needed
        real(kind=dp), dimension(length_of(k, needed)) :: reals
        integer :: i

        reals = (/ (real(i, dp), i = 1, size(reals)) /)
    end function reals

    function logicals(k, needed)
        integer, intent(in) :: k, needed
        logical, dimension(length_of(k, needed)) :: logicals

        logicals = .true.
    end function logicals

    function ints(k, needed)
        integer, intent(in) :: k, needed
        integer, dimension(length_of(k, needed)) :: ints
        integer :: i

        ints = (/ (10 + i, i = 1, size(ints)) /)
    end function ints

    ! A matrix of rows x columns, or length x 1 when shortened.
    function matrix(k, rows, columns)
        integer, intent(in) :: k, rows, columns
        real(kind=dp), dimension(length_of(k, rows), merge(1, columns, k == short_argument)) :: &
            matrix
        integer :: i

        matrix = reshape((/ (real(i, dp), i = 1, size(matrix)) /), shape(matrix))
    end function matrix

    character(len=20) function procedure_name(name, length)
        integer, intent(in) :: length
        character(kind=c_char), intent(in) :: name(length)
        integer :: i

        procedure_name = ''
        do i = 1, length
            procedure_name(i:i) = name(i)
        end do
    end function procedure_name

    subroutine drive_short_simple(name, name_length, short, length) &
            bind(C, name='drive_short_simple')
        integer(c_int), value :: name_length, short, length
        character(kind=c_char), intent(in) :: name(name_length)

        short_argument = short
        short_length = length
        select case (procedure_name(name, name_length))
        case ('zvline')
            call zvline(reals(1, 10), reals(2, 10))
        case ('zvline3')
            call zvline3(reals(1, 10), reals(2, 10), reals(3, 10))
        case ('zvfill')
            call zvfill(reals(1, 10), reals(2, 10))
        case ('zvfill3')
            call zvfill3(reals(1, 10), reals(2, 10), reals(3, 10))
        case ('zvgradient')
            call zvgradient(reals(1, 10), reals(2, 10), 0.5_dp)
        case ('zverrx')
            call zverrx(reals(1, 10), reals(2, 10), reals(3, 10))
        case ('zverry')
            call zverry(reals(1, 10), reals(2, 10), reals(3, 10))
        case ('zvpoin')
            call zvpoin(reals(1, 10), reals(2, 10), 1)
        case ('zvpoin3')
            call zvpoin3(reals(1, 10), reals(2, 10), reals(3, 10), 1)
        case ('zvsym')
            call zvsym(reals(1, 10), reals(2, 10), 1)
        case ('zvbin')
            call zvbin(reals(1, 10), reals(2, 10), 1)
        case ('zvpoly3')
            call zvpoly3(reals(1, 10), reals(2, 10), reals(3, 10), logicals(4, 9), .true.)
        case ('zvsvect1')
            call zvsvect1(reals(1, 10), reals(2, 10), .true.)
        case ('zvstring')
            call zvstring(reals(1, 10), reals(2, 10), 'x')
        case ('zvstring3')
            call zvstring3(reals(1, 10), reals(2, 10), reals(3, 10), 'x')
        case ('zvscmap0')
            call zvscmap0(ints(1, 10), ints(2, 10), ints(3, 10))
        case ('zvscmap0a')
            call zvscmap0a(ints(1, 10), ints(2, 10), ints(3, 10), reals(4, 10))
        case ('zvscmap1')
            call zvscmap1(ints(1, 10), ints(2, 10), ints(3, 10))
        case ('zvscmap1a')
            call zvscmap1a(ints(1, 10), ints(2, 10), ints(3, 10), reals(4, 10))
        case ('zvscmap1l')
            call zvscmap1l(.true., reals(1, 10), reals(2, 10), reals(3, 10), reals(4, 10), &
                           logicals(5, 9))
        case ('zvscmap1l2')
            call zvscmap1l2(.true., reals(1, 10), reals(2, 10), reals(3, 10), reals(4, 10))
        case ('zvscmap1la')
            call zvscmap1la(.true., reals(1, 10), reals(2, 10), reals(3, 10), reals(4, 10), &
                            reals(5, 10), logicals(6, 9))
        case ('zvscmap1la2')
            call zvscmap1la2(.true., reals(1, 10), reals(2, 10), reals(3, 10), reals(4, 10), &
                             reals(5, 10))
        end select
    end subroutine drive_short_simple

    ! Contours take the levels (1, 2) and the range 1 to 4, 1 to 3; tr is
    ! the identity.  The data is array argument 1, the second component 2,
    ! xg 3 and yg 4, in every procedure.
    subroutine drive_short_contour(name, name_length, short, length) &
            bind(C, name='drive_short_contour')
        integer(c_int), value :: name_length, short, length
        character(kind=c_char), intent(in) :: name(name_length)
        real(kind=dp), parameter :: levels(2) = (/ 1.0_dp, 2.0_dp /)
        real(kind=dp), parameter :: tr(6) = (/ 1.0_dp, 0.0_dp, 0.0_dp, 0.0_dp, 1.0_dp, 0.0_dp /)

        short_argument = short
        short_length = length
        select case (procedure_name(name, name_length))
        case ('zvcontour_1')
            call zvcontour_1(matrix(1, 4, 3), 1, 4, 1, 3, levels, reals(3, 4), reals(4, 3))
        case ('zvcontour_2')
            call zvcontour_2(matrix(1, 4, 3), 1, 4, 1, 3, levels, matrix(3, 4, 3), &
                             matrix(4, 4, 3))
        case ('zvcontour_1_all')
            call zvcontour_1_all(matrix(1, 4, 3), levels, reals(3, 4), reals(4, 3))
        case ('zvcontour_2_all')
            call zvcontour_2_all(matrix(1, 4, 3), levels, matrix(3, 4, 3), matrix(4, 4, 3))
        case ('zvvectors_0')
            call zvvectors_0(matrix(1, 4, 3), matrix(2, 4, 3), 0.5_dp)
        case ('zvvectors_1')
            call zvvectors_1(matrix(1, 4, 3), matrix(2, 4, 3), 0.5_dp, reals(3, 4), reals(4, 3))
        case ('zvvectors_2')
            call zvvectors_2(matrix(1, 4, 3), matrix(2, 4, 3), 0.5_dp, matrix(3, 4, 3), &
                             matrix(4, 4, 3))
        case ('zvvectors_tr')
            call zvvectors_tr(matrix(1, 4, 3), matrix(2, 4, 3), 0.5_dp, tr)
        case ('zvshade_single_1')
            call zvshade_single_1(matrix(1, 4, 3), '', 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, &
                                  1.0_dp, 0, 0.5_dp, 1.0_dp, 0, 1.0_dp, 0, 1.0_dp, &
                                  reals(3, 4), reals(4, 3))
        case ('zvshade_single_2')
            call zvshade_single_2(matrix(1, 4, 3), '', 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, &
                                  1.0_dp, 0, 0.5_dp, 1.0_dp, 0, 1.0_dp, 0, 1.0_dp, &
                                  matrix(3, 4, 3), matrix(4, 4, 3))
        case ('zvshades_multiple_1')
            call zvshades_multiple_1(matrix(1, 4, 3), '', 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                                     levels, 1.0_dp, 0, 1.0_dp, reals(3, 4), reals(4, 3))
        case ('zvshades_multiple_1r')
            call zvshades_multiple_1r(matrix(1, 4, 3), '', 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                                      levels, 1.0_dp, 0, 1.0_dp, .true., reals(3, 4), &
                                      reals(4, 3))
        case ('zvshades_multiple_2')
            call zvshades_multiple_2(matrix(1, 4, 3), '', 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                                     levels, 1.0_dp, 0, 1.0_dp, matrix(3, 4, 3), matrix(4, 4, 3))
        case ('zvshades_multiple_2r')
            call zvshades_multiple_2r(matrix(1, 4, 3), '', 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                                      levels, 1.0_dp, 0, 1.0_dp, .true., matrix(3, 4, 3), &
                                      matrix(4, 4, 3))
        case ('zvimagefr_1')
            call zvimagefr_1(matrix(1, 4, 3), 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                             0.0_dp, 1.0_dp, reals(3, 5), reals(4, 4))
        case ('zvimagefr_2')
            call zvimagefr_2(matrix(1, 4, 3), 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                             0.0_dp, 1.0_dp, matrix(3, 5, 4), matrix(4, 5, 4))
        end select
    end subroutine drive_short_contour

    ! zvgriddata of 10 points, x, y and z array arguments 1 to 3, onto a
    ! grid of xg (4) and yg (3), zg array argument 6: 4 x 3, or length x 1
    ! when shortened.  zg comes back in result, -1 where nothing was written.
    subroutine drive_short_griddata(short, length, result) bind(C, name='drive_short_griddata')
        integer(c_int), value :: short, length
        real(c_double), intent(out) :: result(12)
        real(kind=dp), dimension(4, 3) :: zg
        real(kind=dp), dimension(length, 1) :: short_zg

        short_argument = short
        short_length = length
        zg = -1
        short_zg = -1
        if (short == 6) then
            call zvgriddata(reals(1, 10), reals(2, 10), reals(3, 10), reals(4, 4), reals(5, 3), &
                            short_zg, 1, 0.5_dp)
            result = -1
            result(1:min(length, 12)) = short_zg(1:min(length, 12), 1)
        else
            call zvgriddata(reals(1, 10), reals(2, 10), reals(3, 10), reals(4, 4), reals(5, 3), &
                            zg, 1, 0.5_dp)
            result = reshape(zg, (/ 12 /))
        end if
    end subroutine drive_short_griddata


    ! Array arguments in argument order: for the legends entry_options 1,
    ! text_colours 2, text 3, box_colours 4, box_patterns 5, box_scales 6,
    ! box_line_widths 7, line_colours 8, line_styles 9, line_widths 10,
    ! symbol_colours 11, symbol_scales 12, symbol_numbers 13, symbols 14;
    ! for the colour bars label_opts 1, labels 2, axis_opts 3, ticks 4,
    ! sub_ticks 5, n_values 6, values 7.  width and height come back as the
    ! core left them (or as they were, -1, when nothing was drawn).
    subroutine drive_short_legend(name, name_length, short, length, width, height) &
            bind(C, name='drive_short_legend')
        integer(c_int), value :: name_length, short, length
        character(kind=c_char), intent(in) :: name(name_length)
        real(c_double), intent(out) :: width, height
        character(len=4), dimension(6), parameter :: texts = (/ 'a   ', 'b   ', 'c   ', &
            'd   ', 'e   ', 'f   ' /)

        short_argument = short
        short_length = length
        width = -1
        height = -1
        select case (procedure_name(name, name_length))
        case ('zvlegend_1')
            call zvlegend_1(width, height, 0, 0, 0.0_dp, 0.0_dp, 0.1_dp, 0, 0, 0, 0, 0, 3, &
                            ints(1, 3), 1.0_dp, 1.0_dp, 1.0_dp, 1.0_dp, ints(2, 3), &
                            texts(1:length_of(3, 3)), ints(4, 3), ints(5, 3), reals(6, 3), &
                            reals(7, 3), ints(8, 3), ints(9, 3), reals(10, 3), ints(11, 3), &
                            reals(12, 3), ints(13, 3), texts(1:length_of(14, 3)))
        case ('zvlegend_2')
            call zvlegend_2(width, height, 0, 0, 0.0_dp, 0.0_dp, 0.1_dp, 0, 0, 0, 0, 0, &
                            ints(1, 3), 1.0_dp, 1.0_dp, 1.0_dp, 1.0_dp, ints(2, 3), &
                            texts(1:length_of(3, 3)), ints(4, 3), ints(5, 3), reals(6, 3), &
                            reals(7, 3), ints(8, 3), ints(9, 3), reals(10, 3), ints(11, 3), &
                            reals(12, 3), ints(13, 3), texts(1:length_of(14, 3)))
        case ('zvcolorbar_1')
            call zvcolorbar_1(width, height, 0, 0, 0.0_dp, 0.0_dp, 0.1_dp, 0.5_dp, 0, 0, 0, &
                              0.0_dp, 0.0_dp, 0, 0.0_dp, 2, ints(1, 2), texts(1:length_of(2, 2)), &
                              2, texts(1:length_of(3, 2)), reals(4, 2), ints(5, 2), &
                              value_counts(6), value_matrix())
        case ('zvcolorbar_2')
            call zvcolorbar_2(width, height, 0, 0, 0.0_dp, 0.0_dp, 0.1_dp, 0.5_dp, 0, 0, 0, &
                              0.0_dp, 0.0_dp, 0, 0.0_dp, ints(1, 2), texts(1:length_of(2, 2)), &
                              texts(1:length_of(3, 2)), reals(4, 2), ints(5, 2), &
                              value_counts(6), value_matrix())
        end select
    end subroutine drive_short_legend

    ! values: 2 x 4, 2 x (length / 2) as array argument 7, 3 x (length / 3)
    ! as array argument 8; element k holds k.
    function value_matrix()
        real(kind=dp), dimension(merge(3, 2, short_argument == 8), &
                                 merge(short_length / 3, length_of(7, 8) / 2, &
                                       short_argument == 8)) :: value_matrix
        integer :: i

        value_matrix = reshape((/ (real(i, dp), i = 1, size(value_matrix)) /), shape(value_matrix))
    end function value_matrix

    ! n_values: (4, 3), or its first length elements.
    function value_counts(k)
        integer, intent(in) :: k
        integer, dimension(length_of(k, 2)) :: value_counts
        integer, dimension(2), parameter :: counts = (/ 4, 3 /)

        value_counts = counts(1:size(value_counts))
    end function value_counts

end module short_array_drivers
