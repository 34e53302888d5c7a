// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The stubs that read scalar arguments and forward one call to the core.
// Fortran passes every argument by reference: I and R arguments are read and
// passed by value, addresses (arrays, outputs) are passed on unchanged.
//
// First the stubs a program calls, in the families of the routine reference:
// the "//>" lines above a stub describe it, and the build writes its
// interface in the checked module from them and from its signature
// (cmake/scalar_stub_interfaces.cmake says how).  Then the stubs that only
// the module procedures call, or that a program calls without an interface,
// grouped by the way they pass their arguments, in argument order.
#include "core.h"
#include "fortran.h"

// family: Without arguments
// example:
//     call zvsdev('png')
//     call zvsfnam('pages.png')
//     call zvinit()                  ! opens the stream: nothing is drawn before
//     call zvenv(0.0_zevrix_real, 1.0_zevrix_real, 0.0_zevrix_real, 1.0_zevrix_real, 0, 0)
//     call zveop()                   ! pages.png written
//     call zvbop()                   ! a new page, pages-2.png
//     call zvvsta()
//     call zvend()

//> Begins a new page (the page before, if any, is written).
ZV_EXPORT void zvbop_(void) { c_zvbop(); }

//> Paints the current sub-page with the background colour.
ZV_EXPORT void zvclear_(void) { c_zvclear(); }

//> Ends the drawing: writes the last page and closes every stream.
ZV_EXPORT void zvend_(void) { c_zvend(); }

//> Ends the current stream: writes its last page and closes it.
ZV_EXPORT void zvend1_(void) { c_zvend1(); }

//> Ends the current page, which is written to its file.
ZV_EXPORT void zveop_(void) { c_zveop(); }

//> Moves on to the next file of a family of files (recorded, not drawn, by the stand-in).
ZV_EXPORT void zvfamadv_(void) { c_zvfamadv(); }

//> Flushes what the device has buffered.
ZV_EXPORT void zvflush_(void) { c_zvflush(); }

//> Switches an interactive device to its graphics screen.
ZV_EXPORT void zvgra_(void) { c_zvgra(); }

//> Opens the stream on the device and file chosen before (zvsdev, zvsfnam); call it before
//>   anything is drawn. Drawing before it is reported once on standard error.
ZV_EXPORT void zvinit_(void) { c_zvinit(); }

//> Draws again what the current page holds, on devices that keep it.
ZV_EXPORT void zvreplot_(void) { c_zvreplot(); }

//> Switches an interactive device to its text screen.
ZV_EXPORT void zvtext_(void) { c_zvtext(); }

//> Sets the standard viewport: margins of 8 character heights left, 3 right, 5 below and 4
//>   above, each at most 30% of the sub-page.
ZV_EXPORT void zvvsta_(void) { c_zvvsta(); }

//> Restores the default arrow of vector plots (after zvsvect1).
ZV_EXPORT void zvsvect2_(void) { c_zvsvect(nullptr, nullptr, 0, 0); }

// family: One integer
// zvsesc hands the core the low-order byte of its integer as the escape character.
// example:
//     call zvcol0(2)        ! red, in the default map 0
//     call zvlsty(2)        ! dashed
//     call zvadv(0)         ! the next sub-page
//     call zvfont(2)
//     call zvseed(2024)

//> Goes to a sub-page: 0 the next one (a new page after the last), n > 0 sub-page n of the
//>   current page.
//> page: 0 or the sub-page's number, counted from 1 left to right, top to bottom.
ZV_EXPORT void zvadv_(const int *page) { c_zvadv(*page); }

//> Picks colour index colour of map 0 for what follows.
//> colour: the index; the default map holds 0 white (background), 1 black, 2 red, 3 green,
//>   4 blue, 5 orange, 6 cyan, 7 magenta, 8 yellow, 9 grey, 10 brown, 11 navy, 12 olive,
//>   13 pink, 14 teal, 15 purple (one outside the map reads as 1).
ZV_EXPORT void zvcol0_(const int *colour) { c_zvcol0(*colour); }

//> Picks the font: 1 sans serif, 2 serif, 3 italic, 4 script (the stand-in writes DejaVu Sans).
//> font: the font number.
ZV_EXPORT void zvfont_(const int *font) { c_zvfont(*font); }

//> Loads the core's font set: 0 the small one, 1 the extended one.
//> set: the set to load.
ZV_EXPORT void zvfontld_(const int *set) { c_zvfontld(*set); }

//> Picks a line style for what follows.
//> style: 1 solid, 2 to 8 dash patterns (marks and spaces in mm: 1/1, 0.5/0.5, 2/1, 3/1.5,
//>   3/1/1/1, 4/1/1/1/1/1, 5/1.5/1.5/1.5, as the stand-in draws them).
ZV_EXPORT void zvlsty_(const int *style) { c_zvlsty(*style); }

