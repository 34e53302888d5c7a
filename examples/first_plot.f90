! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! What a first program draws, on nine pages: (1) a parabola through every
! second sample (the module procedure zvline takes array sections) and the
! sample points (a stub with an explicit count); (2) contours of a matrix
! built from the samples, and (3) the same matrix shaded between levels;
! (4) a box labelled by the program's own label procedure, after which the
! core's version is printed; (5) measurements as points, error bars and a
! histogram; (6) the parabola with a legend and a colour bar; (7, 8)
! gridded samples as images, through the cells' centres and then through
! their corners; (9) the contoured matrix as a 3-D surface.  Every part
! uses the checked module, which gives the stubs explicit interfaces so that
! the compiler checks each argument's kind, and its kind constant
! zevrix_real for the binding's real.
program first_plot
    use zevrix_checked
    implicit none
    integer, parameter :: dp = zevrix_real
    integer, parameter :: n = 11
    real(kind=dp) :: x(n), y(n)
    integer :: i
    character(len=80) :: version
    ! Writes the numeric axis labels; defined after the program.
    external :: axis_label

    do i = 1, n
        x(i) = real(i - 1, dp) / real(n - 1, dp)
        y(i) = x(i)**2
    end do

    ! Every page goes to a PNG file: first_plot.png, first_plot-2.png, ...
    call zvsdev('png')
    call zvsfnam('first_plot.png')
    call zvinit()
    ! zvenv starts each page of a standard plot by itself.  A twentieth to
    ! spare either way keeps the markers at the ends whole inside the frame.
    call zvenv(-0.05_dp, 1.05_dp, -0.05_dp, 1.05_dp, 0, 0)

    call zvcol0(2)
    call zvlsty(1)
    call zvwidth(2.0_dp)
    call zvline(x(1:n:2), y(1:n:2))

    call zvcol0(4)
    call zvpoinf95(n, x, y, 9)

    ! A second page: circles of x**2 + y**2 = level on the n x n grid of the
    ! samples, placed at the samples' coordinates.  spread(x**2, 2, n) holds
    ! x(i)**2 in every column j, spread(x**2, 1, n) holds x(j)**2 in every row i.
    ! zvenv draws its box in the current colour: black.
    call zvcol0(1)
    call zvenv(0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 1, 0)
    call zvcol0(3)
    call zvcont(spread(x**2, 2, n) + spread(x**2, 1, n), 1, n, 1, n, &
                (/ 0.25_dp, 0.5_dp, 1.0_dp, 1.5_dp /), x, x)

    ! A shaded page: the same matrix shaded between the contour levels, its
    ! grid placed at the samples' coordinates.
    call zvcol0(1)
    call zvenv(0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 1, 0)
    call zvshades(spread(x**2, 2, n) + spread(x**2, 1, n), '', &
                  0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                  (/ 0.0_dp, 0.25_dp, 0.5_dp, 1.0_dp, 1.5_dp, 2.0_dp /), &
                  1.0_dp, 0, 0.0_dp, x, x)
    ! The shading covers the box's ticks: they are drawn again over it.
    call zvbox('bcst', 0.0_dp, 0, 'bcst', 0.0_dp, 0)

    ! A further page: a box whose numeric labels come from this program's own
    ! label procedure while it is registered, axis labels and a title; then
    ! the core's version, on standard output.
    call zvadv(0)
    call zvvsta()
    call zvwind(0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp)
    call zvcol0(1)
    call zvslabelfunc_on(axis_label)
    call zvbox('bcnst', 0.25_dp, 0, 'bcnstv', 0.25_dp, 0)
    call zvslabelfunc_none()
    call zvlab('share of the width', 'share of the height', 'Labels from the program')
    call zvgver(version)
    print '(2a)', 'core version: ', trim(version)

    ! A page of measurements: the samples as points, every second one with
    ! an error bar of 0.05 either way, and a histogram of the samples in
    ! five bins over [0, 1].  The histogram counts up to 5 of the 11
    ! samples, so it gets a window of its own over the same viewport, with
    ! its counts on the right-hand axis.  It is drawn first, so that the
    ! measurements lie over its bins' edges.  Both windows leave room under
    ! 0, the same share of their heights, so that count 0 is level with
    ! value 0.
    call zvcol0(1)
    call zvenv(-0.05_dp, 1.05_dp, -0.1_dp, 1.2_dp, 0, 0)
    call zvlab('sample', 'value', 'Measurements and their histogram')
    call zvwind(-0.05_dp, 1.05_dp, -0.5_dp, 6.0_dp)
    call zvcol0(3)
    call zvhist(y, 0.0_dp, 1.0_dp, 5, 0)
    call zvbox('', 0.0_dp, 0, 'cmstv', 1.0_dp, 0)
    call zvmtex('t', 1.0_dp, 1.0_dp, 1.0_dp, 'count')
    call zvwind(-0.05_dp, 1.05_dp, -0.1_dp, 1.2_dp)
    call zvcol0(2)
    call zvpoin(x, y, 9)
    call zverry(x(1:n:2), y(1:n:2) - 0.05_dp, y(1:n:2) + 0.05_dp)
    ! A page of the parabola with a legend and a colour bar.
    call legend_page(n, x, y)
    ! A page of images of gridded samples.
    call image_page(n, x)

    ! A 3-D page: the contoured matrix as a surface over the unit square,
    ! seen 30 degrees above the plane and turned 60 degrees, with the
    ! contour levels.  z has as many rows as x has samples and as many
    ! columns as y.  The option word asks for the surface coloured by its
    ! height (4) and the levels drawn on it (32); core/DRAWING.md lists
    ! what each bit asks of the stand-in core.
    call zvadv(0)
    call zvvpor(0.0_dp, 1.0_dp, 0.0_dp, 0.9_dp)
    call zvwind(-1.0_dp, 1.0_dp, -0.9_dp, 1.1_dp)
    call zvw3d(1.0_dp, 1.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 2.0_dp, &
               30.0_dp, 60.0_dp)
    call zvcol0(1)
    call zvbox3('bnstu', 'x', 0.0_dp, 0, 'bnstu', 'y', 0.0_dp, 0, 'bcnstu', 'z', 0.0_dp, 0)
    call zvsurf3d(x, x, spread(x**2, 2, n) + spread(x**2, 1, n), 4 + 32, &
                  (/ 0.25_dp, 0.5_dp, 1.0_dp, 1.5_dp /))

    call zvend()
