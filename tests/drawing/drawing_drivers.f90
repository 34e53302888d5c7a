! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Whole plots drawn through the binding into a PNG file, one driver per
! picture.  Each opens the png device on the file it is given, sets a
! viewport of 0.1 to 0.9 of the page both ways and ends the stream.
module drawing_drivers
    use iso_c_binding, only: c_char, c_double, c_int
    use zevrix
    implicit none
    private
    public :: drive_contour_of_x, drive_box_labels, drive_line, drive_image

    integer, parameter :: dp = c_double

contains

    subroutine open_png(name, length)
        integer(c_int), intent(in) :: length
        character(kind=c_char), intent(in) :: name(length)
        character(len=length) :: file_name

        file_name = transfer(name, file_name)
        call zvsdev('png')
        call zvsfnam(file_name)
        call zvinit()
        call zvvpor(0.1_dp, 0.9_dp, 0.1_dp, 0.9_dp)
        call zvwind(0.0_dp, 10.0_dp, 0.0_dp, 10.0_dp)
        call zvcol0(2)
    end subroutine open_png

    ! The contour at 0.5 of f(x, y) = x over an 11 x 6 grid, where x runs from
    ! 0 to 1 along the first subscript, so the contour is the grid column of
    ! position 5.  choice 1: through the affine coefficients, which put that
    ! column at world x = 6 and the rows from y = 0.5 to 8; choice 2: through
    ! coordinate arrays that put it there too, the x spacing uneven.
    subroutine drive_contour_of_x(choice, name, length) bind(C, name='drive_contour_of_x')
        integer(c_int), value :: choice, length
        character(kind=c_char), intent(in) :: name(length)
        integer, parameter :: nx = 11, ny = 6
        real(kind=dp) :: z(nx, ny), xg(nx), yg(ny)
        real(kind=dp), parameter :: tr(6) = (/ 0.8_dp, 0.0_dp, 2.0_dp, 0.0_dp, 1.5_dp, 0.5_dp /)
        integer :: i, j

        do j = 1, ny
            do i = 1, nx
                z(i, j) = real(i - 1, dp) / 10
            end do
        end do
        xg = (/ (0.06_dp * (i - 1)**2 + 4.5_dp, i = 1, nx) /)
        yg = (/ (1.5_dp * (j - 1) + 0.5_dp, j = 1, ny) /)

        call open_png(name, length)
        select case (choice)
        case (1)
            call zvcontour_tr(z, 1, nx, 1, ny, (/ 0.5_dp /), tr)
        case (2)
            call zvcontour_1(z, 1, nx, 1, ny, (/ 0.5_dp /), xg, yg)
        end select
        call zvend()
    end subroutine drive_contour_of_x

    ! Writes a wide label on the x axis and none on the others.
    subroutine wide_label(axis, value, label, length)
        integer, intent(in) :: axis, length
        real(kind=dp), intent(in) :: value
        character(len=length), intent(out) :: label

        if (axis == 1 .and. value >= 0) then
            label = 'WWWWWWWW'
        else
            label = ' '
        end if
    end subroutine wide_label

    ! A bottom edge with numeric labels at 0, 5 and 10, written by wide_label
    ! while it is registered (own_labels /= 0) or by the core.
    subroutine drive_box_labels(own_labels, name, length) bind(C, name='drive_box_labels')
        integer(c_int), value :: own_labels, length
        character(kind=c_char), intent(in) :: name(length)

        call open_png(name, length)
        if (own_labels /= 0) call zvslabelfunc_on(wide_label)
        call zvbox('bn', 5.0_dp, 0, '', 0.0_dp, 0)
        call zvslabelfunc_none()
        call zvend()
    end subroutine drive_box_labels

    ! A zigzag through every second of 21 points: a strided section
    ! (strided /= 0) or a contiguous copy of it.
    subroutine drive_line(strided, name, length) bind(C, name='drive_line')
        integer(c_int), value :: strided, length
        character(kind=c_char), intent(in) :: name(length)
        real(kind=dp) :: x(21), y(21), xc(11), yc(11)
        integer :: i

        xc = (/ (1.0_dp * i, i = 0, 10) /)
        yc = (/ (5.0_dp + 4.0_dp * (-1)**i, i = 0, 10) /)
        x(1:21:2) = xc
        y(1:21:2) = yc
        ! The points in between are far off: drawn, they would show.
        x(2:20:2) = 0.0_dp
        y(2:20:2) = 100.0_dp

        call open_png(name, length)
        if (strided /= 0) then
            call zvline(x(1:21:2), y(1:21:2))
        else
            call zvline(xc, yc)
        end if
        call zvend()
    end subroutine drive_line

    ! A 4 x 3 image in map 1 from red (0) to blue (1): elements (1, 1) and
    ! (1, 3) are 0, all others 1, so the first column is red at both ends.
    ! The image is every second row of a larger matrix.  choice 1: zvimage
    ! over 0..10 both ways; choice 2: zvimagefr_1 through cell corners whose
    ! x runs from 10 down to 0.
    subroutine drive_image(choice, name, length) bind(C, name='drive_image')
        integer(c_int), value :: choice, length
        character(kind=c_char), intent(in) :: name(length)
        integer, parameter :: nx = 4, ny = 3
        real(kind=dp) :: rows(2 * nx, ny)
        real(kind=dp), parameter :: x_corners(nx + 1) = (/ 10.0_dp, 7.5_dp, 5.0_dp, 2.5_dp, 0.0_dp /)
        real(kind=dp), parameter :: y_corners(ny + 1) = (/ 0.0_dp, 10.0_dp / 3, 20.0_dp / 3, 10.0_dp /)

        ! The rows in between hold 0 too: read by mistake, they would show red.
        rows = 0
        rows(1:2 * nx:2, :) = 1
        rows(1, 1) = 0
        rows(1, ny) = 0

        call open_png(name, length)
        call zvscmap1((/ 255, 0 /), (/ 0, 0 /), (/ 0, 255 /))
        select case (choice)
        case (1)
            call zvimage(rows(1:2 * nx:2, :), 0.0_dp, 10.0_dp, 0.0_dp, 10.0_dp, 0.0_dp, 1.0_dp, &
                         0.0_dp, 10.0_dp, 0.0_dp, 10.0_dp)
        case (2)
            call zvimagefr_1(rows(1:2 * nx:2, :), 0.0_dp, 10.0_dp, 0.0_dp, 10.0_dp, 0.0_dp, 1.0_dp, &
                             0.0_dp, 1.0_dp, x_corners, y_corners)
        end select
        call zvend()
    end subroutine drive_image

end module drawing_drivers