//> Picks a fill pattern for zvfill: 0 solid, 1 to 8 the core's hatchings (the stand-in fills
//>   solid).
//> pattern: the pattern number.
ZV_EXPORT void zvpsty_(const int *pattern) { c_zvpsty(*pattern); }

//> Sets the number of colours of map 0, keeping the first ones.
//> count: the number of entries.
ZV_EXPORT void zvscmap0n_(const int *count) { c_zvscmap0n(*count); }

//> Sets the number of colours of map 1 (not drawn by the stand-in).
//> count: the number of colours.
ZV_EXPORT void zvscmap1n_(const int *count) { c_zvscmap1n(*count); }

//> Switches colour on (1) or off (0, black and white) for devices that have both.
//> colour: 1 or 0.
ZV_EXPORT void zvscolor_(const int *colour) { c_zvscolor(*colour); }

//> Sets the compression level of devices that compress.
//> compression: the level, as the device reads it.
ZV_EXPORT void zvscompression_(const int *compression) { c_zvscompression(*compression); }

//> Seeds the core's random number generator (zvrandd).
//> seed: the seed.
ZV_EXPORT void zvseed_(const int *seed) { c_zvseed(*seed); }

//> Sets the escape character of text; the low-order byte of the integer is the character.
//> escape: the character's code, such as ichar('#').
// The escape character is the low-order byte of the 4-byte integer, read as
// an integer: on a big-endian processor the byte at its address is the
// high-order one (289 is '!' everywhere, never 0).
ZV_EXPORT void zvsesc_(const int *escape) { c_zvsesc(static_cast<char>(*escape & 0xff)); }

//> Sets the font characterisation integer, the core's packed choice of family, style and weight.
//> fci: the packed value.
ZV_EXPORT void zvsfci_(const int *fci) { c_zvsfci(*fci); }

//> Sets the page orientation: 0 landscape, 1 portrait, 2 and 3 turned upside down.
//> orientation: quarter turns.
ZV_EXPORT void zvsori_(const int *orientation) { c_zvsori(*orientation); }

//> Makes stream stream the current one.
//> stream: the stream number.
ZV_EXPORT void zvsstrm_(const int *stream) { c_zvsstrm(*stream); }

//> Deletes a strip chart.
//> id: the chart's number from zvstripc.
ZV_EXPORT void zvstripd_(const int *id) { c_zvstripd(*id); }

// family: One real
// example:
//     call zvwidth(2.0_zevrix_real)         ! lines 2 pixels wide
//     call zvcol1(0.75_zevrix_real)         ! three quarters along map 1
//     call zvvasp(1.0_zevrix_real)          ! a square viewport
//     call zvsdiori(0.0_zevrix_real)

//> Picks the colour at a position of map 1 for what follows.
//> position: 0 to 1 along map 1.
ZV_EXPORT void zvcol1_(const double *position) { c_zvcol1(*position); }

//> Turns the plot by quarter turns on the page.
//> rotation: the number of quarter turns, anticlockwise.
ZV_EXPORT void zvsdiori_(const double *rotation) { c_zvsdiori(*rotation); }

//> Sets the largest viewport of the given aspect ratio that fits the sub-page.
//> aspect: height over width.
ZV_EXPORT void zvvasp_(const double *aspect) { c_zvvasp(*aspect); }

//> Sets the line width for what follows.
//> width: the width in pixels (0 or less: 1 pixel).
ZV_EXPORT void zvwidth_(const double *width) { c_zvwidth(*width); }

// family: Getters of one value
// The core writes every argument.
// example:
//     integer :: stream, level
//     real(kind=zevrix_real) :: rotation
//     call zvgstrm(stream)       ! the current stream
//     call zvglevel(level)       ! how far the stream is set up
//     call zvgdiori(rotation)

//> Gives the compression level.
//> compression: set to the level.
ZV_EXPORT void zvgcompression_(int *compression) { c_zvgcompression(compression); }

//> Gives the font characterisation integer.
//> fci: set to the packed value.
ZV_EXPORT void zvgfci_(int *fci) { c_zvgfci(fci); }

//> Gives how far the stream is set up: 0 not opened, 1 opened, 2 viewport set, 3 window set.
//> level: set to the level.
ZV_EXPORT void zvglevel_(int *level) { c_zvglevel(level); }

//> Gives the number of the current stream.
//> stream: set to the number.
ZV_EXPORT void zvgstrm_(int *stream) { c_zvgstrm(stream); }

//> Makes a new stream and makes it the current one.
//> stream: set to its number.
ZV_EXPORT void zvmkstrm_(int *stream) { c_zvmkstrm(stream); }

//> Gives the plot's turn on the page.
//> rotation: set to the quarter turns.
ZV_EXPORT void zvgdiori_(double *rotation) { c_zvgdiori(rotation); }

// family: Integers
// example:
//     call zvssub(2, 2)                   ! four sub-pages
//     call zvscol0(2, 200, 40, 40)        ! a darker red at index 2
//     call zvscolbg(255, 255, 240)        ! an ivory background
//     call zvsxax(4, 2)
//     call zvprec(1, 2)                   ! two decimals in axis numbers

