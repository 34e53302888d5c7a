! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Drivers for the legend, colour-bar and strip-chart procedures.  Arguments
! follow one pattern, so that the C++ side can say what each must hand to the
! core: at argument position p an integer is 100 + p, a real p + 0.25, and
! element j of an array 1000 p + j (integers) or p + j / 8 (reals).  The
! character arrays of one call have different element lengths and trailing
! blanks: 'entry j ' (8) and 'sj ' (3) for the legend, 'low  ', 'mid  ',
! 'high ', 'top  ' (5) and 'bcv ', 'nst ', ... (4) for the colour bar.
module legend_drivers
    use iso_c_binding, only: c_double, c_int
    use zevrix
    implicit none
    private
    public :: drive_zvlegend_1, drive_zvlegend_2, drive_zvlegend_sections
    public :: drive_zvcolorbar_1, drive_zvcolorbar_2

    integer, parameter :: dp = c_double
    integer, parameter :: most = 6
    character(len=8), dimension(most), parameter :: entries = (/ 'entry 1 ', 'entry 2 ', &
        'entry 3 ', 'entry 4 ', 'entry 5 ', 'entry 6 ' /)
    character(len=3), dimension(most), parameter :: symbols = (/ 's1 ', 's2 ', 's3 ', 's4 ', &
        's5 ', 's6 ' /)
    character(len=5), dimension(4), parameter :: labels = (/ 'low  ', 'mid  ', 'high ', 'top  ' /)
    character(len=4), dimension(most), parameter :: axis_opts = (/ 'bcv ', 'nst ', 'a   ', &
        'b   ', 'c   ', 'd   ' /)
    ! Storage of every second element of the sections test: 1, 2, ..., 12.
    integer, dimension(2 * most), parameter :: int_storage = (/ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, &
        11, 12 /)
    real(kind=dp), dimension(2 * most), parameter :: real_storage = (/ 1.5_dp, 2.5_dp, 3.5_dp, &
        4.5_dp, 5.5_dp, 6.5_dp, 7.5_dp, 8.5_dp, 9.5_dp, 10.5_dp, 11.5_dp, 12.5_dp /)

