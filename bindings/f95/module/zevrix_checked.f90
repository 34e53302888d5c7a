! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! The checked module: everything of zevrix, and explicit interfaces of the
! stubs that a program calls directly, so that GNU Fortran checks the kind,
! type and number of every argument of such a call.  Without it a default
! real handed to zvenv, or a missing argument, reaches the core as whatever
! lies at the address.  A program opts in with "use zevrix_checked" in place
! of "use zevrix"; zevrix itself keeps the stubs external and unchecked, so
! programs that declare them external keep compiling.
!
! Each argument is declared as the stub reads it: text as character holding
! NUL-terminated text, flags as integers, outputs intent(out) or
! intent(inout).  cmake/stub_signatures.cmake says how an interface must
! agree with the C++ signature of its stub, and a test compares them all.
!
! Besides the interfaces, the kind of the binding's real (zevrix_real) and
! one generic name per family over its specific forms.  Everything here is
! an interface, a generic or a constant: the module adds no symbol to the
! library.  The stubs whose argument may be of any type (the never-read
! argument of zvslabelfunc_off and zvstransform2, the plot memory of zvsmem
! and zvsmema, the cursor record of zvgetcursor) have no interface here.
! Procedure arguments (labels, transforms, map forms) stay external, so a
! program's own procedure may declare whatever intents it likes.
module zevrix_checked
    use zevrix
    use zevrix_kinds, only: zevrix_real => zv_real
    ! The stubs that the module procedures call without text, with the
    ! interfaces they call them through.  The stubs that take text are
    ! declared below with character arguments: the module procedures hand
    ! them the integer variables of the text buffers instead.
    use zevrix_stubs, only: zvlinef95, zvline3f95, zvfillf95, zvfill3f95, zvgradientf95, &
        zverrxf95, zverryf95, zvpoinf95, zvpoin3f95, zvsymf95, zvbinf95, zvhistf95, &
        zvpoly3f95, zvsvect1f95, zvxormodf95, zvspausef95, zvcpstrmf95, zvranddf95, &
        zvscmap0f95, zvscmap0af95, zvscmap1f95, zvscmap1af95, zvscmap1lf95, zvscmap1l2f95, &
        zvscmap1laf95, zvscmap1la2f95, &
        zvcon07, zvcon17, zvcon27, zvcont7, zvvec07, zvvec17, zvvec27, zvvect7, &
        zvmeridians7, zvsetmapformc, zvclearmapformc, &
        zvimagef95, zvimagefr07, zvimagefr17, zvimagefr27, zvimagefr7, zvgriddataf95, &
        zvot3dcf95, zvmeshcf95, zvmeshf95, zvot3df95, zvsurf3df95, &
        zvlegend07_cnv_text, zvlegend07, zvcolorbar07
    implicit none
    public

    ! Generic names over the specific forms of a family, told apart by the
    ! type, kind and rank of their arguments.
    !> Contours of a matrix, any coordinate form (see zvcontour_0).
    interface zvcont
        module procedure zvcontour_0, zvcontour_1, zvcontour_2, zvcontour_tr
        module procedure zvcontour_0_all, zvcontour_1_all, zvcontour_2_all, zvcontour_tr_all
    end interface
    !> Arrows of a vector field, any coordinate form (see zvvectors_0).
    interface zvvect
        module procedure zvvectors_0, zvvectors_1, zvvectors_2, zvvectors_tr
    end interface
    !> The region between two values filled, any coordinate form (see zvshade_single_0).
    interface zvshade
        module procedure zvshade_single_0, zvshade_single_1, zvshade_single_2, zvshade_single_tr
    end interface
    !> The ranges between levels filled, any coordinate form (see zvshades_multiple_0).
    interface zvshades
        module procedure zvshades_multiple_0, zvshades_multiple_1, zvshades_multiple_1r
        module procedure zvshades_multiple_2, zvshades_multiple_2r
        module procedure zvshades_multiple_tr, zvshades_multiple_trr
    end interface
    !> A matrix as an image through coordinates or a transform (see zvimagefr_0).
    interface zvimagefr
        module procedure zvimagefr_0, zvimagefr_1, zvimagefr_2, zvimagefr_tr
    end interface
    !> A legend, counts given or taken from the arrays (see zvlegend_1).
    interface zvlegend
        module procedure zvlegend_1, zvlegend_2
    end interface
    !> A colour bar, counts given or taken from the arrays (see zvcolorbar_1).
    interface zvcolorbar
        module procedure zvcolorbar_1, zvcolorbar_2
    end interface
    !> Map outlines, with or without a map form (see zvmap1).
    interface zvmap
        module procedure zvmap1, zvmap2
    end interface
    !> Meridians and parallels, with or without a map form (see zvmeridians1).
    interface zvmeridians
        module procedure zvmeridians1, zvmeridians2
    end interface

    ! The scalar stubs.  Every argument is passed by reference; the core
    ! reads those that are intent(in) and writes those that are intent(out).
    ! family: Without arguments
    ! example:
    !     call zvsdev('png')
    !     call zvsfnam('pages.png')
    !     call zvinit()                  ! opens the stream: nothing is drawn before
    !     call zvenv(0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, 1.0_zevrix_real, 0, 0)
    !     call zveop()                   ! pages.png written
    !     call zvbop()                   ! a new page, pages-2.png
    !     call zvvsta()
    !     call zvend()
    interface
        !> Begins a new page (the page before, if any, is written).
        subroutine zvbop()
        end subroutine zvbop

        !> Paints the current sub-page with the background colour.
        subroutine zvclear()
        end subroutine zvclear

        !> Ends the drawing: writes the last page and closes every stream.
        subroutine zvend()
        end subroutine zvend

        !> Ends the current stream: writes its last page and closes it.
        subroutine zvend1()
        end subroutine zvend1

        !> Ends the current page, which is written to its file.
        subroutine zveop()
        end subroutine zveop

        !> Moves on to the next file of a family of files (recorded, not drawn, by the stand-in).
        subroutine zvfamadv()
        end subroutine zvfamadv

        !> Flushes what the device has buffered.
        subroutine zvflush()
        end subroutine zvflush

        !> Switches an interactive device to its graphics screen.
        subroutine zvgra()
        end subroutine zvgra

        !> Opens the stream on the device and file chosen before (zvsdev, zvsfnam); call it before
        !>   anything is drawn. Drawing before it is reported once on standard error.
        subroutine zvinit()
        end subroutine zvinit

        !> Draws again what the current page holds, on devices that keep it.
        subroutine zvreplot()
        end subroutine zvreplot

        !> Switches an interactive device to its text screen.
        subroutine zvtext()
        end subroutine zvtext

        !> Sets the standard viewport: margins of 8 character heights left, 3 right, 5 below and 4
        !>   above, each at most 30% of the sub-page.
        subroutine zvvsta()
        end subroutine zvvsta

        !> Restores the default arrow of vector plots (after zvsvect1).
        subroutine zvsvect2()
        end subroutine zvsvect2
    end interface

    ! family: One integer
    ! zvsesc hands the core the low-order byte of its integer as the escape character.
    ! example:
    !     call zvcol0(2)        ! red, in the default map 0
    !     call zvlsty(2)        ! dashed
    !     call zvadv(0)         ! the next sub-page
    !     call zvfont(2)
    !     call zvseed(2024)
    interface
        !> Goes to a sub-page: 0 the next one (a new page after the last), n > 0 sub-page n of the
        !>   current page.
        !> page: 0 or the sub-page's number, counted from 1 left to right, top to bottom.
        subroutine zvadv(page)
            integer, intent(in) :: page
        end subroutine zvadv

        !> Picks colour index colour of map 0 for what follows.
        !> colour: the index; the default map holds 0 white (background), 1 black, 2 red, 3 green,
        !>   4 blue, 5 orange, 6 cyan, 7 magenta, 8 yellow, 9 grey, 10 brown, 11 navy, 12 olive,
        !>   13 pink, 14 teal, 15 purple (one outside the map reads as 1).
        subroutine zvcol0(colour)
            integer, intent(in) :: colour
        end subroutine zvcol0

        !> Picks the font: 1 sans serif, 2 serif, 3 italic, 4 script (the stand-in writes DejaVu Sans).
        !> font: the font number.
        subroutine zvfont(font)
            integer, intent(in) :: font
        end subroutine zvfont

        !> Loads the core's font set: 0 the small one, 1 the extended one.
        !> set: the set to load.
        subroutine zvfontld(set)
            integer, intent(in) :: set
        end subroutine zvfontld

        !> Picks a line style for what follows.
        !> style: 1 solid, 2 to 8 dash patterns (marks and spaces in mm: 1/1, 0.5/0.5, 2/1, 3/1.5,
        !>   3/1/1/1, 4/1/1/1/1/1, 5/1.5/1.5/1.5, as the stand-in draws them).
        subroutine zvlsty(style)
            integer, intent(in) :: style
        end subroutine zvlsty

        !> Picks a fill pattern for zvfill: 0 solid, 1 to 8 the core's hatchings (the stand-in fills
        !>   solid).
        !> pattern: the pattern number.
        subroutine zvpsty(pattern)
            integer, intent(in) :: pattern
        end subroutine zvpsty

        !> Sets the number of colours of map 0, keeping the first ones.
        !> count: the number of entries.
        subroutine zvscmap0n(count)
            integer, intent(in) :: count
        end subroutine zvscmap0n

        !> Sets the number of colours of map 1 (not drawn by the stand-in).
        !> count: the number of colours.
        subroutine zvscmap1n(count)
            integer, intent(in) :: count
        end subroutine zvscmap1n

        !> Switches colour on (1) or off (0, black and white) for devices that have both.
        !> colour: 1 or 0.
        subroutine zvscolor(colour)
            integer, intent(in) :: colour
        end subroutine zvscolor

        !> Sets the compression level of devices that compress.
        !> compression: the level, as the device reads it.
        subroutine zvscompression(compression)
            integer, intent(in) :: compression
        end subroutine zvscompression

        !> Seeds the core's random number generator (zvrandd).
        !> seed: the seed.
        subroutine zvseed(seed)
            integer, intent(in) :: seed
        end subroutine zvseed

        !> Sets the escape character of text; the low-order byte of the integer is the character.
        !> escape: the character's code, such as ichar('#').
        subroutine zvsesc(escape)
            integer, intent(in) :: escape
        end subroutine zvsesc

        !> Sets the font characterisation integer, the core's packed choice of family, style and weight.
        !> fci: the packed value.
        subroutine zvsfci(fci)
            integer, intent(in) :: fci
        end subroutine zvsfci

        !> Sets the page orientation: 0 landscape, 1 portrait, 2 and 3 turned upside down.
        !> orientation: quarter turns.
        subroutine zvsori(orientation)
            integer, intent(in) :: orientation
        end subroutine zvsori

        !> Makes stream stream the current one.
        !> stream: the stream number.
        subroutine zvsstrm(stream)
            integer, intent(in) :: stream
        end subroutine zvsstrm

        !> Deletes a strip chart.
        !> id: the chart's number from zvstripc.
        subroutine zvstripd(id)
            integer, intent(in) :: id
        end subroutine zvstripd
    end interface

    ! family: One real
    ! example:
    !     call zvwidth(2.0_zevrix_real)         ! lines 2 pixels wide
    !     call zvcol1(0.75_zevrix_real)         ! three quarters along map 1
    !     call zvvasp(1.0_zevrix_real)          ! a square viewport
    !     call zvsdiori(0.0_zevrix_real)
    interface
        !> Picks the colour at a position of map 1 for what follows.
        !> position: 0 to 1 along map 1.
        subroutine zvcol1(position)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: position
        end subroutine zvcol1

        !> Turns the plot by quarter turns on the page.
        !> rotation: the number of quarter turns, anticlockwise.
        subroutine zvsdiori(rotation)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: rotation
        end subroutine zvsdiori

        !> Sets the largest viewport of the given aspect ratio that fits the sub-page.
        !> aspect: height over width.
        subroutine zvvasp(aspect)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: aspect
        end subroutine zvvasp

        !> Sets the line width for what follows.
        !> width: the width in pixels (0 or less: 1 pixel).
        subroutine zvwidth(width)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: width
        end subroutine zvwidth
    end interface

    ! family: Getters of one value
    ! The core writes every argument.
    ! example:
    !     integer :: stream, level
    !     real(kind=zevrix_real) :: rotation
    !     call zvgstrm(stream)       ! the current stream
    !     call zvglevel(level)       ! how far the stream is set up
    !     call zvgdiori(rotation)
    interface
        !> Gives the compression level.
        !> compression: set to the level.
        subroutine zvgcompression(compression)
            integer, intent(out) :: compression
        end subroutine zvgcompression

        !> Gives the font characterisation integer.
        !> fci: set to the packed value.
        subroutine zvgfci(fci)
            integer, intent(out) :: fci
        end subroutine zvgfci

        !> Gives how far the stream is set up: 0 not opened, 1 opened, 2 viewport set, 3 window set.
        !> level: set to the level.
        subroutine zvglevel(level)
            integer, intent(out) :: level
        end subroutine zvglevel

        !> Gives the number of the current stream.
        !> stream: set to the number.
        subroutine zvgstrm(stream)
            integer, intent(out) :: stream
        end subroutine zvgstrm

        !> Makes a new stream and makes it the current one.
        !> stream: set to its number.
        subroutine zvmkstrm(stream)
            integer, intent(out) :: stream
        end subroutine zvmkstrm

        !> Gives the plot's turn on the page.
        !> rotation: set to the quarter turns.
        subroutine zvgdiori(rotation)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: rotation
        end subroutine zvgdiori
    end interface

    ! family: Integers
    ! example:
    !     call zvssub(2, 2)                   ! four sub-pages
    !     call zvscol0(2, 200, 40, 40)        ! a darker red at index 2
    !     call zvscolbg(255, 255, 240)        ! an ivory background
    !     call zvsxax(4, 2)
    !     call zvprec(1, 2)                   ! two decimals in axis numbers
    interface
        !> Sets the decimals of numeric axis labels.
        !> set: 0 for the automatic choice, 1 to use precision.
        !> precision: the number of decimals.
        subroutine zvprec(set, precision)
            integer, intent(in) :: set, precision
        end subroutine zvprec

        !> Divides each page into sub-pages.
        !> nx, ny: columns and rows of sub-pages.
        subroutine zvssub(nx, ny)
            integer, intent(in) :: nx, ny
        end subroutine zvssub

        !> Opens the stream, asking the user for the device, with nx by ny sub-pages.
        !> nx, ny: columns and rows of sub-pages.
        subroutine zvstar(nx, ny)
            integer, intent(in) :: nx, ny
        end subroutine zvstar

        !> Sets the digits of the numbers on the x axis.
        !> digmax: the most digits before the core switches to an exponent (0: the default).
        !> digits: set aside for the core (the digits it last wrote).
        subroutine zvsxax(digmax, digits)
            integer, intent(in) :: digmax, digits
        end subroutine zvsxax

        !> Sets the digits of the numbers on the y axis.
        !> digmax: the most digits before the core switches to an exponent (0: the default).
        !> digits: set aside for the core.
        subroutine zvsyax(digmax, digits)
            integer, intent(in) :: digmax, digits
        end subroutine zvsyax

        !> Sets the digits of the numbers on the z axis.
        !> digmax: the most digits before the core switches to an exponent (0: the default).
        !> digits: set aside for the core.
        subroutine zvszax(digmax, digits)
            integer, intent(in) :: digmax, digits
        end subroutine zvszax

        !> Sets the background colour, entry 0 of map 0; it shows from the next page.
        !> r, g, b: red, green and blue, 0 to 255.
        subroutine zvscolbg(r, g, b)
            integer, intent(in) :: r, g, b
        end subroutine zvscolbg

        !> Sets whether and how the output is split into a family of files.
        !> family: 1 to split, 0 not.
        !> number: the number of the first file.
        !> max_bytes: the size at which a file is ended.
        subroutine zvsfam(family, number, max_bytes)
            integer, intent(in) :: family, number, max_bytes
        end subroutine zvsfam

        !> Sets the font by family, style and weight; a negative value leaves that part.
        !> family: 0 sans serif, 1 serif, 2 monospaced, 3 script, 4 symbol.
        !> style: 0 upright, 1 italic, 2 oblique.
        !> weight: 0 medium, 1 bold.
        subroutine zvsfont(family, style, weight)
            integer, intent(in) :: family, style, weight
        end subroutine zvsfont

        !> Sets one entry of map 0, growing the map where needed.
        !> index: the entry.
        !> r, g, b: red, green and blue, 0 to 255.
        subroutine zvscol0(index, r, g, b)
            integer, intent(in) :: index, r, g, b
        end subroutine zvscol0
    end interface

    ! family: Reals
    ! example:
    !     call zvvpor(0.15_zevrix_real, 0.85_zevrix_real, 0.15_zevrix_real, 0.85_zevrix_real)
    !     call zvwind(0.0_zevrix_real, 100.0_zevrix_real, -1.0_zevrix_real, 1.0_zevrix_real)
    !     call zvschr(0.0_zevrix_real, 1.2_zevrix_real)   ! text 1.2 times the default
    !     call zvssym(0.0_zevrix_real, 0.8_zevrix_real)   ! smaller markers
    !     call zvjoin(0.0_zevrix_real, 0.0_zevrix_real, 100.0_zevrix_real, 0.0_zevrix_real)
    interface
        !> Sets the character height.
        !> def: a new default height in mm (0: keep the default, 3.5 mm in the stand-in).
        !> scale: the factor on the default.
        subroutine zvschr(def, scale)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: def, scale
        end subroutine zvschr

        !> Restricts map 1 to part of its range: position p reads the map at
        !>   min_colour + p (max_colour - min_colour).
        !> min_colour, max_colour: the part used, 0 to 1.
        subroutine zvscmap1_range(min_colour, max_colour)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: min_colour, max_colour
        end subroutine zvscmap1_range

        !> Sets the length of major ticks.
        !> def: a new default length in mm (0: keep it).
        !> scale: the factor on the default.
        subroutine zvsmaj(def, scale)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: def, scale
        end subroutine zvsmaj

        !> Sets the length of minor ticks.
        !> def: a new default length in mm (0: keep it).
        !> scale: the factor on the default.
        subroutine zvsmin(def, scale)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: def, scale
        end subroutine zvsmin

        !> Sets the size of markers and symbols.
        !> def: a new default size in mm (0: keep it, 2.5 mm in the stand-in).
        !> scale: the factor on the default.
        subroutine zvssym(def, scale)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: def, scale
        end subroutine zvssym

        !> Places the light that shades 3-D surfaces.
        !> x, y, z: the light's position, in world 3-D coordinates.
        subroutine zvlightsource(x, y, z)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: x, y, z
        end subroutine zvlightsource

        !> Draws a line from (x1, y1) to (x2, y2), in world coordinates.
        !> x1, y1, x2, y2: the two ends.
        subroutine zvjoin(x1, y1, x2, y2)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: x1, y1, x2, y2
        end subroutine zvjoin

        !> Sets the margin, aspect and justification of the plot on the device.
        !> margin: the margin, as a fraction of the page.
        !> aspect: height over width (0: the device's own).
        !> justx, justy: where the plot sits in the spare room, -0.5 to 0.5.
        subroutine zvsdidev(margin, aspect, justx, justy)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: margin, aspect, justx, justy
        end subroutine zvsdidev

        !> Zooms into a part of the plot: the window of the device, in fractions of the plot.
        !> xmin, ymin, xmax, ymax: the corners, 0 to 1.
        subroutine zvsdiplt(xmin, ymin, xmax, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: xmin, ymin, xmax, ymax
        end subroutine zvsdiplt

        !> Zooms further into the zoomed part, in fractions of it.
        !> xmin, ymin, xmax, ymax: the corners, 0 to 1.
        subroutine zvsdiplz(xmin, ymin, xmax, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: xmin, ymin, xmax, ymax
        end subroutine zvsdiplz

        !> Sets the viewport in mm from the bottom left corner of the sub-page.
        !> xmin, xmax, ymin, ymax: its edges, in mm.
        subroutine zvsvpa(xmin, xmax, ymin, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax
        end subroutine zvsvpa

        !> Sets the viewport in fractions of the sub-page (y upwards).
        !> xmin, xmax, ymin, ymax: its edges, 0 to 1.
        subroutine zvvpor(xmin, xmax, ymin, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax
        end subroutine zvvpor

        !> Sets the world coordinates at the edges of the viewport.
        !> xmin, xmax, ymin, ymax: the values at the left, right, bottom and top edges.
        subroutine zvwind(xmin, xmax, ymin, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax
        end subroutine zvwind

        !> Sets the largest viewport of the given aspect ratio inside the given one.
        !> xmin, xmax, ymin, ymax: the viewport to fit in, fractions of the sub-page.
        !> aspect: height over width.
        subroutine zvvpas(xmin, xmax, ymin, ymax, aspect)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, aspect
        end subroutine zvvpas

        !> Sets up the 3-D world box and the viewpoint for the 3-D plots.
        !> basex, basey: the width and depth of the box's base, in world units of the 2-D window.
        !> height: the height of the box.
        !> xmin, xmax, ymin, ymax, zmin, zmax: the data range the box covers.
        !> alt: the altitude of the viewpoint, in degrees above the base.
        !> az: the azimuth of the viewpoint, in degrees.
        subroutine zvw3d(basex, basey, height, xmin, xmax, ymin, ymax, zmin, zmax, alt, az)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: basex, basey, height, xmin, xmax, ymin, ymax, zmin, &
                                              zmax, alt, az
        end subroutine zvw3d
    end interface

    ! family: Integers and reals
    ! example:
    !     call zvenv(0.0_zevrix_real, 10.0_zevrix_real, 0.0_zevrix_real, 5.0_zevrix_real, 0, 1)
    !     call zvscol0a(5, 255, 128, 0, 0.5_zevrix_real)    ! half-transparent orange
    !     call zvcol0(5)
    !     call zvarc(5.0_zevrix_real, 2.5_zevrix_real, 2.0_zevrix_real, 1.0_zevrix_real, &
    !                0.0_zevrix_real, 360.0_zevrix_real, 0.0_zevrix_real, 0)
    !     call zvpath(10, 1.0_zevrix_real, 1.0_zevrix_real, 9.0_zevrix_real, 4.0_zevrix_real)
    interface
        !> Sets the background colour with an opacity.
        !> r, g, b: red, green and blue, 0 to 255.
        !> alpha: the opacity, 0 to 1.
        subroutine zvscolbga(r, g, b, alpha)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: r, g, b
            real(kind=zv_real), intent(in) :: alpha
        end subroutine zvscolbga

        !> Adds a point to a pen of a strip chart.
        !> id: the chart's number from zvstripc.
        !> pen: the pen, 0 to 3.
        !> x, y: the point.
        subroutine zvstripa(id, pen, x, y)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: id, pen
            real(kind=zv_real), intent(in) :: x, y
        end subroutine zvstripa

        !> Sets one entry of map 0 with an opacity.
        !> index: the entry.
        !> r, g, b: red, green and blue, 0 to 255.
        !> alpha: the opacity, 0 to 1.
        subroutine zvscol0a(index, r, g, b, alpha)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: index, r, g, b
            real(kind=zv_real), intent(in) :: alpha
        end subroutine zvscol0a

        !> Draws a line from (x1, y1) to (x2, y2), in n steps where the world is transformed.
        !> n: the number of steps.
        !> x1, y1, x2, y2: the two ends.
        subroutine zvpath(n, x1, y1, x2, y2)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n
            real(kind=zv_real), intent(in) :: x1, y1, x2, y2
        end subroutine zvpath

        !> Sets the device's own coordinates of the plot area.
        !> dimxmin, dimxmax, dimymin, dimymax: the edges, in device units.
        !> dimxpmm, dimypmm: device units per mm in x and y.
        subroutine zvsdimap(dimxmin, dimxmax, dimymin, dimymax, dimxpmm, dimypmm)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: dimxmin, dimxmax, dimymin, dimymax
            real(kind=zv_real), intent(in) :: dimxpmm, dimypmm
        end subroutine zvsdimap

        !> Sets the page: resolution, size and offset (the stand-in reads only the size, 800 by 600
        !>   pixels when not given).
        !> xdpi, ydpi: dots per inch.
        !> xlength, ylength: the size, in pixels.
        !> xoffset, yoffset: the offset of the page on the device.
        subroutine zvspage(xdpi, ydpi, xlength, ylength, xoffset, yoffset)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: xlength, ylength, xoffset, yoffset
            real(kind=zv_real), intent(in) :: xdpi, ydpi
        end subroutine zvspage

        !> Sets up a standard plot: goes to the next sub-page, sets the standard viewport and the window,
        !>   and draws the box as axis says.
        !> xmin, xmax, ymin, ymax: the window, in world coordinates.
        !> just: 0 the window fills the viewport, 1 one unit as long in x as in y.
        !> axis: -2 nothing more, -1 the box edges, 0 box with ticks and numbers, 1 also lines through
        !>   zero, 2 also a grid; 10, 20, 30 and up the core's logarithmic x, y or both.
        subroutine zvenv(xmin, xmax, ymin, ymax, just, axis)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: just, axis
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax
        end subroutine zvenv

        !> Sets up a standard plot as zvenv; a real core clears the current sub-page in place of
        !>   advancing to the next one (the stand-in advances for both).
        !> xmin, xmax, ymin, ymax: the window, in world coordinates.
        !> just: 0 the window fills the viewport, 1 one unit as long in x as in y.
        !> axis: -2 nothing more, -1 the box edges, 0 box with ticks and numbers, 1 also lines through
        !>   zero, 2 also a grid.
        subroutine zvenv0(xmin, xmax, ymin, ymax, just, axis)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: just, axis
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax
        end subroutine zvenv0

        !> Draws an arc of an ellipse (recorded, not drawn, by the stand-in).
        !> x, y: the centre, in world coordinates.
        !> a, b: the half-axes along x and y.
        !> angle1, angle2: the start and end of the arc, in degrees.
        !> rotate: the turn of the ellipse, in degrees.
        !> fill: 1 to fill the sector, 0 to draw the arc alone.
        subroutine zvarc(x, y, a, b, angle1, angle2, rotate, fill)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: fill
            real(kind=zv_real), intent(in) :: x, y, a, b, angle1, angle2, rotate
        end subroutine zvarc

        !> Configures the core's time scale for time labels (option letter d).
        !> scale: days per world unit.
        !> offset1, offset2: the offset of the scale, in two parts for precision.
        !> ccontrol: the core's calendar control bits.
        !> ifbtime_offset: 1 to take the offset from the broken-down time that follows, 0 not.
        !> year, month, day, hour, minute: the broken-down time of the offset (month from 0).
        !> sec: the seconds of the offset.
        subroutine zvconfigtime(scale, offset1, offset2, ccontrol, ifbtime_offset, year, month, &
                                day, hour, minute, sec)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: ccontrol, ifbtime_offset, year, month, day, hour, minute
            real(kind=zv_real), intent(in) :: scale, offset1, offset2, sec
        end subroutine zvconfigtime
    end interface

    ! family: Getters of several values
    ! The core writes the arguments that follow the ones it reads.
    ! example:
    !     real(kind=zevrix_real) :: xmin, xmax, ymin, ymax, wx, wy
    !     integer :: window
    !     call zvgvpw(xmin, xmax, ymin, ymax)    ! the window now in force
    !     call zvcalc_world(0.5_zevrix_real, 0.5_zevrix_real, wx, wy, window)
    !     print *, 'world coordinates at the centre:', wx, wy
    interface
        !> Gives the character height.
        !> def: set to the default height, in mm.
        !> height: set to the height now in use, in mm.
        subroutine zvgchr(def, height)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: def, height
        end subroutine zvgchr

        !> Gives the part of map 1 in use (zvscmap1_range).
        !> min_colour, max_colour: set to its ends, 0 to 1.
        subroutine zvgcmap1_range(min_colour, max_colour)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: min_colour, max_colour
        end subroutine zvgcmap1_range

        !> Gives the digits of the numbers on the x axis.
        !> digmax: set to the most digits before an exponent.
        !> digits: set to the digits last written.
        subroutine zvgxax(digmax, digits)
            integer, intent(out) :: digmax, digits
        end subroutine zvgxax

        !> Gives the digits of the numbers on the y axis.
        !> digmax: set to the most digits before an exponent.
        !> digits: set to the digits last written.
        subroutine zvgyax(digmax, digits)
            integer, intent(out) :: digmax, digits
        end subroutine zvgyax

        !> Gives the digits of the numbers on the z axis.
        !> digmax: set to the most digits before an exponent.
        !> digits: set to the digits last written.
        subroutine zvgzax(digmax, digits)
            integer, intent(out) :: digmax, digits
        end subroutine zvgzax

        !> Gives the background colour.
        !> r, g, b: set to red, green and blue, 0 to 255.
        subroutine zvgcolbg(r, g, b)
            integer, intent(out) :: r, g, b
        end subroutine zvgcolbg

        !> Gives the family-of-files settings (zvsfam).
        !> family, number, max_bytes: set to whether, the file number and the size limit.
        subroutine zvgfam(family, number, max_bytes)
            integer, intent(out) :: family, number, max_bytes
        end subroutine zvgfam

        !> Gives the current font by family, style and weight (as zvsfont).
        !> family, style, weight: set to the font's parts.
        subroutine zvgfont(family, style, weight)
            integer, intent(out) :: family, style, weight
        end subroutine zvgfont

        !> Gives one entry of map 0.
        !> index: the entry.
        !> r, g, b: set to red, green and blue, 0 to 255.
        subroutine zvgcol0(index, r, g, b)
            integer, intent(in) :: index
            integer, intent(out) :: r, g, b
        end subroutine zvgcol0

        !> Gives the background colour with its opacity.
        !> r, g, b: set to red, green and blue, 0 to 255.
        !> alpha: set to the opacity, 0 to 1.
        subroutine zvgcolbga(r, g, b, alpha)
            use zevrix_kinds, only: zv_real
            integer, intent(out) :: r, g, b
            real(kind=zv_real), intent(out) :: alpha
        end subroutine zvgcolbga

        !> Gives the margin, aspect and justification of zvsdidev.
        !> margin, aspect, justx, justy: set to the values in force.
        subroutine zvgdidev(margin, aspect, justx, justy)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: margin, aspect, justx, justy
        end subroutine zvgdidev

        !> Gives the zoomed part of the plot (zvsdiplt).
        !> xmin, ymin, xmax, ymax: set to the corners, 0 to 1.
        subroutine zvgdiplt(xmin, ymin, xmax, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: xmin, ymin, xmax, ymax
        end subroutine zvgdiplt

        !> Gives the sub-page, in mm from the page's bottom left corner.
        !> xmin, xmax, ymin, ymax: set to its edges.
        subroutine zvgspa(xmin, xmax, ymin, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: xmin, xmax, ymin, ymax
        end subroutine zvgspa

        !> Gives the viewport, in fractions of the sub-page.
        !> xmin, xmax, ymin, ymax: set to its edges.
        subroutine zvgvpd(xmin, xmax, ymin, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: xmin, xmax, ymin, ymax
        end subroutine zvgvpd

        !> Gives the window, the world coordinates at the viewport's edges.
        !> xmin, xmax, ymin, ymax: set to the values.
        subroutine zvgvpw(xmin, xmax, ymin, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: xmin, xmax, ymin, ymax
        end subroutine zvgvpw

        !> Gives one entry of map 0 with its opacity.
        !> index: the entry.
        !> r, g, b: set to red, green and blue, 0 to 255.
        !> alpha: set to the opacity, 0 to 1.
        subroutine zvgcol0a(index, r, g, b, alpha)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: index
            integer, intent(out) :: r, g, b
            real(kind=zv_real), intent(out) :: alpha
        end subroutine zvgcol0a

        !> Gives the world coordinates of a point given in fractions of the sub-page.
        !> rx, ry: the point, 0 to 1 across the sub-page.
        !> wx, wy: set to its world coordinates.
        !> window: set to the number of the window it lies in, -1 for none.
        subroutine zvcalc_world(rx, ry, wx, wy, window)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: rx, ry
            integer, intent(out) :: window
            real(kind=zv_real), intent(out) :: wx, wy
        end subroutine zvcalc_world

        !> Converts a colour from hue, lightness and saturation to red, green and blue.
        !> h: the hue, in degrees 0 to 360.
        !> l, s: the lightness and saturation, 0 to 1.
        !> r, g, b: set to red, green and blue, 0 to 1.
        subroutine zvhlsrgb(h, l, s, r, g, b)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: h, l, s
            real(kind=zv_real), intent(out) :: r, g, b
        end subroutine zvhlsrgb

        !> Converts a colour from red, green and blue to hue, lightness and saturation.
        !> r, g, b: red, green and blue, 0 to 1.
        !> h: set to the hue, in degrees.
        !> l, s: set to the lightness and saturation, 0 to 1.
        subroutine zvrgbhls(r, g, b, h, l, s)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: r, g, b
            real(kind=zv_real), intent(out) :: h, l, s
        end subroutine zvrgbhls

        !> Gives the page settings (zvspage).
        !> xdpi, ydpi, xlength, ylength, xoffset, yoffset: set to the values in force.
        subroutine zvgpage(xdpi, ydpi, xlength, ylength, xoffset, yoffset)
            use zevrix_kinds, only: zv_real
            integer, intent(out) :: xlength, ylength, xoffset, yoffset
            real(kind=zv_real), intent(out) :: xdpi, ydpi
        end subroutine zvgpage

        !> Gives the time scale's value of a broken-down time (zvconfigtime).
        !> year, month, day, hour, minute: the time (month from 0).
        !> sec: the seconds.
        !> ctime: set to the value in the time scale.
        subroutine zvctime(year, month, day, hour, minute, sec, ctime)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: year, month, day, hour, minute
            real(kind=zv_real), intent(in) :: sec
            real(kind=zv_real), intent(out) :: ctime
        end subroutine zvctime
    end interface

    ! family: Arrays of n elements
    ! Only read.
    ! example:
    !     integer :: marks(2) = (/ 1500, 500 /), spaces(2) = (/ 1500, 1500 /)
    !     integer :: inclination(1) = (/ 450 /), spacing(1) = (/ 2000 /)
    !     call zvstyl(2, marks, spaces)          ! long and short dashes
    !     call zvpat(1, inclination, spacing)    ! hatching at 45 degrees, 2 mm apart
    !     call zvstyl(0, marks, spaces)          ! back to solid
    interface
        !> Sets a fill pattern of up to two line hatchings.
        !> n: the number of hatchings, 1 or 2.
        !> inclination: the angle of each, in tenths of a degree.
        !> spacing: the distance between the lines of each, in micrometres.
        subroutine zvpat(n, inclination, spacing)
            integer, intent(in) :: n
            integer, dimension(*), intent(in) :: inclination, spacing
        end subroutine zvpat

        !> Sets a line style of n marks and spaces; n = 0 gives a solid line.
        !> n: the number of marks and of spaces.
        !> marks, spaces: their lengths, in micrometres.
        subroutine zvstyl(n, marks, spaces)
            integer, intent(in) :: n
            integer, dimension(*), intent(in) :: marks, spaces
        end subroutine zvstyl
    end interface

    ! family: Broken-down time
    ! The broken-down time of ctime.
    ! example:
    !     integer :: year, month, day, hour, minute
    !     real(kind=zevrix_real) :: sec
    !     call zvbtime(year, month, day, hour, minute, sec, 45.5_zevrix_real)
    !     print '(i4, 2("-", i2.2))', year, month + 1, day
    interface
        !> Gives the broken-down time of a value in the time scale (zvconfigtime).
        !> year, month, day, hour, minute: set to the time (month from 0).
        !> sec: set to the seconds.
        !> ctime: the value in the time scale.
        subroutine zvbtime(year, month, day, hour, minute, sec, ctime)
            use zevrix_kinds, only: zv_real
            integer, intent(out) :: year, month, day, hour, minute
            real(kind=zv_real), intent(out) :: sec
            real(kind=zv_real), intent(in) :: ctime
        end subroutine zvbtime
    end interface

    ! family: Label and transform procedures, contour labels
    ! Label and transform procedures, registered with the core until the
    ! forms without a procedure unregister them; contour-label settings.
    ! example:
    !     external :: clock_label              ! subroutine clock_label(axis, value, label, length)
    !     call zvslabelfunc_on(clock_label)    ! axis numbers from the program
    !     call zvbox('bcnst', 3.0_zevrix_real, 0, 'bcnstv', 0.0_zevrix_real, 0)
    !     call zvslabelfunc_none()             ! the core's numbers again
    !     call zv_setcontlabelparam(0.006_zevrix_real, 0.3_zevrix_real, 0.1_zevrix_real, 1)
    interface
        !> Registers a label procedure that writes the numbers of axes with the option letters n or m.
        !> label: subroutine label(axis, value, text, length): integer axis (1 x, 2 y, 3 z), real(8)
        !>   value, character(len=*) text to write the label into, integer length (the stand-in gives
        !>   40 characters).
        subroutine zvslabelfunc_on(label)
            external :: label
        end subroutine zvslabelfunc_on

        !> Unregisters the label procedure: the core writes the numbers again.
        subroutine zvslabelfunc_none()
        end subroutine zvslabelfunc_none

        !> Registers a transform that maps every world coordinate before it is drawn.
        !> transform: subroutine transform(x, y, tx, ty): real(8) x, y in, tx, ty out.
        subroutine zvstransform1(transform)
            external :: transform
        end subroutine zvstransform1

        !> Unregisters the world transform.
        subroutine zvstransform3()
        end subroutine zvstransform3

        !> Sets the format of contour labels.
        !> limit_exponent: the exponent beyond which labels are written with one.
        !> significant_digits: the significant digits of a label.
        subroutine zv_setcontlabelformat(limit_exponent, significant_digits)
            integer, intent(in) :: limit_exponent, significant_digits
        end subroutine zv_setcontlabelformat

        !> Sets the placement of contour labels (the stand-in labels the lines of the contour
        !> procedures, as core/DRAWING.md says).
        !> offset: the distance of a label from its line (the stand-in: times the viewport's width).
        !> label_size: the size of the labels, times the character height.
        !> spacing: the distance between labels along a line (the stand-in: times the viewport's
        !>   width).
        !> active: 1 to label contours, 0 not to.
        subroutine zv_setcontlabelparam(offset, label_size, spacing, active)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: offset, label_size, spacing
            integer, intent(in) :: active
        end subroutine zv_setcontlabelparam
    end interface

    ! family: Text
    ! Text as Fortran character values holding NUL-terminated text: a
    ! literal such as 'title'//achar(0), a character variable of any length,
    ! or one of the buffers string1 ... string9 of zevrix_str.  The stub
    ! receives the address of the first character, every other argument
    ! where its signature has it; both compilers pass the hidden lengths
    ! after the last argument, where the stubs do not read.  Text the core
    ! writes needs a variable of at least 320 characters: the core writes
    ! NUL-terminated text into it and leaves the characters after the NUL as
    ! they were.
    ! example:
    !     character(len=320) :: device
    !     call zvsdev7('png'//achar(0))
    !     call zvsfnam7('drop.png'//achar(0))
    !     call zvinit()
    !     call zvlab7('time (s)'//achar(0), 'height (m)'//achar(0), 'Drop'//achar(0))
    !     call zvgdev7(device)   ! NUL-terminated: device(1:index(device, achar(0)) - 1)
    interface
        subroutine zvabort7(message)
            character(len=*), intent(in) :: message
        end subroutine zvabort7

        subroutine zvsdev7(device)
            character(len=*), intent(in) :: device
        end subroutine zvsdev7

        subroutine zvsfnam7(file_name)
            character(len=*), intent(in) :: file_name
        end subroutine zvsfnam7

        subroutine zvspal07(file_name)
            character(len=*), intent(in) :: file_name
        end subroutine zvspal07

        subroutine zvtimefmt7(time_format)
            character(len=*), intent(in) :: time_format
        end subroutine zvtimefmt7

        subroutine zvgdev7(device)
            character(len=320), intent(inout) :: device
        end subroutine zvgdev7

        subroutine zvgfnam7(file_name)
            character(len=320), intent(inout) :: file_name
        end subroutine zvgfnam7

        subroutine zvgver7(version)
            character(len=320), intent(inout) :: version
        end subroutine zvgver7

        subroutine zvsetopt7(option, value)
            character(len=*), intent(in) :: option, value
        end subroutine zvsetopt7

        ! The stub hands the flag to the core as the integer it reads.
        subroutine zvspal17(file_name, interpolate)
            character(len=*), intent(in) :: file_name
            integer, intent(in) :: interpolate
        end subroutine zvspal17

        subroutine zvstart7(device, nx, ny)
            character(len=*), intent(in) :: device
            integer, intent(in) :: nx, ny
        end subroutine zvstart7

        subroutine zvlab7(xlabel, ylabel, title)
            character(len=*), intent(in) :: xlabel, ylabel, title
        end subroutine zvlab7

        subroutine zvmtex7(side, displacement, position, justification, text)
            use zevrix_kinds, only: zv_real
            character(len=*), intent(in) :: side, text
            real(kind=zv_real), intent(in) :: displacement, position, justification
        end subroutine zvmtex7

        subroutine zvmtex37(side, displacement, position, justification, text)
            use zevrix_kinds, only: zv_real
            character(len=*), intent(in) :: side, text
            real(kind=zv_real), intent(in) :: displacement, position, justification
        end subroutine zvmtex37

        subroutine zvbox7(xoptions, xtick, nxsub, yoptions, ytick, nysub)
            use zevrix_kinds, only: zv_real
            character(len=*), intent(in) :: xoptions, yoptions
            real(kind=zv_real), intent(in) :: xtick, ytick
            integer, intent(in) :: nxsub, nysub
        end subroutine zvbox7

        subroutine zvptex7(x, y, dx, dy, justification, text)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: x, y, dx, dy, justification
            character(len=*), intent(in) :: text
        end subroutine zvptex7

        subroutine zvaxes7(x0, y0, xoptions, xtick, nxsub, yoptions, ytick, nysub)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: x0, y0, xtick, ytick
            character(len=*), intent(in) :: xoptions, yoptions
            integer, intent(in) :: nxsub, nysub
        end subroutine zvaxes7

        subroutine zvptex37(wx, wy, wz, dx, dy, dz, sx, sy, sz, justification, text)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: wx, wy, wz, dx, dy, dz, sx, sy, sz, justification
            character(len=*), intent(in) :: text
        end subroutine zvptex37

        subroutine zvbox37(xoptions, xlabel, xtick, nxsub, yoptions, ylabel, ytick, nysub, &
                           zoptions, zlabel, ztick, nzsub)
            use zevrix_kinds, only: zv_real
            character(len=*), intent(in) :: xoptions, xlabel, yoptions, ylabel, zoptions, &
                                            zlabel
            real(kind=zv_real), intent(in) :: xtick, ytick, ztick
            integer, intent(in) :: nxsub, nysub, nzsub
        end subroutine zvbox37

        ! The map form set with zvsetmapformc, if any, goes to the core too.
        subroutine zvmap7(name, minx, maxx, miny, maxy)
            use zevrix_kinds, only: zv_real
            character(len=*), intent(in) :: name
            real(kind=zv_real), intent(in) :: minx, maxx, miny, maxy
        end subroutine zvmap7

        ! argc texts, each NUL-terminated, element_length characters apart:
        ! a character array of that length, for one.  The core's option parser
        ! may change argc.
        subroutine zvparseopts7(argc, arguments, mode, element_length)
            integer, intent(inout) :: argc
            character(len=*), dimension(*), intent(in) :: arguments
            integer, intent(in) :: mode, element_length
        end subroutine zvparseopts7
    end interface

    ! family: Text beside arrays
    ! Text with the points it goes at, and the strip chart with its nine
    ! texts (legline1 to legline4 are the pens' legends).  The core writes
    ! the strip chart's id.
    ! example:
    !     real(kind=zevrix_real) :: x(3), y(3)
    !     x = (/ 1.0_zevrix_real, 2.0_zevrix_real, 3.0_zevrix_real /)
    !     y = x**2
    !     call zvstring7(3, x, y, '+'//achar(0))   ! n, then the arrays of n reals
    interface
        subroutine zvstring7(n, x, y, text)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n
            real(kind=zv_real), dimension(*), intent(in) :: x, y
            character(len=*), intent(in) :: text
        end subroutine zvstring7

        subroutine zvstring37(n, x, y, z, text)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n
            real(kind=zv_real), dimension(*), intent(in) :: x, y, z
            character(len=*), intent(in) :: text
        end subroutine zvstring37

        subroutine zvstripcf95(id, xspec, yspec, xmin, xmax, xjump, ymin, ymax, xlpos, ylpos, &
                               y_ascl, acc, colbox, collab, colline, styline, legline1, &
                               legline2, legline3, legline4, labx, laby, labtop)
            use zevrix_kinds, only: zv_real
            integer, intent(inout) :: id
            character(len=*), intent(in) :: xspec, yspec, legline1, legline2, legline3, &
                                            legline4, labx, laby, labtop
            real(kind=zv_real), intent(in) :: xmin, xmax, xjump, ymin, ymax, xlpos, ylpos
            integer, intent(in) :: y_ascl, acc, colbox, collab
            integer, dimension(*), intent(in) :: colline, styline
        end subroutine zvstripcf95
    end interface

    ! family: Shade plots
    ! defined, the name of a function that would tell defined points, is
    ! text that the stubs do not read.  The matrices are read with leading
    ! dimension ld, the 2-D coordinates with the data's; tr holds the six
    ! affine coefficients.  The multi-range stubs hand the core the
    ! rectangular flag as it comes.
    ! example:
    !     real(kind=zevrix_real) :: z(20, 10), levels(5)
    !     ! ... z(i, j) and five increasing levels ...
    !     call zvshades07(z, 20, 10, ' ', 0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, &
    !                     1.0_zevrix_real, levels, 5, 0.0_zevrix_real, 1, 1.0_zevrix_real, 20, 1)
    interface
        subroutine zvshade07(z, nx, ny, defined, xmin, xmax, ymin, ymax, shade_min, shade_max, &
                             sh_cmap, sh_color, sh_width, min_color, min_width, max_color, &
                             max_width, ld)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, sh_cmap, min_color, max_color, ld
            real(kind=zv_real), intent(in) :: z(ld, ny)
            character(len=*), intent(in) :: defined
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, shade_min, shade_max, &
                                              sh_color, sh_width, min_width, max_width
        end subroutine zvshade07

        subroutine zvshade17(z, nx, ny, defined, xmin, xmax, ymin, ymax, shade_min, shade_max, &
                             sh_cmap, sh_color, sh_width, min_color, min_width, max_color, &
                             max_width, xg, yg, ld)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, sh_cmap, min_color, max_color, ld
            real(kind=zv_real), intent(in) :: z(ld, ny), xg(nx), yg(ny)
            character(len=*), intent(in) :: defined
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, shade_min, shade_max, &
                                              sh_color, sh_width, min_width, max_width
        end subroutine zvshade17

        subroutine zvshade27(z, nx, ny, defined, xmin, xmax, ymin, ymax, shade_min, shade_max, &
                             sh_cmap, sh_color, sh_width, min_color, min_width, max_color, &
                             max_width, xg, yg, ld)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, sh_cmap, min_color, max_color, ld
            real(kind=zv_real), intent(in) :: z(ld, ny), xg(ld, ny), yg(ld, ny)
            character(len=*), intent(in) :: defined
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, shade_min, shade_max, &
                                              sh_color, sh_width, min_width, max_width
        end subroutine zvshade27

        subroutine zvshade7(z, nx, ny, defined, xmin, xmax, ymin, ymax, shade_min, shade_max, &
                            sh_cmap, sh_color, sh_width, min_color, min_width, max_color, &
                            max_width, tr, ld)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, sh_cmap, min_color, max_color, ld
            real(kind=zv_real), intent(in) :: z(ld, ny), tr(6)
            character(len=*), intent(in) :: defined
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, shade_min, shade_max, &
                                              sh_color, sh_width, min_width, max_width
        end subroutine zvshade7

        subroutine zvshades07(z, nx, ny, defined, xmin, xmax, ymin, ymax, clevel, nlevel, &
                              fill_width, cont_color, cont_width, ld, rectangular)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, nlevel, cont_color, ld, rectangular
            real(kind=zv_real), intent(in) :: z(ld, ny), clevel(nlevel)
            character(len=*), intent(in) :: defined
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, fill_width, cont_width
        end subroutine zvshades07

        subroutine zvshades17(z, nx, ny, defined, xmin, xmax, ymin, ymax, clevel, nlevel, &
                              fill_width, cont_color, cont_width, xg, yg, ld, rectangular)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, nlevel, cont_color, ld, rectangular
            real(kind=zv_real), intent(in) :: z(ld, ny), clevel(nlevel), xg(nx), yg(ny)
            character(len=*), intent(in) :: defined
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, fill_width, cont_width
        end subroutine zvshades17

        subroutine zvshades27(z, nx, ny, defined, xmin, xmax, ymin, ymax, clevel, nlevel, &
                              fill_width, cont_color, cont_width, xg, yg, ld, rectangular)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, nlevel, cont_color, ld, rectangular
            real(kind=zv_real), intent(in) :: z(ld, ny), clevel(nlevel), xg(ld, ny), yg(ld, ny)
            character(len=*), intent(in) :: defined
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, fill_width, cont_width
        end subroutine zvshades27

        subroutine zvshades7(z, nx, ny, defined, xmin, xmax, ymin, ymax, clevel, nlevel, &
                             fill_width, cont_color, cont_width, tr, ld, rectangular)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, nlevel, cont_color, ld, rectangular
            real(kind=zv_real), intent(in) :: z(ld, ny), clevel(nlevel), tr(6)
            character(len=*), intent(in) :: defined
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, fill_width, cont_width
        end subroutine zvshades7
    end interface

end module zevrix_checked