//> Sets the decimals of numeric axis labels.
//> set: 0 for the automatic choice, 1 to use precision.
//> precision: the number of decimals.
ZV_EXPORT void zvprec_(const int *set, const int *precision) { c_zvprec(*set, *precision); }

//> Divides each page into sub-pages.
//> nx, ny: columns and rows of sub-pages.
ZV_EXPORT void zvssub_(const int *nx, const int *ny) { c_zvssub(*nx, *ny); }

//> Opens the stream, asking the user for the device, with nx by ny sub-pages.
//> nx, ny: columns and rows of sub-pages.
ZV_EXPORT void zvstar_(const int *nx, const int *ny) { c_zvstar(*nx, *ny); }

//> Sets the digits of the numbers on the x axis.
//> digmax: the most digits before the core switches to an exponent (0: the default).
//> digits: set aside for the core (the digits it last wrote).
ZV_EXPORT void zvsxax_(const int *digmax, const int *digits) { c_zvsxax(*digmax, *digits); }

//> Sets the digits of the numbers on the y axis.
//> digmax: the most digits before the core switches to an exponent (0: the default).
//> digits: set aside for the core.
ZV_EXPORT void zvsyax_(const int *digmax, const int *digits) { c_zvsyax(*digmax, *digits); }

//> Sets the digits of the numbers on the z axis.
//> digmax: the most digits before the core switches to an exponent (0: the default).
//> digits: set aside for the core.
ZV_EXPORT void zvszax_(const int *digmax, const int *digits) { c_zvszax(*digmax, *digits); }

//> Sets the background colour, entry 0 of map 0; it shows from the next page.
//> r, g, b: red, green and blue, 0 to 255.
ZV_EXPORT void zvscolbg_(const int *r, const int *g, const int *b) { c_zvscolbg(*r, *g, *b); }

//> Sets whether and how the output is split into a family of files.
//> family: 1 to split, 0 not.
//> number: the number of the first file.
//> max_bytes: the size at which a file is ended.
ZV_EXPORT void zvsfam_(const int *family, const int *number, const int *max_bytes) {
    c_zvsfam(*family, *number, *max_bytes);
}

//> Sets the font by family, style and weight; a negative value leaves that part.
//> family: 0 sans serif, 1 serif, 2 monospaced, 3 script, 4 symbol.
//> style: 0 upright, 1 italic, 2 oblique.
//> weight: 0 medium, 1 bold.
ZV_EXPORT void zvsfont_(const int *family, const int *style, const int *weight) {
    c_zvsfont(*family, *style, *weight);
}

//> Sets one entry of map 0, growing the map where needed.
//> index: the entry.
//> r, g, b: red, green and blue, 0 to 255.
ZV_EXPORT void zvscol0_(const int *index, const int *r, const int *g, const int *b) {
    c_zvscol0(*index, *r, *g, *b);
}

// family: Reals
// example:
//     call zvvpor(0.15_zevrix_real, 0.85_zevrix_real, 0.15_zevrix_real, 0.85_zevrix_real)
//     call zvwind(0.0_zevrix_real, 100.0_zevrix_real, -1.0_zevrix_real, 1.0_zevrix_real)
//     call zvschr(0.0_zevrix_real, 1.2_zevrix_real)   ! text 1.2 times the default
//     call zvssym(0.0_zevrix_real, 0.8_zevrix_real)   ! smaller markers
//     call zvjoin(0.0_zevrix_real, 0.0_zevrix_real, 100.0_zevrix_real, 0.0_zevrix_real)

//> Sets the character height.
//> def: a new default height in mm (0: keep the default, 3.5 mm in the stand-in).
//> scale: the factor on the default.
ZV_EXPORT void zvschr_(const double *def, const double *scale) { c_zvschr(*def, *scale); }

//> Restricts map 1 to part of its range: position p reads the map at
//>   min_colour + p (max_colour - min_colour).
//> min_colour, max_colour: the part used, 0 to 1.
ZV_EXPORT void zvscmap1_range_(const double *min_colour, const double *max_colour) {
    c_zvscmap1_range(*min_colour, *max_colour);
}

//> Sets the length of major ticks.
//> def: a new default length in mm (0: keep it).
//> scale: the factor on the default.
ZV_EXPORT void zvsmaj_(const double *def, const double *scale) { c_zvsmaj(*def, *scale); }

//> Sets the length of minor ticks.
//> def: a new default length in mm (0: keep it).
//> scale: the factor on the default.
ZV_EXPORT void zvsmin_(const double *def, const double *scale) { c_zvsmin(*def, *scale); }

//> Sets the size of markers and symbols.
//> def: a new default size in mm (0: keep it, 2.5 mm in the stand-in).
//> scale: the factor on the default.
ZV_EXPORT void zvssym_(const double *def, const double *scale) { c_zvssym(*def, *scale); }