contains

    ! The integer array of position p, n elements.
    function ints(p, n)
        integer, intent(in) :: p, n
        integer, dimension(n) :: ints
        integer :: j

        ints = (/ (1000 * p + j, j = 1, n) /)
    end function ints

    function reals(p, n)
        integer, intent(in) :: p, n
        real(kind=dp), dimension(n) :: reals
        integer :: j

        reals = (/ (p + j / 8.0_dp, j = 1, n) /)
    end function reals

    ! zvlegend_1 with the entry count nlegend and arrays of six elements.
    subroutine drive_zvlegend_1(nlegend, width, height) bind(C, name='drive_zvlegend_1')
        integer(c_int), value :: nlegend
        real(c_double), intent(inout) :: width, height

        call zvlegend_1(width, height, 103, 104, 5.25_dp, 6.25_dp, 7.25_dp, 108, 109, 110, 111, &
                        112, nlegend, ints(14, most), 15.25_dp, 16.25_dp, 17.25_dp, 18.25_dp, &
                        ints(19, most), entries, ints(21, most), ints(22, most), &
                        reals(23, most), reals(24, most), ints(25, most), ints(26, most), &
                        reals(27, most), ints(28, most), reals(29, most), ints(30, most), symbols)
    end subroutine drive_zvlegend_1

    ! zvlegend_2 with n_options entry options and n_entries entry texts;
    ! every other array has six elements.  The positions are those of
    ! zvlegend_1, whose argument 13 zvlegend_2 computes.
    subroutine drive_zvlegend_2(n_options, n_entries) bind(C, name='drive_zvlegend_2')
        integer(c_int), value :: n_options, n_entries
        real(kind=dp) :: width, height

        call zvlegend_2(width, height, 103, 104, 5.25_dp, 6.25_dp, 7.25_dp, 108, 109, 110, 111, &
                        112, ints(14, n_options), 15.25_dp, 16.25_dp, 17.25_dp, 18.25_dp, &
                        ints(19, most), entries(1:n_entries), ints(21, most), ints(22, most), &
                        reals(23, most), reals(24, most), ints(25, most), ints(26, most), &
                        reals(27, most), ints(28, most), reals(29, most), ints(30, most), symbols)
    end subroutine drive_zvlegend_2

    ! zvlegend_2 with every array a section of every second element of a
    ! named constant, which lives in read-only storage: the core must see
    ! elements 1, 3, 5 of each, and nothing may be written back.
    subroutine drive_zvlegend_sections() bind(C, name='drive_zvlegend_sections')
        real(kind=dp) :: width, height

        call zvlegend_2(width, height, 103, 104, 5.25_dp, 6.25_dp, 7.25_dp, 108, 109, 110, 111, &
                        112, int_storage(1:6:2), 15.25_dp, 16.25_dp, 17.25_dp, 18.25_dp, &
                        int_storage(1:6:2), entries(1:6:2), int_storage(1:6:2), &
                        int_storage(1:6:2), real_storage(1:6:2), real_storage(1:6:2), &
                        int_storage(1:6:2), int_storage(1:6:2), real_storage(1:6:2), &
                        int_storage(1:6:2), real_storage(1:6:2), int_storage(1:6:2), &
                        symbols(1:6:2))
    end subroutine drive_zvlegend_sections

    ! zvcolorbar_1 with the label count n_labels (of four labels), two axes,
    ! and as values every second row of storage(0:3, -2:2): a strided 2 x 5
    ! section whose rows are storage rows 0 and 2.
    subroutine drive_zvcolorbar_1(n_labels, storage, n_values, width, height) &
            bind(C, name='drive_zvcolorbar_1')
        integer(c_int), value :: n_labels
        real(c_double), intent(in) :: storage(0:3, -2:2)
        integer(c_int), intent(in) :: n_values(2)
        real(c_double), intent(inout) :: width, height

        call zvcolorbar_1(width, height, 103, 104, 5.25_dp, 6.25_dp, 7.25_dp, 8.25_dp, 109, 110, &
                          111, 12.25_dp, 13.25_dp, 114, 15.25_dp, n_labels, ints(17, 4), labels, &
                          2, axis_opts(1:2), reals(21, 2), ints(22, 2), n_values, &
                          storage(0:3:2, :))
    end subroutine drive_zvcolorbar_1

    ! zvcolorbar_2 with n_options label options, n_labels labels and n_axes
    ! axis options; the values are an n_axes x 3 matrix, each axis with 3.
    subroutine drive_zvcolorbar_2(n_options, n_labels, n_axes) bind(C, name='drive_zvcolorbar_2')
        integer(c_int), value :: n_options, n_labels, n_axes
        real(kind=dp) :: width, height

        call zvcolorbar_2(width, height, 103, 104, 5.25_dp, 6.25_dp, 7.25_dp, 8.25_dp, 109, 110, &
                          111, 12.25_dp, 13.25_dp, 114, 15.25_dp, ints(17, n_options), &
                          labels(1:n_labels), axis_opts(1:n_axes), reals(21, n_axes), &
                          ints(22, n_axes), spread(3, 1, n_axes), &
                          reshape(reals(24, 3 * n_axes), (/ n_axes, 3 /)))
    end subroutine drive_zvcolorbar_2

end module legend_drivers

! zvstripc with the C side's storage as its two logicals.  A plain external
! procedure, called as Fortran passes a logical, by reference: the storage
! may hold any bit pattern, and only zvstripc's conversion reads it.  The
! texts are 'x opts  ', 'y opts ', 'pen 1  ' to 'pen 4  ', 'x label ',
! 'y label  ', 'top '; the numbers follow the pattern; id receives what the
! core writes.
subroutine drive_zvstripc(y_ascl, acc, id)
    use zevrix, only: zvstripc
    implicit none
    integer, parameter :: dp = kind(1.0d0)
    logical, intent(in) :: y_ascl, acc
    integer, intent(inout) :: id
    character(len=7), dimension(4), parameter :: pens = (/ 'pen 1  ', 'pen 2  ', 'pen 3  ', &
        'pen 4  ' /)

    call zvstripc(id, 'x opts  ', 'y opts ', 4.25_dp, 5.25_dp, 6.25_dp, 7.25_dp, 8.25_dp, &
                  9.25_dp, 10.25_dp, y_ascl, acc, 113, 114, (/ 15001, 15002, 15003, 15004 /), &
                  (/ 16001, 16002, 16003, 16004 /), pens, 'x label ', 'y label  ', 'top ')
end subroutine drive_zvstripc
