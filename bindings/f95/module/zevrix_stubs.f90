! SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
! SPDX-License-Identifier: MIT
! Explicit interfaces of the stubs, their array dummies explicit-shape or
! assumed-size as the core reads them.  zevrix_checked gives them to the
! programs that call the stubs directly.  The module procedures call the
! stubs through zevrix_stub_calls, written from this file with each array
! dummy declared as its first element (cmake/stub_calls.cmake): they hand
! over the caller's array where its elements lie one after another, and a
! contiguous copy of their own otherwise (array_copies.inc).  An array the
! core only reads is intent(in), and its copy is never written back, since
! the caller's section may lie in read-only storage (a section of a named
! constant); only an array the core writes is.
module zevrix_stubs
    implicit none
    private
    ! Simple arrays.
    public :: zvlinef95
    ! Contour and vector plots.
    public :: zvcon07, zvcon17, zvcon27, zvcont7
    public :: zvvec07, zvvec17, zvvec27, zvvect7
    ! Text, maps and option parsing.
    public :: zvabort7, zvsdev7, zvsfnam7, zvspal07, zvtimefmt7, zvgdev7, zvgfnam7, zvgver7
    public :: zvsetopt7, zvspal17, zvstart7, zvlab7, zvmtex7, zvmtex37, zvbox7, zvptex7
    public :: zvaxes7, zvptex37, zvbox37
    public :: zvmap7, zvmeridians7, zvsetmapformc, zvclearmapformc, zvparseopts7
    ! Shade plots.
    public :: zvshade07, zvshade17, zvshade27, zvshade7
    public :: zvshades07, zvshades17, zvshades27, zvshades7
    ! Images and gridding.
    public :: zvimagef95, zvimagefr07, zvimagefr17, zvimagefr27, zvimagefr7, zvgriddataf95

    ! family: Simple arrays
    interface
        subroutine zvlinef95(n, x, y)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n
            real(kind=zv_real), dimension(*), intent(in) :: x, y
        end subroutine zvlinef95
    end interface

    ! family: Contour and vector plots
    ! Contour and vector plots.  The range bounds are 1-based; tr holds the
    ! six affine coefficients.
    interface
        subroutine zvcon07(z, nx, ny, kx, lx, ky, ly, clevel, nlevel)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, kx, lx, ky, ly, nlevel
            real(kind=zv_real), intent(in) :: z(nx, ny), clevel(nlevel)
        end subroutine zvcon07

        subroutine zvcon17(z, nx, ny, kx, lx, ky, ly, clevel, nlevel, xg, yg)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, kx, lx, ky, ly, nlevel
            real(kind=zv_real), intent(in) :: z(nx, ny), clevel(nlevel), xg(nx), yg(ny)
        end subroutine zvcon17

        subroutine zvcon27(z, nx, ny, kx, lx, ky, ly, clevel, nlevel, xg, yg)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, kx, lx, ky, ly, nlevel
            real(kind=zv_real), intent(in) :: z(nx, ny), clevel(nlevel), xg(nx, ny), yg(nx, ny)
        end subroutine zvcon27

        subroutine zvcont7(z, nx, ny, kx, lx, ky, ly, clevel, nlevel, tr)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, kx, lx, ky, ly, nlevel
            real(kind=zv_real), intent(in) :: z(nx, ny), clevel(nlevel), tr(6)
        end subroutine zvcont7

        subroutine zvvec07(u, v, nx, ny, scale)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny
            real(kind=zv_real), intent(in) :: u(nx, ny), v(nx, ny)
            real(kind=zv_real), intent(in) :: scale
        end subroutine zvvec07

        subroutine zvvec17(u, v, nx, ny, scale, xg, yg)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny
            real(kind=zv_real), intent(in) :: u(nx, ny), v(nx, ny), xg(nx), yg(ny)
            real(kind=zv_real), intent(in) :: scale
        end subroutine zvvec17

        subroutine zvvec27(u, v, nx, ny, scale, xg, yg)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny
            real(kind=zv_real), intent(in) :: u(nx, ny), v(nx, ny), xg(nx, ny), yg(nx, ny)
            real(kind=zv_real), intent(in) :: scale
        end subroutine zvvec27

        subroutine zvvect7(u, v, nx, ny, scale, tr)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny
            real(kind=zv_real), intent(in) :: u(nx, ny), v(nx, ny), tr(6)
            real(kind=zv_real), intent(in) :: scale
        end subroutine zvvect7
    end interface

    ! family: Text, maps and option parsing
    ! Text, maps and option parsing.  Text reaches a stub as the integer
    ! variable of a text buffer, NUL-terminated within its
    ! text_buffer_length bytes; reals and integers are read at the caller's
    ! address.  The text stubs' interfaces are written with the checked
    ! module's from one template (text_stub_interfaces.in).
    interface
        include 'text_stub_interfaces_stubs.inc'

        ! The map stubs hand the core the map form registered below, if any,
        ! at the moment of the call.
        subroutine zvmeridians7(dlong, dlat, minlong, maxlong, minlat, maxlat)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(in) :: dlong, dlat, minlong, maxlong, minlat, maxlat
        end subroutine zvmeridians7

        ! The stub layer keeps the procedure's address until it is cleared;
        ! the core calls it back while drawing, and it may rewrite the points.
        subroutine zvsetmapformc(mapform)
            external :: mapform
        end subroutine zvsetmapformc

        subroutine zvclearmapformc()
        end subroutine zvclearmapformc
    end interface

    ! family: Text beside arrays
    ! Text with the points it goes at, and the strip chart with its nine
    ! texts in text buffers (legline1 to legline4 are the pens' legends).
    ! The core writes the strip chart's id.
    public :: zvstring7, zvstring37, zvstripcf95
    interface
        include 'text_beside_arrays_stub_interfaces_stubs.inc'
    end interface

    ! family: Simple arrays and colour maps
    ! Simple arrays and colour maps.  The core only reads these arrays:
    ! intent(in) makes GNU Fortran release the copy of a strided section
    ! after the call without writing it back, so a section of a named
    ! constant, which lives in read-only storage, can be passed.  Counts
    ! and flags are the module procedures' own variables.
    public :: zvline3f95, zvfillf95, zvfill3f95, zvgradientf95, zverrxf95, zverryf95
    public :: zvpoinf95, zvpoin3f95, zvsymf95, zvbinf95, zvhistf95, zvpoly3f95
    public :: zvsvect1f95, zvxormodf95, zvspausef95, zvcpstrmf95, zvranddf95
    public :: zvscmap0f95, zvscmap0af95, zvscmap1f95, zvscmap1af95
    public :: zvscmap1lf95, zvscmap1l2f95, zvscmap1laf95, zvscmap1la2f95

    interface
        subroutine zvline3f95(n, x, y, z)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n
            real(kind=zv_real), dimension(*), intent(in) :: x, y, z
        end subroutine zvline3f95

        subroutine zvfillf95(n, x, y)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n
            real(kind=zv_real), dimension(*), intent(in) :: x, y
        end subroutine zvfillf95

        subroutine zvfill3f95(n, x, y, z)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n
            real(kind=zv_real), dimension(*), intent(in) :: x, y, z
        end subroutine zvfill3f95

        subroutine zvgradientf95(n, x, y, angle)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n
            real(kind=zv_real), dimension(*), intent(in) :: x, y
            real(kind=zv_real), intent(in) :: angle
        end subroutine zvgradientf95

        subroutine zverrxf95(n, xmin, xmax, y)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n
            real(kind=zv_real), dimension(*), intent(in) :: xmin, xmax, y
        end subroutine zverrxf95

        subroutine zverryf95(n, x, ymin, ymax)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n
            real(kind=zv_real), dimension(*), intent(in) :: x, ymin, ymax
        end subroutine zverryf95

        subroutine zvpoinf95(n, x, y, code)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n, code
            real(kind=zv_real), dimension(*), intent(in) :: x, y
        end subroutine zvpoinf95

        subroutine zvpoin3f95(n, x, y, z, code)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n, code
            real(kind=zv_real), dimension(*), intent(in) :: x, y, z
        end subroutine zvpoin3f95

        subroutine zvsymf95(n, x, y, code)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n, code
            real(kind=zv_real), dimension(*), intent(in) :: x, y
        end subroutine zvsymf95

        subroutine zvbinf95(n, x, y, option)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n, option
            real(kind=zv_real), dimension(*), intent(in) :: x, y
        end subroutine zvbinf95

        subroutine zvhistf95(n, data, datmin, datmax, nbin, option)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n, nbin, option
            real(kind=zv_real), dimension(*), intent(in) :: data
            real(kind=zv_real), intent(in) :: datmin, datmax
        end subroutine zvhistf95

        ! draw holds one 0 or 1 per side of the polygon.
        subroutine zvpoly3f95(n, x, y, z, draw, counter_clockwise)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: n, counter_clockwise
            real(kind=zv_real), dimension(*), intent(in) :: x, y, z
            integer, dimension(*), intent(in) :: draw
        end subroutine zvpoly3f95

        ! The one stub that takes the count after the arrays.
        subroutine zvsvect1f95(arrowx, arrowy, n, fill)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), dimension(*), intent(in) :: arrowx, arrowy
            integer, intent(in) :: n, fill
        end subroutine zvsvect1f95

        ! The core stores its status, 0 or not, in status.
        subroutine zvxormodf95(mode, status)
            integer, intent(in) :: mode
            integer, intent(out) :: status
        end subroutine zvxormodf95

        subroutine zvspausef95(pause)
            integer, intent(in) :: pause
        end subroutine zvspausef95

        subroutine zvcpstrmf95(stream, skip_device)
            integer, intent(in) :: stream, skip_device
        end subroutine zvcpstrmf95

        function zvranddf95()
            use zevrix_kinds, only: zv_real
            real(kind=zv_real) :: zvranddf95
        end function zvranddf95

        subroutine zvscmap0f95(r, g, b, n)
            integer, dimension(*), intent(in) :: r, g, b
            integer, intent(in) :: n
        end subroutine zvscmap0f95

        subroutine zvscmap0af95(r, g, b, alpha, n)
            use zevrix_kinds, only: zv_real
            integer, dimension(*), intent(in) :: r, g, b
            real(kind=zv_real), dimension(*), intent(in) :: alpha
            integer, intent(in) :: n
        end subroutine zvscmap0af95

        subroutine zvscmap1f95(r, g, b, n)
            integer, dimension(*), intent(in) :: r, g, b
            integer, intent(in) :: n
        end subroutine zvscmap1f95

        subroutine zvscmap1af95(r, g, b, alpha, n)
            use zevrix_kinds, only: zv_real
            integer, dimension(*), intent(in) :: r, g, b
            real(kind=zv_real), dimension(*), intent(in) :: alpha
            integer, intent(in) :: n
        end subroutine zvscmap1af95

        ! alt_hue_path holds one 0 or 1 per interval between control points.
        subroutine zvscmap1lf95(itype, n, intensity, coord1, coord2, coord3, alt_hue_path)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: itype, n
            real(kind=zv_real), dimension(*), intent(in) :: intensity, coord1, coord2, coord3
            integer, dimension(*), intent(in) :: alt_hue_path
        end subroutine zvscmap1lf95

        subroutine zvscmap1l2f95(itype, n, intensity, coord1, coord2, coord3)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: itype, n
            real(kind=zv_real), dimension(*), intent(in) :: intensity, coord1, coord2, coord3
        end subroutine zvscmap1l2f95

        subroutine zvscmap1laf95(itype, n, intensity, coord1, coord2, coord3, alpha, &
                                 alt_hue_path)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: itype, n
            real(kind=zv_real), dimension(*), intent(in) :: intensity, coord1, coord2, coord3, &
                                                            alpha
            integer, dimension(*), intent(in) :: alt_hue_path
        end subroutine zvscmap1laf95

        subroutine zvscmap1la2f95(itype, n, intensity, coord1, coord2, coord3, alpha)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: itype, n
            real(kind=zv_real), dimension(*), intent(in) :: intensity, coord1, coord2, coord3, &
                                                            alpha
        end subroutine zvscmap1la2f95
    end interface

    ! family: 3-D surfaces
    ! 3-D surfaces.  The core only reads these arrays: copied in, never
    ! written back.  z is read with leading dimension ld; the stubs set
    ! their option bits in a copy, so the option word is only read too.
    public :: zvot3dcf95, zvmeshcf95, zvmeshf95, zvot3df95, zvsurf3df95

    interface
        subroutine zvot3dcf95(x, y, z, nx, ny, opt, clevel, nlevel, ld)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, opt, nlevel, ld
            real(kind=zv_real), intent(in) :: x(nx), y(ny), z(ld, ny), clevel(nlevel)
        end subroutine zvot3dcf95

        subroutine zvmeshcf95(x, y, z, nx, ny, opt, clevel, nlevel, ld)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, opt, nlevel, ld
            real(kind=zv_real), intent(in) :: x(nx), y(ny), z(ld, ny), clevel(nlevel)
        end subroutine zvmeshcf95

        subroutine zvmeshf95(x, y, z, nx, ny, opt, ld)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, opt, ld
            real(kind=zv_real), intent(in) :: x(nx), y(ny), z(ld, ny)
        end subroutine zvmeshf95

        subroutine zvot3df95(x, y, z, nx, ny, opt, flag, ld)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, opt, flag, ld
            real(kind=zv_real), intent(in) :: x(nx), y(ny), z(ld, ny)
        end subroutine zvot3df95

        subroutine zvsurf3df95(x, y, z, nx, ny, opt, clevel, nlevel, ld)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, opt, nlevel, ld
            real(kind=zv_real), intent(in) :: x(nx), y(ny), z(ld, ny), clevel(nlevel)
        end subroutine zvsurf3df95
    end interface

    ! family: Legends and colour bars
    ! Legends and colour bars.  The character arrays of a
    ! legend or colour bar travel through the stub layer's text-array slots:
    ! each is converted into its slot first, and the consuming stub takes
    ! both of its slots.  Every array here is only read by the core.
    public :: zvlegend07_cnv_text, zvlegend07, zvcolorbar07
    interface
        ! n elements of text, each of its own hidden length, into slot id
        ! (1 and 2 for the legend, 3 and 4 for the colour bar).
        subroutine zvlegend07_cnv_text(id, n, text)
            integer, intent(in) :: id, n
            character(len=*), dimension(*), intent(in) :: text
        end subroutine zvlegend07_cnv_text

        ! Entry texts from slot 1, symbols from slot 2; every array holds
        ! nlegend elements.  The core writes the legend's size.
        subroutine zvlegend07(width, height, option, position, x, y, plot_width, bg_colour, &
                              bb_colour, bb_style, nrow, ncolumn, nlegend, entry_options, &
                              text_offset, text_scale, text_spacing, text_justification, &
                              text_colours, box_colours, box_patterns, box_scales, &
                              box_line_widths, line_colours, line_styles, line_widths, &
                              symbol_colours, symbol_scales, symbol_numbers)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(inout) :: width, height
            integer, intent(in) :: option, position, bg_colour, bb_colour, bb_style, nrow, &
                                   ncolumn, nlegend
            real(kind=zv_real), intent(in) :: x, y, plot_width, text_offset, text_scale, &
                                              text_spacing, text_justification
            integer, dimension(*), intent(in) :: entry_options, text_colours, box_colours, &
                                                 box_patterns, line_colours, line_styles, &
                                                 symbol_colours, symbol_numbers
            real(kind=zv_real), dimension(*), intent(in) :: box_scales, box_line_widths, &
                                                            line_widths, symbol_scales
        end subroutine zvlegend07

        ! Labels from slot 3, axis options from slot 4.  values has one row
        ! per axis; row i holds n_values(i) values.
        subroutine zvcolorbar07(width, height, option, position, x, y, x_length, y_length, &
                                bg_colour, bb_colour, bb_style, low_cap_colour, &
                                high_cap_colour, cont_colour, cont_width, n_labels, &
                                label_opts, n_axes, ticks, sub_ticks, n_values, values)
            use zevrix_kinds, only: zv_real
            real(kind=zv_real), intent(inout) :: width, height
            integer, intent(in) :: option, position, bg_colour, bb_colour, bb_style, &
                                   cont_colour, n_labels, n_axes
            real(kind=zv_real), intent(in) :: x, y, x_length, y_length, low_cap_colour, &
                                              high_cap_colour, cont_width
            integer, dimension(*), intent(in) :: label_opts, sub_ticks, n_values
            real(kind=zv_real), dimension(*), intent(in) :: ticks
            real(kind=zv_real), dimension(n_axes, *), intent(in) :: values
        end subroutine zvcolorbar07

    end interface

    ! family: Shade plots
    ! Shade plots.  Every array is only read: copied in, never written back.
    ! defined is the integer variable of a text buffer, which the stubs do
    ! not read.  The matrices are read with leading dimension ld, the 2-D
    ! coordinates with the data's; tr holds the six affine coefficients.
    interface
        include 'shade_stub_interfaces_stubs.inc'
    end interface

    ! family: Images and gridding
    ! Images and gridding.  The data, coordinates and points are only read:
    ! copied in, never written back.  The coordinates give the corners of the
    ! cells, one more than the data in each direction; the 2-D ones are read
    ! with leading dimension ld + 1.  tr holds the six affine coefficients.
    ! The gridding result zg is written whole by the stub, so the copy of a
    ! section is written back.
    interface
        subroutine zvimagef95(z, nx, ny, xmin, xmax, ymin, ymax, zmin, zmax, &
                              dxmin, dxmax, dymin, dymax)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny
            real(kind=zv_real), intent(in) :: z(nx, ny)
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, zmin, zmax, &
                                              dxmin, dxmax, dymin, dymax
        end subroutine zvimagef95

        subroutine zvimagefr07(z, nx, ny, xmin, xmax, ymin, ymax, zmin, zmax, &
                               valuemin, valuemax, ld)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, ld
            real(kind=zv_real), intent(in) :: z(ld, ny)
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, zmin, zmax, &
                                              valuemin, valuemax
        end subroutine zvimagefr07

        subroutine zvimagefr17(z, nx, ny, xmin, xmax, ymin, ymax, zmin, zmax, &
                               valuemin, valuemax, xg, yg, ld)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, ld
            real(kind=zv_real), intent(in) :: z(ld, ny), xg(nx + 1), yg(ny + 1)
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, zmin, zmax, &
                                              valuemin, valuemax
        end subroutine zvimagefr17

        subroutine zvimagefr27(z, nx, ny, xmin, xmax, ymin, ymax, zmin, zmax, &
                               valuemin, valuemax, xg, yg, ld)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, ld
            real(kind=zv_real), intent(in) :: z(ld, ny), xg(ld + 1, ny + 1), yg(ld + 1, ny + 1)
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, zmin, zmax, &
                                              valuemin, valuemax
        end subroutine zvimagefr27

        subroutine zvimagefr7(z, nx, ny, xmin, xmax, ymin, ymax, zmin, zmax, &
                              valuemin, valuemax, tr, ld)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: nx, ny, ld
            real(kind=zv_real), intent(in) :: z(ld, ny), tr(6)
            real(kind=zv_real), intent(in) :: xmin, xmax, ymin, ymax, zmin, zmax, &
                                              valuemin, valuemax
        end subroutine zvimagefr7

        subroutine zvgriddataf95(x, y, z, npts, xg, gx, yg, gy, zg, type, data)
            use zevrix_kinds, only: zv_real
            integer, intent(in) :: npts, gx, gy, type
            real(kind=zv_real), intent(in) :: x(npts), y(npts), z(npts), xg(gx), yg(gy), data
            real(kind=zv_real), intent(out) :: zg(gx, gy)
        end subroutine zvgriddataf95
    end interface
end module zevrix_stubs