//> Places the light that shades 3-D surfaces.
//> x, y, z: the light's position, in world 3-D coordinates.
ZV_EXPORT void zvlightsource_(const double *x, const double *y, const double *z) {
    c_zvlightsource(*x, *y, *z);
}

//> Draws a line from (x1, y1) to (x2, y2), in world coordinates.
//> x1, y1, x2, y2: the two ends.
ZV_EXPORT void zvjoin_(const double *x1, const double *y1, const double *x2, const double *y2) {
    c_zvjoin(*x1, *y1, *x2, *y2);
}

//> Sets the margin, aspect and justification of the plot on the device.
//> margin: the margin, as a fraction of the page.
//> aspect: height over width (0: the device's own).
//> justx, justy: where the plot sits in the spare room, -0.5 to 0.5.
ZV_EXPORT void zvsdidev_(const double *margin, const double *aspect, const double *justx,
                         const double *justy) {
    c_zvsdidev(*margin, *aspect, *justx, *justy);
}

//> Zooms into a part of the plot: the window of the device, in fractions of the plot.
//> xmin, ymin, xmax, ymax: the corners, 0 to 1.
ZV_EXPORT void zvsdiplt_(const double *xmin, const double *ymin, const double *xmax,
                         const double *ymax) {
    c_zvsdiplt(*xmin, *ymin, *xmax, *ymax);
}

//> Zooms further into the zoomed part, in fractions of it.
//> xmin, ymin, xmax, ymax: the corners, 0 to 1.
ZV_EXPORT void zvsdiplz_(const double *xmin, const double *ymin, const double *xmax,
                         const double *ymax) {
    c_zvsdiplz(*xmin, *ymin, *xmax, *ymax);
}

//> Sets the viewport in mm from the bottom left corner of the sub-page.
//> xmin, xmax, ymin, ymax: its edges, in mm.
ZV_EXPORT void zvsvpa_(const double *xmin, const double *xmax, const double *ymin,
                       const double *ymax) {
    c_zvsvpa(*xmin, *xmax, *ymin, *ymax);
}

//> Sets the viewport in fractions of the sub-page (y upwards).
//> xmin, xmax, ymin, ymax: its edges, 0 to 1.
ZV_EXPORT void zvvpor_(const double *xmin, const double *xmax, const double *ymin,
                       const double *ymax) {
    c_zvvpor(*xmin, *xmax, *ymin, *ymax);
}

//> Sets the world coordinates at the edges of the viewport.
//> xmin, xmax, ymin, ymax: the values at the left, right, bottom and top edges.
ZV_EXPORT void zvwind_(const double *xmin, const double *xmax, const double *ymin,
                       const double *ymax) {
    c_zvwind(*xmin, *xmax, *ymin, *ymax);
}

//> Sets the largest viewport of the given aspect ratio inside the given one.
//> xmin, xmax, ymin, ymax: the viewport to fit in, fractions of the sub-page.
//> aspect: height over width.
ZV_EXPORT void zvvpas_(const double *xmin, const double *xmax, const double *ymin,
                       const double *ymax, const double *aspect) {
    c_zvvpas(*xmin, *xmax, *ymin, *ymax, *aspect);
}

//> Sets up the 3-D world box and the viewpoint for the 3-D plots.
//> basex, basey: the width and depth of the box's base, in world units of the 2-D window.
//> height: the height of the box.
//> xmin, xmax, ymin, ymax, zmin, zmax: the data range the box covers.
//> alt: the altitude of the viewpoint, in degrees above the base.
//> az: the azimuth of the viewpoint, in degrees.
ZV_EXPORT void zvw3d_(const double *basex, const double *basey, const double *height,
                      const double *xmin, const double *xmax, const double *ymin,
                      const double *ymax, const double *zmin, const double *zmax, const double *alt,
                      const double *az) {
    c_zvw3d(*basex, *basey, *height, *xmin, *xmax, *ymin, *ymax, *zmin, *zmax, *alt, *az);
}

// family: Integers and reals
// example:
//     call zvenv(0.0_zevrix_real, 10.0_zevrix_real, 0.0_zevrix_real, 5.0_zevrix_real, 0, 1)
//     call zvscol0a(5, 255, 128, 0, 0.5_zevrix_real)    ! half-transparent orange
//     call zvcol0(5)
//     call zvarc(5.0_zevrix_real, 2.5_zevrix_real, 2.0_zevrix_real, 1.0_zevrix_real, &
//                0.0_zevrix_real, 360.0_zevrix_real, 0.0_zevrix_real, 0)
//     call zvpath(10, 1.0_zevrix_real, 1.0_zevrix_real, 9.0_zevrix_real, 4.0_zevrix_real)

//> Sets the background colour with an opacity.
//> r, g, b: red, green and blue, 0 to 255.
//> alpha: the opacity, 0 to 1.
ZV_EXPORT void zvscolbga_(const int *r, const int *g, const int *b, const double *alpha) {
    c_zvscolbga(*r, *g, *b, *alpha);
}