end program first_plot

! The core asks for each numeric label with the number of its axis, the value
! and a text of length characters.  Axis 1 gets percentages, the others two
! decimals; a label that does not fit becomes '*'.  An external procedure and
! not an internal one: passing an internal procedure would make GNU Fortran
! build a trampoline on the stack, and the program would need an executable
! stack.
subroutine axis_label(axis, value, label, length)
    implicit none
    integer, intent(in) :: axis, length
    real(kind=kind(1.0d0)), intent(in) :: value
    character(len=length), intent(out) :: label
    integer :: status

    if (axis == 1) then
        write (label, '(i0, a)', iostat=status) nint(100 * value), '%'
    else
        write (label, '(f4.2)', iostat=status) value
    end if
    if (status /= 0) label = '*'
end subroutine axis_label

! The parabola and its samples again, with a legend naming the line and the
! points, and a colour bar of eleven shades from 0 to 1 labelled "share".
! The legend's entries come from the sizes of its arrays (zvlegend_2); the
! colour bar's counts too (zvcolorbar_2).
subroutine legend_page(n, x, y)
    use zevrix_checked
    implicit none
    integer, parameter :: dp = zevrix_real
    integer, intent(in) :: n
    real(kind=dp), intent(in) :: x(n), y(n)
    real(kind=dp) :: legend_width, legend_height, bar_width, bar_height
    real(kind=dp) :: shades(1, 11)
    integer :: i

    ! A viewport of its own, leaving room on the right for the colour bar.
    call zvadv(0)
    call zvvpor(0.1_dp, 0.8_dp, 0.12_dp, 0.9_dp)
    call zvwind(-0.05_dp, 1.05_dp, -0.05_dp, 1.05_dp)
    call zvcol0(1)
    call zvbox('bcnst', 0.0_dp, 0, 'bcnstv', 0.0_dp, 0)
    call zvlab('x', 'x**2', 'A legend and a colour bar')
    call zvcol0(2)
    call zvline(x, y)
    call zvcol0(4)
    call zvpoinf95(n, x, y, 9)

    ! Entry 1 draws a line in colour 2, entry 2 the marker of point code 9
    ! in colour 4, in a white box (colour 0) outlined in black (colour 1).
    call zvlegend_2(legend_width, legend_height, 0, 0, 0.05_dp, 0.05_dp, 0.2_dp, 0, 1, 1, 0, 0, &
                    (/ 4, 8 /), 1.0_dp, 1.0_dp, 2.0_dp, 1.0_dp, (/ 1, 1 /), &
                    (/ 'x**2    ', 'samples ' /), (/ 0, 0 /), (/ 0, 0 /), (/ 0.0_dp, 0.0_dp /), &
                    (/ 0.0_dp, 0.0_dp /), (/ 2, 0 /), (/ 1, 0 /), (/ 2.0_dp, 0.0_dp /), &
                    (/ 0, 4 /), (/ 0.0_dp, 1.0_dp /), (/ 0, 1 /), (/ '  ', '9 ' /))

    do i = 1, 11
        shades(1, i) = real(i - 1, dp) / 10.0_dp
    end do
    call zvcolorbar_2(bar_width, bar_height, 0, 0, 0.05_dp, 0.0_dp, 0.05_dp, 0.5_dp, 0, 1, 1, &
                      0.0_dp, 0.0_dp, 0, 0.0_dp, (/ 0 /), (/ 'share' /), (/ 'bcvtm' /), &
                      (/ 0.0_dp /), (/ 0 /), (/ 11 /), shades)
    print '(a, 2f8.3)', 'legend size: ', legend_width, legend_height
