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
    interface zvcont
        module procedure zvcontour_0, zvcontour_1, zvcontour_2, zvcontour_tr
        module procedure zvcontour_0_all, zvcontour_1_all, zvcontour_2_all, zvcontour_tr_all
    end interface
    interface zvvect
        module procedure zvvectors_0, zvvectors_1, zvvectors_2, zvvectors_tr
    end interface
    interface zvshade
        module procedure zvshade_single_0, zvshade_single_1, zvshade_single_2, zvshade_single_tr
    end interface
    interface zvshades
        module procedure zvshades_multiple_0, zvshades_multiple_1, zvshades_multiple_1r
        module procedure zvshades_multiple_2, zvshades_multiple_2r
        module procedure zvshades_multiple_tr, zvshades_multiple_trr
    end interface
    interface zvimagefr
        module procedure zvimagefr_0, zvimagefr_1, zvimagefr_2, zvimagefr_tr
    end interface
    interface zvlegend
        module procedure zvlegend_1, zvlegend_2
    end interface
    interface zvcolorbar
        module procedure zvcolorbar_1, zvcolorbar_2
    end interface
    interface zvmap
        module procedure zvmap1, zvmap2
    end interface
    interface zvmeridians
        module procedure zvmeridians1, zvmeridians2
    end interface

    ! The scalar stubs.  Every argument is passed by reference; the core
    ! reads those that are intent(in) and writes those that are intent(out).
    ! family: Without arguments
    interface
        subroutine zvbop()
        end subroutine zvbop

        subroutine zvclear()
        end subroutine zvclear

        subroutine zvend()
        end subroutine zvend

        subroutine zvend1()
        end subroutine zvend1

        subroutine zveop()
        end subroutine zveop

        subroutine zvfamadv()
        end subroutine zvfamadv

        subroutine zvflush()
        end subroutine zvflush

        subroutine zvgra()
        end subroutine zvgra

        subroutine zvinit()
        end subroutine zvinit

        subroutine zvreplot()
        end subroutine zvreplot

        subroutine zvtext()
        end subroutine zvtext

        subroutine zvvsta()
        end subroutine zvvsta

        subroutine zvsvect2()
        end subroutine zvsvect2
    end interface

    ! family: One integer
    ! zvsesc hands the core the low-order byte of its integer as the escape character.
    interface
        subroutine zvadv(page)
            integer, intent(in) :: page
        end subroutine zvadv

        subroutine zvcol0(colour)
            integer, intent(in) :: colour
        end subroutine zvcol0

        subroutine zvfont(font)
            integer, intent(in) :: font
        end subroutine zvfont

        subroutine zvfontld(set)
            integer, intent(in) :: set
        end subroutine zvfontld

        subroutine zvlsty(style)
            integer, intent(in) :: style
        end subroutine zvlsty

        subroutine zvpsty(pattern)
            integer, intent(in) :: pattern
        end subroutine zvpsty

        subroutine zvscmap0n(count)
            integer, intent(in) :: count
        end subroutine zvscmap0n

        subroutine zvscmap1n(count)
            integer, intent(in) :: count
        end subroutine zvscmap1n

        subroutine zvscolor(colour)
            integer, intent(in) :: colour
        end subroutine zvscolor

        subroutine zvscompression(compression)
            integer, intent(in) :: compression
        end subroutine zvscompression

        subroutine zvseed(seed)
            integer, intent(in) :: seed
        end subroutine zvseed

        subroutine zvsesc(escape)
            integer, intent(in) :: escape
        end subroutine zvsesc

        subroutine zvsfci(fci)
            integer, intent(in) :: fci
        end subroutine zvsfci

        subroutine zvsori(orientation)
            integer, intent(in) :: orientation
        end subroutine zvsori

        subroutine zvsstrm(stream)
            integer, intent(in) :: stream
        end subroutine zvsstrm

        subroutine zvstripd(id)
            integer, intent(in) :: id
        end subroutine zvstripd
    end interface

    ! family: One real
    interface
        subroutine zvcol1(position)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: position
        end subroutine zvcol1

        subroutine zvsdiori(rotation)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: rotation
        end subroutine zvsdiori

        subroutine zvvasp(aspect)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: aspect
        end subroutine zvvasp

        subroutine zvwidth(width)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: width
        end subroutine zvwidth
    end interface

    ! family: Getters of one value
    ! The core writes every argument.
    interface
        subroutine zvgcompression(compression)
            integer, intent(out) :: compression
        end subroutine zvgcompression

        subroutine zvgfci(fci)
            integer, intent(out) :: fci
        end subroutine zvgfci

        subroutine zvglevel(level)
            integer, intent(out) :: level
        end subroutine zvglevel

        subroutine zvgstrm(stream)
            integer, intent(out) :: stream
        end subroutine zvgstrm

        subroutine zvmkstrm(stream)
            integer, intent(out) :: stream
        end subroutine zvmkstrm

        subroutine zvgdiori(rotation)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: rotation
        end subroutine zvgdiori
    end interface

    ! family: Integers
    interface
        subroutine zvprec(set, precision)
            integer, intent(in) :: set, precision
        end subroutine zvprec

        subroutine zvssub(nx, ny)
            integer, intent(in) :: nx, ny
        end subroutine zvssub

        subroutine zvstar(nx, ny)
            integer, intent(in) :: nx, ny
        end subroutine zvstar

        subroutine zvsxax(digmax, digits)
            integer, intent(in) :: digmax, digits
        end subroutine zvsxax

        subroutine zvsyax(digmax, digits)
            integer, intent(in) :: digmax, digits
        end subroutine zvsyax

        subroutine zvszax(digmax, digits)
            integer, intent(in) :: digmax, digits
        end subroutine zvszax

        subroutine zvscolbg(r, g, b)
            integer, intent(in) :: r, g, b
        end subroutine zvscolbg

        subroutine zvsfam(family, number, max_bytes)
            integer, intent(in) :: family, number, max_bytes
        end subroutine zvsfam

        subroutine zvsfont(family, style, weight)
            integer, intent(in) :: family, style, weight
        end subroutine zvsfont

        subroutine zvscol0(index, r, g, b)
            integer, intent(in) :: index, r, g, b
        end subroutine zvscol0
    end interface

    ! family: Reals
    interface
        subroutine zvschr(def, scale)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: def, scale
        end subroutine zvschr

        subroutine zvscmap1_range(min_colour, max_colour)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: min_colour, max_colour
        end subroutine zvscmap1_range

        subroutine zvsmaj(def, scale)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: def, scale
        end subroutine zvsmaj

        subroutine zvsmin(def, scale)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: def, scale
        end subroutine zvsmin

        subroutine zvssym(def, scale)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: def, scale
        end subroutine zvssym

        subroutine zvlightsource(x, y, z)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: x, y, z
        end subroutine zvlightsource

        subroutine zvjoin(x1, y1, x2, y2)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: x1, y1, x2, y2
        end subroutine zvjoin

        subroutine zvsdidev(margin, aspect, justx, justy)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: margin, aspect, justx, justy
        end subroutine zvsdidev

        subroutine zvsdiplt(xmin, ymin, xmax, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: xmin, ymin, xmax, ymax
        end subroutine zvsdiplt

        subroutine zvsdiplz(xmin, ymin, xmax, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: xmin, ymin, xmax, ymax
        end subroutine zvsdiplz

        subroutine zvsvpa(xmin, xmax, ymin, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax
        end subroutine zvsvpa

        subroutine zvvpor(xmin, xmax, ymin, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax
        end subroutine zvvpor

        subroutine zvwind(xmin, xmax, ymin, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax
        end subroutine zvwind

        subroutine zvvpas(xmin, xmax, ymin, ymax, aspect)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, aspect
        end subroutine zvvpas

        subroutine zvw3d(basex, basey, height, xmin, xmax, ymin, ymax, zmin, zmax, alt, az)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: basex, basey, height, xmin, xmax, ymin, ymax, zmin, &
                                              zmax, alt, az
        end subroutine zvw3d
    end interface

    ! family: Integers and reals
    interface
        subroutine zvscolbga(r, g, b, alpha)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: r, g, b
            real(kind=zv_real), intent(in) :: alpha
        end subroutine zvscolbga

        subroutine zvstripa(id, pen, x, y)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: id, pen
            real(kind=zv_real), intent(in) :: x, y
        end subroutine zvstripa

        subroutine zvscol0a(index, r, g, b, alpha)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: index, r, g, b
            real(kind=zv_real), intent(in) :: alpha
        end subroutine zvscol0a

        subroutine zvpath(n, x1, y1, x2, y2)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n
            real(kind=zv_real), intent(in) :: x1, y1, x2, y2
        end subroutine zvpath

        subroutine zvsdimap(dimxmin, dimxmax, dimymin, dimymax, dimxpmm, dimypmm)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: dimxmin, dimxmax, dimymin, dimymax
            real(kind=zv_real), intent(in) :: dimxpmm, dimypmm
        end subroutine zvsdimap

        subroutine zvspage(xdpi, ydpi, xlength, ylength, xoffset, yoffset)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: xlength, ylength, xoffset, yoffset
            real(kind=zv_real), intent(in) :: xdpi, ydpi
        end subroutine zvspage

        subroutine zvenv(xmin, xmax, ymin, ymax, just, axis)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: just, axis
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax
        end subroutine zvenv

        subroutine zvenv0(xmin, xmax, ymin, ymax, just, axis)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: just, axis
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax
        end subroutine zvenv0

        subroutine zvarc(x, y, a, b, angle1, angle2, rotate, fill)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: fill
            real(kind=zv_real), intent(in) :: x, y, a, b, angle1, angle2, rotate
        end subroutine zvarc

        subroutine zvconfigtime(scale, offset1, offset2, ccontrol, ifbtime_offset, year, month, &
                                day, hour, minute, sec)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: ccontrol, ifbtime_offset, year, month, day, hour, minute
            real(kind=zv_real), intent(in) :: scale, offset1, offset2, sec
        end subroutine zvconfigtime
    end interface

    ! family: Getters of several values
    ! The core writes the arguments that follow the ones it reads.
    interface
        subroutine zvgchr(def, height)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: def, height
        end subroutine zvgchr

        subroutine zvgcmap1_range(min_colour, max_colour)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: min_colour, max_colour
        end subroutine zvgcmap1_range

        subroutine zvgxax(digmax, digits)
            integer, intent(out) :: digmax, digits
        end subroutine zvgxax

        subroutine zvgyax(digmax, digits)
            integer, intent(out) :: digmax, digits
        end subroutine zvgyax

        subroutine zvgzax(digmax, digits)
            integer, intent(out) :: digmax, digits
        end subroutine zvgzax

        subroutine zvgcolbg(r, g, b)
            integer, intent(out) :: r, g, b
        end subroutine zvgcolbg

        subroutine zvgfam(family, number, max_bytes)
            integer, intent(out) :: family, number, max_bytes
        end subroutine zvgfam

        subroutine zvgfont(family, style, weight)
            integer, intent(out) :: family, style, weight
        end subroutine zvgfont

        subroutine zvgcol0(index, r, g, b)
            integer, intent(in) :: index
            integer, intent(out) :: r, g, b
        end subroutine zvgcol0

        subroutine zvgcolbga(r, g, b, alpha)
            use zevrix_kinds, only: zv_real
            integer, intent(out) :: r, g, b
            real(kind=zv_real), intent(out) :: alpha
        end subroutine zvgcolbga

        subroutine zvgdidev(margin, aspect, justx, justy)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: margin, aspect, justx, justy
        end subroutine zvgdidev

        subroutine zvgdiplt(xmin, ymin, xmax, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: xmin, ymin, xmax, ymax
        end subroutine zvgdiplt

        subroutine zvgspa(xmin, xmax, ymin, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: xmin, xmax, ymin, ymax
        end subroutine zvgspa

        subroutine zvgvpd(xmin, xmax, ymin, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: xmin, xmax, ymin, ymax
        end subroutine zvgvpd

        subroutine zvgvpw(xmin, xmax, ymin, ymax)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(out) :: xmin, xmax, ymin, ymax
        end subroutine zvgvpw

        subroutine zvgcol0a(index, r, g, b, alpha)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: index
            integer, intent(out) :: r, g, b
            real(kind=zv_real), intent(out) :: alpha
        end subroutine zvgcol0a

        subroutine zvcalc_world(rx, ry, wx, wy, window)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: rx, ry
            integer, intent(out) :: window
            real(kind=zv_real), intent(out) :: wx, wy
        end subroutine zvcalc_world

        subroutine zvhlsrgb(h, l, s, r, g, b)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: h, l, s
            real(kind=zv_real), intent(out) :: r, g, b
        end subroutine zvhlsrgb

        subroutine zvrgbhls(r, g, b, h, l, s)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: r, g, b
            real(kind=zv_real), intent(out) :: h, l, s
        end subroutine zvrgbhls

        subroutine zvgpage(xdpi, ydpi, xlength, ylength, xoffset, yoffset)
            use zevrix_kinds, only: zv_real
            integer, intent(out) :: xlength, ylength, xoffset, yoffset
            real(kind=zv_real), intent(out) :: xdpi, ydpi
        end subroutine zvgpage

        subroutine zvctime(year, month, day, hour, minute, sec, ctime)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: year, month, day, hour, minute
            real(kind=zv_real), intent(in) :: sec
            real(kind=zv_real), intent(out) :: ctime
        end subroutine zvctime
    end interface

    ! family: Arrays of n elements
    ! Only read.
    interface
        subroutine zvpat(n, inclination, spacing)
            integer, intent(in) :: n
            integer, dimension(*), intent(in) :: inclination, spacing
        end subroutine zvpat

        subroutine zvstyl(n, marks, spaces)
            integer, intent(in) :: n
            integer, dimension(*), intent(in) :: marks, spaces
        end subroutine zvstyl
    end interface

    ! family: Broken-down time
    ! The broken-down time of ctime.
    interface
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
    interface
        subroutine zvslabelfunc_on(label)
            external :: label
        end subroutine zvslabelfunc_on

        subroutine zvslabelfunc_none()
        end subroutine zvslabelfunc_none

        subroutine zvstransform1(transform)
            external :: transform
        end subroutine zvstransform1

        subroutine zvstransform3()
        end subroutine zvstransform3

        subroutine zv_setcontlabelformat(limit_exponent, significant_digits)
            integer, intent(in) :: limit_exponent, significant_digits
        end subroutine zv_setcontlabelformat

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