//> Adds a point to a pen of a strip chart.
//> id: the chart's number from zvstripc.
//> pen: the pen, 0 to 3.
//> x, y: the point.
ZV_EXPORT void zvstripa_(const int *id, const int *pen, const double *x, const double *y) {
    c_zvstripa(*id, *pen, *x, *y);
}

//> Sets one entry of map 0 with an opacity.
//> index: the entry.
//> r, g, b: red, green and blue, 0 to 255.
//> alpha: the opacity, 0 to 1.
ZV_EXPORT void zvscol0a_(const int *index, const int *r, const int *g, const int *b,
                         const double *alpha) {
    c_zvscol0a(*index, *r, *g, *b, *alpha);
}

//> Draws a line from (x1, y1) to (x2, y2), in n steps where the world is transformed.
//> n: the number of steps.
//> x1, y1, x2, y2: the two ends.
ZV_EXPORT void zvpath_(const int *n, const double *x1, const double *y1, const double *x2,
                       const double *y2) {
    c_zvpath(*n, *x1, *y1, *x2, *y2);
}

//> Sets the device's own coordinates of the plot area.
//> dimxmin, dimxmax, dimymin, dimymax: the edges, in device units.
//> dimxpmm, dimypmm: device units per mm in x and y.
ZV_EXPORT void zvsdimap_(const int *dimxmin, const int *dimxmax, const int *dimymin,
                         const int *dimymax, const double *dimxpmm, const double *dimypmm) {
    c_zvsdimap(*dimxmin, *dimxmax, *dimymin, *dimymax, *dimxpmm, *dimypmm);
}

//> Sets the page: resolution, size and offset (the stand-in reads only the size, 800 by 600
//>   pixels when not given).
//> xdpi, ydpi: dots per inch.
//> xlength, ylength: the size, in pixels.
//> xoffset, yoffset: the offset of the page on the device.
ZV_EXPORT void zvspage_(const double *xdpi, const double *ydpi, const int *xlength,
                        const int *ylength, const int *xoffset, const int *yoffset) {
    c_zvspage(*xdpi, *ydpi, *xlength, *ylength, *xoffset, *yoffset);
}

//> Sets up a standard plot: goes to the next sub-page, sets the standard viewport and the window,
//>   and draws the box as axis says.
//> xmin, xmax, ymin, ymax: the window, in world coordinates.
//> just: 0 the window fills the viewport, 1 one unit as long in x as in y.
//> axis: -2 nothing more, -1 the box edges, 0 box with ticks and numbers, 1 also lines through
//>   zero, 2 also a grid; 10, 20, 30 and up the core's logarithmic x, y or both.
ZV_EXPORT void zvenv_(const double *xmin, const double *xmax, const double *ymin,
                      const double *ymax, const int *just, const int *axis) {
    c_zvenv(*xmin, *xmax, *ymin, *ymax, *just, *axis);
}

//> Sets up a standard plot as zvenv; a real core clears the current sub-page in place of
//>   advancing to the next one (the stand-in advances for both).
//> xmin, xmax, ymin, ymax: the window, in world coordinates.
//> just: 0 the window fills the viewport, 1 one unit as long in x as in y.
//> axis: -2 nothing more, -1 the box edges, 0 box with ticks and numbers, 1 also lines through
//>   zero, 2 also a grid.
ZV_EXPORT void zvenv0_(const double *xmin, const double *xmax, const double *ymin,
                       const double *ymax, const int *just, const int *axis) {
    c_zvenv0(*xmin, *xmax, *ymin, *ymax, *just, *axis);
}

//> Draws an arc of an ellipse (recorded, not drawn, by the stand-in).
//> x, y: the centre, in world coordinates.
//> a, b: the half-axes along x and y.
//> angle1, angle2: the start and end of the arc, in degrees.
//> rotate: the turn of the ellipse, in degrees.
//> fill: 1 to fill the sector, 0 to draw the arc alone.
ZV_EXPORT void zvarc_(const double *x, const double *y, const double *a, const double *b,
                      const double *angle1, const double *angle2, const double *rotate,
                      const int *fill) {
    c_zvarc(*x, *y, *a, *b, *angle1, *angle2, *rotate, *fill);
}

//> Configures the core's time scale for time labels (option letter d).
//> scale: days per world unit.
//> offset1, offset2: the offset of the scale, in two parts for precision.
//> ccontrol: the core's calendar control bits.
//> ifbtime_offset: 1 to take the offset from the broken-down time that follows, 0 not.
//> year, month, day, hour, minute: the broken-down time of the offset (month from 0).
//> sec: the seconds of the offset.
ZV_EXPORT void zvconfigtime_(const double *scale, const double *offset1, const double *offset2,
                             const int *ccontrol, const int *ifbtime_offset, const int *year,
                             const int *month, const int *day, const int *hour, const int *minute,
                             const double *sec) {
    c_zvconfigtime(*scale, *offset1, *offset2, *ccontrol, *ifbtime_offset, *year, *month, *day,
                   *hour, *minute, *sec);
}