end subroutine legend_page

! Samples of x**2 scattered along the falling diagonal, gridded onto the
! n x n grid of the samples (zvgriddata) and drawn as an image (zvimage);
! then the same grid through the corners of its cells, half a step either
! side of each sample (zvimagefr_1, through the generic zvimagefr).  Each
! time the box's ticks are drawn again over the image.
subroutine image_page(n, x)
    use zevrix_checked
    implicit none
    integer, parameter :: dp = zevrix_real
    integer, intent(in) :: n
    real(kind=dp), intent(in) :: x(n)
    real(kind=dp) :: grid(n, n), corners(n + 1)
    integer :: i

    call zvgriddata(x, x(n:1:-1), x**2, x, x, grid, 1, 0.0_dp)

    call zvcol0(1)
    call zvenv(0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 1, 0)
    call zvimage(grid, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp, &
                 0.0_dp, 1.0_dp, 0.0_dp, 1.0_dp)
    call zvbox('bcst', 0.0_dp, 0, 'bcst', 0.0_dp, 0)

    do i = 1, n + 1
        corners(i) = (real(i, dp) - 1.5_dp) / real(n - 1, dp)
    end do
    call zvenv(-0.05_dp, 1.05_dp, -0.05_dp, 1.05_dp, 1, 0)
    call zvimagefr(grid, -0.05_dp, 1.05_dp, -0.05_dp, 1.05_dp, 0.0_dp, 1.0_dp, &
                   0.0_dp, 1.0_dp, corners, corners)
    call zvbox('bcst', 0.0_dp, 0, 'bcst', 0.0_dp, 0)
end subroutine image_page