// family: Getters of several values
// The core writes the arguments that follow the ones it reads.
// example:
//     real(kind=zevrix_real) :: xmin, xmax, ymin, ymax, wx, wy
//     integer :: window
//     call zvgvpw(xmin, xmax, ymin, ymax)    ! the window now in force
//     call zvcalc_world(0.5_zevrix_real, 0.5_zevrix_real, wx, wy, window)
//     print *, 'world coordinates at the centre:', wx, wy

//> Gives the character height.
//> def: set to the default height, in mm.
//> height: set to the height now in use, in mm.
ZV_EXPORT void zvgchr_(double *def, double *height) { c_zvgchr(def, height); }

//> Gives the part of map 1 in use (zvscmap1_range).
//> min_colour, max_colour: set to its ends, 0 to 1.
ZV_EXPORT void zvgcmap1_range_(double *min_colour, double *max_colour) {
    c_zvgcmap1_range(min_colour, max_colour);
}

//> Gives the digits of the numbers on the x axis.
//> digmax: set to the most digits before an exponent.
//> digits: set to the digits last written.
ZV_EXPORT void zvgxax_(int *digmax, int *digits) { c_zvgxax(digmax, digits); }

//> Gives the digits of the numbers on the y axis.
//> digmax: set to the most digits before an exponent.
//> digits: set to the digits last written.
ZV_EXPORT void zvgyax_(int *digmax, int *digits) { c_zvgyax(digmax, digits); }

//> Gives the digits of the numbers on the z axis.
//> digmax: set to the most digits before an exponent.
//> digits: set to the digits last written.
ZV_EXPORT void zvgzax_(int *digmax, int *digits) { c_zvgzax(digmax, digits); }

//> Gives the background colour.
//> r, g, b: set to red, green and blue, 0 to 255.
ZV_EXPORT void zvgcolbg_(int *r, int *g, int *b) { c_zvgcolbg(r, g, b); }

//> Gives the family-of-files settings (zvsfam).
//> family, number, max_bytes: set to whether, the file number and the size limit.
ZV_EXPORT void zvgfam_(int *family, int *number, int *max_bytes) {
    c_zvgfam(family, number, max_bytes);
}

//> Gives the current font by family, style and weight (as zvsfont).
//> family, style, weight: set to the font's parts.
ZV_EXPORT void zvgfont_(int *family, int *style, int *weight) { c_zvgfont(family, style, weight); }

//> Gives one entry of map 0.
//> index: the entry.
//> r, g, b: set to red, green and blue, 0 to 255.
ZV_EXPORT void zvgcol0_(const int *index, int *r, int *g, int *b) { c_zvgcol0(*index, r, g, b); }

//> Gives the background colour with its opacity.
//> r, g, b: set to red, green and blue, 0 to 255.
//> alpha: set to the opacity, 0 to 1.
ZV_EXPORT void zvgcolbga_(int *r, int *g, int *b, double *alpha) { c_zvgcolbga(r, g, b, alpha); }

//> Gives the margin, aspect and justification of zvsdidev.
//> margin, aspect, justx, justy: set to the values in force.
ZV_EXPORT void zvgdidev_(double *margin, double *aspect, double *justx, double *justy) {
    c_zvgdidev(margin, aspect, justx, justy);
}

//> Gives the zoomed part of the plot (zvsdiplt).
//> xmin, ymin, xmax, ymax: set to the corners, 0 to 1.
ZV_EXPORT void zvgdiplt_(double *xmin, double *ymin, double *xmax, double *ymax) {
    c_zvgdiplt(xmin, ymin, xmax, ymax);
}

//> Gives the sub-page, in mm from the page's bottom left corner.
//> xmin, xmax, ymin, ymax: set to its edges.
ZV_EXPORT void zvgspa_(double *xmin, double *xmax, double *ymin, double *ymax) {
    c_zvgspa(xmin, xmax, ymin, ymax);
}

//> Gives the viewport, in fractions of the sub-page.
//> xmin, xmax, ymin, ymax: set to its edges.
ZV_EXPORT void zvgvpd_(double *xmin, double *xmax, double *ymin, double *ymax) {
    c_zvgvpd(xmin, xmax, ymin, ymax);
}

//> Gives the window, the world coordinates at the viewport's edges.
//> xmin, xmax, ymin, ymax: set to the values.
ZV_EXPORT void zvgvpw_(double *xmin, double *xmax, double *ymin, double *ymax) {
    c_zvgvpw(xmin, xmax, ymin, ymax);
}

//> Gives one entry of map 0 with its opacity.
//> index: the entry.
//> r, g, b: set to red, green and blue, 0 to 255.
//> alpha: set to the opacity, 0 to 1.
ZV_EXPORT void zvgcol0a_(const int *index, int *r, int *g, int *b, double *alpha) {
    c_zvgcol0a(*index, r, g, b, alpha);
}

//> Gives the world coordinates of a point given in fractions of the sub-page.
//> rx, ry: the point, 0 to 1 across the sub-page.
//> wx, wy: set to its world coordinates.
//> window: set to the number of the window it lies in, -1 for none.
ZV_EXPORT void zvcalc_world_(const double *rx, const double *ry, double *wx, double *wy,
                             int *window) {
    c_zvcalc_world(*rx, *ry, wx, wy, window);
}

//> Converts a colour from hue, lightness and saturation to red, green and blue.
//> h: the hue, in degrees 0 to 360.
//> l, s: the lightness and saturation, 0 to 1.
//> r, g, b: set to red, green and blue, 0 to 1.
ZV_EXPORT void zvhlsrgb_(const double *h, const double *l, const double *s, double *r, double *g,
                         double *b) {
    c_zvhlsrgb(*h, *l, *s, r, g, b);
}

//> Converts a colour from red, green and blue to hue, lightness and saturation.
//> r, g, b: red, green and blue, 0 to 1.
//> h: set to the hue, in degrees.
//> l, s: set to the lightness and saturation, 0 to 1.
ZV_EXPORT void zvrgbhls_(const double *r, const double *g, const double *b, double *h, double *l,
                         double *s) {
    c_zvrgbhls(*r, *g, *b, h, l, s);
}

//> Gives the page settings (zvspage).
//> xdpi, ydpi, xlength, ylength, xoffset, yoffset: set to the values in force.
ZV_EXPORT void zvgpage_(double *xdpi, double *ydpi, int *xlength, int *ylength, int *xoffset,
                        int *yoffset) {
    c_zvgpage(xdpi, ydpi, xlength, ylength, xoffset, yoffset);
}

//> Gives the time scale's value of a broken-down time (zvconfigtime).
//> year, month, day, hour, minute: the time (month from 0).
//> sec: the seconds.
//> ctime: set to the value in the time scale.
ZV_EXPORT void zvctime_(const int *year, const int *month, const int *day, const int *hour,
                        const int *minute, const double *sec, double *ctime) {
    c_zvctime(*year, *month, *day, *hour, *minute, *sec, ctime);
}

// family: Arrays of n elements
// Only read.
// example:
//     integer :: marks(2) = (/ 1500, 500 /), spaces(2) = (/ 1500, 1500 /)
//     integer :: inclination(1) = (/ 450 /), spacing(1) = (/ 2000 /)
//     call zvstyl(2, marks, spaces)          ! long and short dashes
//     call zvpat(1, inclination, spacing)    ! hatching at 45 degrees, 2 mm apart
//     call zvstyl(0, marks, spaces)          ! back to solid

//> Sets a fill pattern of up to two line hatchings.
//> n: the number of hatchings, 1 or 2.
//> inclination: the angle of each, in tenths of a degree.
//> spacing: the distance between the lines of each, in micrometres.
ZV_EXPORT void zvpat_(const int *n, const int *inclination, const int *spacing) {
    c_zvpat(*n, inclination, spacing);
}

//> Sets a line style of n marks and spaces; n = 0 gives a solid line.
//> n: the number of marks and of spaces.
//> marks, spaces: their lengths, in micrometres.
ZV_EXPORT void zvstyl_(const int *n, const int *marks, const int *spaces) {
    c_zvstyl(*n, marks, spaces);
}

// family: Broken-down time
// The broken-down time of ctime.
// example:
//     integer :: year, month, day, hour, minute
//     real(kind=zevrix_real) :: sec
//     call zvbtime(year, month, day, hour, minute, sec, 45.5_zevrix_real)
//     print '(i4, 2("-", i2.2))', year, month + 1, day

//> Gives the broken-down time of a value in the time scale (zvconfigtime).
//> year, month, day, hour, minute: set to the time (month from 0).
//> sec: set to the seconds.
//> ctime: the value in the time scale.
ZV_EXPORT void zvbtime_(int *year, int *month, int *day, int *hour, int *minute, double *sec,
                        const double *ctime) {
    c_zvbtime(year, month, day, hour, minute, sec, *ctime);
}

// The stubs beneath the module procedures, and those without an interface.

// No arguments.
ZV_EXPORT double zvranddf95_(void) { return c_zvrandd(); }

// I
ZV_EXPORT void zvspausef95_(const int *pause) { c_zvspause(*pause); }

// A
ZV_EXPORT int zvgetcursor_(void *cursor) { return zvGetCursor(cursor); }

// I I
ZV_EXPORT void zvcpstrmf95_(const int *stream, const int *skip_device) {
    c_zvcpstrm(*stream, *skip_device);
}

// I A
ZV_EXPORT void zvxormodf95_(const int *mode, int *status) { c_zvxormod(*mode, status); }

// I I A
ZV_EXPORT void zvsmem_(const int *maxx, const int *maxy, void *plotmem) {
    c_zvsmem(*maxx, *maxy, plotmem);
}
ZV_EXPORT void zvsmema_(const int *maxx, const int *maxy, void *plotmem) {
    c_zvsmema(*maxx, *maxy, plotmem);
}

// I A A
ZV_EXPORT void zvfillf95_(const int *n, const double *x, const double *y) { c_zvfill(*n, x, y); }
ZV_EXPORT void zvlinef95_(const int *n, const double *x, const double *y) { c_zvline(*n, x, y); }

// I A A I
ZV_EXPORT void zvbinf95_(const int *n, const double *x, const double *y, const int *option) {
    c_zvbin(*n, x, y, *option);
}
ZV_EXPORT void zvpoinf95_(const int *n, const double *x, const double *y, const int *code) {
    c_zvpoin(*n, x, y, *code);
}
ZV_EXPORT void zvsymf95_(const int *n, const double *x, const double *y, const int *code) {
    c_zvsym(*n, x, y, *code);
}

// I A A R
ZV_EXPORT void zvgradientf95_(const int *n, const double *x, const double *y, const double *angle) {
    c_zvgradient(*n, x, y, *angle);
}

// I A A A
ZV_EXPORT void zverrxf95_(const int *n, const double *xmin, const double *xmax, const double *y) {
    c_zverrx(*n, xmin, xmax, y);
}
ZV_EXPORT void zverryf95_(const int *n, const double *x, const double *ymin, const double *ymax) {
    c_zverry(*n, x, ymin, ymax);
}
ZV_EXPORT void zvfill3f95_(const int *n, const double *x, const double *y, const double *z) {
    c_zvfill3(*n, x, y, z);
}
ZV_EXPORT void zvline3f95_(const int *n, const double *x, const double *y, const double *z) {
    c_zvline3(*n, x, y, z);
}

// A A I I
ZV_EXPORT void zvsvect1f95_(const double *arrowx, const double *arrowy, const int *n,
                            const int *fill) {
    c_zvsvect(arrowx, arrowy, *n, *fill);
}

// A A A I
ZV_EXPORT void zvscmap0f95_(const int *r, const int *g, const int *b, const int *n) {
    c_zvscmap0(r, g, b, *n);
}
ZV_EXPORT void zvscmap1f95_(const int *r, const int *g, const int *b, const int *n) {
    c_zvscmap1(r, g, b, *n);
}

// I A A A I
ZV_EXPORT void zvpoin3f95_(const int *n, const double *x, const double *y, const double *z,
                           const int *code) {
    c_zvpoin3(*n, x, y, z, *code);
}

// R R A A A
ZV_EXPORT void zvcalc_world__(const double *rx, const double *ry, double *wx, double *wy,
                              int *window) {
    zvcalc_world_(rx, ry, wx, wy, window);
}

// A A A A I
ZV_EXPORT void zvscmap0af95_(const int *r, const int *g, const int *b, const double *alpha,
                             const int *n) {
    c_zvscmap0a(r, g, b, alpha, *n);
}
ZV_EXPORT void zvscmap1af95_(const int *r, const int *g, const int *b, const double *alpha,
                             const int *n) {
    c_zvscmap1a(r, g, b, alpha, *n);
}

// I A R R I I
ZV_EXPORT void zvhistf95_(const int *n, const double *data, const double *min, const double *max,
                          const int *bins, const int *option) {
    c_zvhist(*n, data, *min, *max, *bins, *option);
}

// I A A A A I
ZV_EXPORT void zvpoly3f95_(const int *n, const double *x, const double *y, const double *z,
                           const int *draw, const int *counter_clockwise) {
    c_zvpoly3(*n, x, y, z, draw, *counter_clockwise);
}

// I I A A A A
// Without the alternative hue path: the core receives a null array.
ZV_EXPORT void zvscmap1l2f95_(const int *itype, const int *n, const double *intensity,
                              const double *coord1, const double *coord2, const double *coord3) {
    c_zvscmap1l(*itype, *n, intensity, coord1, coord2, coord3, nullptr);
}

// I I A A A A A
ZV_EXPORT void zvscmap1lf95_(const int *itype, const int *n, const double *intensity,
                             const double *coord1, const double *coord2, const double *coord3,
                             const int *alt_hue_path) {
    c_zvscmap1l(*itype, *n, intensity, coord1, coord2, coord3, alt_hue_path);
}
// Without the alternative hue path: the core receives a null array.
ZV_EXPORT void zvscmap1la2f95_(const int *itype, const int *n, const double *intensity,
                               const double *coord1, const double *coord2, const double *coord3,
                               const double *alpha) {
    c_zvscmap1la(*itype, *n, intensity, coord1, coord2, coord3, alpha, nullptr);
}

// I I A A A A A A
ZV_EXPORT void zvscmap1laf95_(const int *itype, const int *n, const double *intensity,
                              const double *coord1, const double *coord2, const double *coord3,
                              const double *alpha, const int *alt_hue_path) {
    c_zvscmap1la(*itype, *n, intensity, coord1, coord2, coord3, alpha, alt_hue_path);
}
