// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The stubs that read scalar arguments and forward one call to the core.
// Fortran passes every argument by reference: I and R arguments are read and
// passed by value, addresses (arrays, outputs) are passed on unchanged.
// Grouped by the way they pass their arguments, in argument order.
#include "core.h"
#include "fortran.h"

// No arguments.
ZV_EXPORT void zvbop_(void) { c_zvbop(); }
ZV_EXPORT void zvclear_(void) { c_zvclear(); }
ZV_EXPORT void zvend_(void) { c_zvend(); }
ZV_EXPORT void zvend1_(void) { c_zvend1(); }
ZV_EXPORT void zveop_(void) { c_zveop(); }
ZV_EXPORT void zvfamadv_(void) { c_zvfamadv(); }
ZV_EXPORT void zvflush_(void) { c_zvflush(); }
ZV_EXPORT void zvgra_(void) { c_zvgra(); }
ZV_EXPORT void zvinit_(void) { c_zvinit(); }
ZV_EXPORT double zvranddf95_(void) { return c_zvrandd(); }
ZV_EXPORT void zvreplot_(void) { c_zvreplot(); }
ZV_EXPORT void zvtext_(void) { c_zvtext(); }
ZV_EXPORT void zvvsta_(void) { c_zvvsta(); }

// I
ZV_EXPORT void zvadv_(const int *page) { c_zvadv(*page); }
ZV_EXPORT void zvcol0_(const int *colour) { c_zvcol0(*colour); }
ZV_EXPORT void zvfont_(const int *font) { c_zvfont(*font); }
ZV_EXPORT void zvfontld_(const int *set) { c_zvfontld(*set); }
ZV_EXPORT void zvlsty_(const int *style) { c_zvlsty(*style); }
ZV_EXPORT void zvpsty_(const int *pattern) { c_zvpsty(*pattern); }
ZV_EXPORT void zvscmap0n_(const int *count) { c_zvscmap0n(*count); }
ZV_EXPORT void zvscmap1n_(const int *count) { c_zvscmap1n(*count); }
ZV_EXPORT void zvscolor_(const int *colour) { c_zvscolor(*colour); }
ZV_EXPORT void zvscompression_(const int *compression) { c_zvscompression(*compression); }
ZV_EXPORT void zvseed_(const int *seed) { c_zvseed(*seed); }
// The escape character is the low-order byte of the 4-byte integer, read as
// an integer: on a big-endian processor the byte at its address is the
// high-order one (289 is '!' everywhere, never 0).
ZV_EXPORT void zvsesc_(const int *escape) { c_zvsesc(static_cast<char>(*escape & 0xff)); }
ZV_EXPORT void zvsfci_(const int *fci) { c_zvsfci(*fci); }
ZV_EXPORT void zvsori_(const int *orientation) { c_zvsori(*orientation); }
ZV_EXPORT void zvspausef95_(const int *pause) { c_zvspause(*pause); }
ZV_EXPORT void zvsstrm_(const int *stream) { c_zvsstrm(*stream); }
ZV_EXPORT void zvstripd_(const int *id) { c_zvstripd(*id); }

// R
ZV_EXPORT void zvcol1_(const double *position) { c_zvcol1(*position); }
ZV_EXPORT void zvsdiori_(const double *rotation) { c_zvsdiori(*rotation); }
ZV_EXPORT void zvvasp_(const double *aspect) { c_zvvasp(*aspect); }
ZV_EXPORT void zvwidth_(const double *width) { c_zvwidth(*width); }

// A
ZV_EXPORT void zvgcompression_(int *compression) { c_zvgcompression(compression); }
ZV_EXPORT void zvgdiori_(double *rotation) { c_zvgdiori(rotation); }
ZV_EXPORT int zvgetcursor_(void *cursor) { return zvGetCursor(cursor); }
ZV_EXPORT void zvgfci_(int *fci) { c_zvgfci(fci); }
ZV_EXPORT void zvglevel_(int *level) { c_zvglevel(level); }
ZV_EXPORT void zvgstrm_(int *stream) { c_zvgstrm(stream); }
ZV_EXPORT void zvmkstrm_(int *stream) { c_zvmkstrm(stream); }

// I I
ZV_EXPORT void zvcpstrmf95_(const int *stream, const int *skip_device) {
    c_zvcpstrm(*stream, *skip_device);
}
ZV_EXPORT void zvprec_(const int *set, const int *precision) { c_zvprec(*set, *precision); }
ZV_EXPORT void zvssub_(const int *nx, const int *ny) { c_zvssub(*nx, *ny); }
ZV_EXPORT void zvstar_(const int *nx, const int *ny) { c_zvstar(*nx, *ny); }
ZV_EXPORT void zvsxax_(const int *digmax, const int *digits) { c_zvsxax(*digmax, *digits); }
ZV_EXPORT void zvsyax_(const int *digmax, const int *digits) { c_zvsyax(*digmax, *digits); }
ZV_EXPORT void zvszax_(const int *digmax, const int *digits) { c_zvszax(*digmax, *digits); }

// I A
ZV_EXPORT void zvxormodf95_(const int *mode, int *status) { c_zvxormod(*mode, status); }

// R R
ZV_EXPORT void zvschr_(const double *def, const double *scale) { c_zvschr(*def, *scale); }
ZV_EXPORT void zvscmap1_range_(const double *min, const double *max) {
    c_zvscmap1_range(*min, *max);
}
ZV_EXPORT void zvsmaj_(const double *def, const double *scale) { c_zvsmaj(*def, *scale); }
ZV_EXPORT void zvsmin_(const double *def, const double *scale) { c_zvsmin(*def, *scale); }
ZV_EXPORT void zvssym_(const double *def, const double *scale) { c_zvssym(*def, *scale); }

// A A
ZV_EXPORT void zvgchr_(double *def, double *height) { c_zvgchr(def, height); }
ZV_EXPORT void zvgcmap1_range_(double *min, double *max) { c_zvgcmap1_range(min, max); }
ZV_EXPORT void zvgxax_(int *digmax, int *digits) { c_zvgxax(digmax, digits); }
ZV_EXPORT void zvgyax_(int *digmax, int *digits) { c_zvgyax(digmax, digits); }
ZV_EXPORT void zvgzax_(int *digmax, int *digits) { c_zvgzax(digmax, digits); }

// I I I
ZV_EXPORT void zvscolbg_(const int *r, const int *g, const int *b) { c_zvscolbg(*r, *g, *b); }
ZV_EXPORT void zvsfam_(const int *family, const int *number, const int *max_bytes) {
    c_zvsfam(*family, *number, *max_bytes);
}
ZV_EXPORT void zvsfont_(const int *family, const int *style, const int *weight) {
    c_zvsfont(*family, *style, *weight);
}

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
ZV_EXPORT void zvpat_(const int *n, const int *inclination, const int *spacing) {
    c_zvpat(*n, inclination, spacing);
}
ZV_EXPORT void zvstyl_(const int *n, const int *marks, const int *spaces) {
    c_zvstyl(*n, marks, spaces);
}

// R R R
ZV_EXPORT void zvlightsource_(const double *x, const double *y, const double *z) {
    c_zvlightsource(*x, *y, *z);
}

// A A A
ZV_EXPORT void zvgcolbg_(int *r, int *g, int *b) { c_zvgcolbg(r, g, b); }
ZV_EXPORT void zvgfam_(int *family, int *number, int *max_bytes) {
    c_zvgfam(family, number, max_bytes);
}
ZV_EXPORT void zvgfont_(int *family, int *style, int *weight) { c_zvgfont(family, style, weight); }

// I I I I
ZV_EXPORT void zvscol0_(const int *index, const int *r, const int *g, const int *b) {
    c_zvscol0(*index, *r, *g, *b);
}

// I I I R
ZV_EXPORT void zvscolbga_(const int *r, const int *g, const int *b, const double *alpha) {
    c_zvscolbga(*r, *g, *b, *alpha);
}

// I I R R
ZV_EXPORT void zvstripa_(const int *id, const int *pen, const double *x, const double *y) {
    c_zvstripa(*id, *pen, *x, *y);
}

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
ZV_EXPORT void zvgcol0_(const int *index, int *r, int *g, int *b) { c_zvgcol0(*index, r, g, b); }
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

// R R R R
ZV_EXPORT void zvjoin_(const double *x1, const double *y1, const double *x2, const double *y2) {
    c_zvjoin(*x1, *y1, *x2, *y2);
}
ZV_EXPORT void zvsdidev_(const double *margin, const double *aspect, const double *justx,
                         const double *justy) {
    c_zvsdidev(*margin, *aspect, *justx, *justy);
}
ZV_EXPORT void zvsdiplt_(const double *xmin, const double *ymin, const double *xmax,
                         const double *ymax) {
    c_zvsdiplt(*xmin, *ymin, *xmax, *ymax);
}
ZV_EXPORT void zvsdiplz_(const double *xmin, const double *ymin, const double *xmax,
                         const double *ymax) {
    c_zvsdiplz(*xmin, *ymin, *xmax, *ymax);
}
ZV_EXPORT void zvsvpa_(const double *xmin, const double *xmax, const double *ymin,
                       const double *ymax) {
    c_zvsvpa(*xmin, *xmax, *ymin, *ymax);
}
ZV_EXPORT void zvvpor_(const double *xmin, const double *xmax, const double *ymin,
                       const double *ymax) {
    c_zvvpor(*xmin, *xmax, *ymin, *ymax);
}
ZV_EXPORT void zvwind_(const double *xmin, const double *xmax, const double *ymin,
                       const double *ymax) {
    c_zvwind(*xmin, *xmax, *ymin, *ymax);
}

// A A A A
ZV_EXPORT void zvgcolbga_(int *r, int *g, int *b, double *alpha) { c_zvgcolbga(r, g, b, alpha); }
ZV_EXPORT void zvgdidev_(double *margin, double *aspect, double *justx, double *justy) {
    c_zvgdidev(margin, aspect, justx, justy);
}
ZV_EXPORT void zvgdiplt_(double *xmin, double *ymin, double *xmax, double *ymax) {
    c_zvgdiplt(xmin, ymin, xmax, ymax);
}
ZV_EXPORT void zvgspa_(double *xmin, double *xmax, double *ymin, double *ymax) {
    c_zvgspa(xmin, xmax, ymin, ymax);
}
ZV_EXPORT void zvgvpd_(double *xmin, double *xmax, double *ymin, double *ymax) {
    c_zvgvpd(xmin, xmax, ymin, ymax);
}
ZV_EXPORT void zvgvpw_(double *xmin, double *xmax, double *ymin, double *ymax) {
    c_zvgvpw(xmin, xmax, ymin, ymax);
}

// I I I I R
ZV_EXPORT void zvscol0a_(const int *index, const int *r, const int *g, const int *b,
                         const double *alpha) {
    c_zvscol0a(*index, *r, *g, *b, *alpha);
}

// I R R R R
ZV_EXPORT void zvpath_(const int *n, const double *x1, const double *y1, const double *x2,
                       const double *y2) {
    c_zvpath(*n, *x1, *y1, *x2, *y2);
}

// I A A A I
ZV_EXPORT void zvpoin3f95_(const int *n, const double *x, const double *y, const double *z,
                           const int *code) {
    c_zvpoin3(*n, x, y, z, *code);
}

// I A A A A
ZV_EXPORT void zvgcol0a_(const int *index, int *r, int *g, int *b, double *alpha) {
    c_zvgcol0a(*index, r, g, b, alpha);
}

// R R R R R
ZV_EXPORT void zvvpas_(const double *xmin, const double *xmax, const double *ymin,
                       const double *ymax, const double *aspect) {
    c_zvvpas(*xmin, *xmax, *ymin, *ymax, *aspect);
}

// R R A A A
ZV_EXPORT void zvcalc_world_(const double *rx, const double *ry, double *wx, double *wy,
                             int *window) {
    c_zvcalc_world(*rx, *ry, wx, wy, window);
}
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

// I I I I R R
ZV_EXPORT void zvsdimap_(const int *dimxmin, const int *dimxmax, const int *dimymin,
                         const int *dimymax, const double *dimxpmm, const double *dimypmm) {
    c_zvsdimap(*dimxmin, *dimxmax, *dimymin, *dimymax, *dimxpmm, *dimypmm);
}

// R R I I I I
ZV_EXPORT void zvspage_(const double *xdpi, const double *ydpi, const int *xlength,
                        const int *ylength, const int *xoffset, const int *yoffset) {
    c_zvspage(*xdpi, *ydpi, *xlength, *ylength, *xoffset, *yoffset);
}

// R R R R I I
ZV_EXPORT void zvenv_(const double *xmin, const double *xmax, const double *ymin,
                      const double *ymax, const int *just, const int *axis) {
    c_zvenv(*xmin, *xmax, *ymin, *ymax, *just, *axis);
}
ZV_EXPORT void zvenv0_(const double *xmin, const double *xmax, const double *ymin,
                       const double *ymax, const int *just, const int *axis) {
    c_zvenv0(*xmin, *xmax, *ymin, *ymax, *just, *axis);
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

// R R R A A A
ZV_EXPORT void zvhlsrgb_(const double *h, const double *l, const double *s, double *r, double *g,
                         double *b) {
    c_zvhlsrgb(*h, *l, *s, r, g, b);
}
ZV_EXPORT void zvrgbhls_(const double *r, const double *g, const double *b, double *h, double *l,
                         double *s) {
    c_zvrgbhls(*r, *g, *b, h, l, s);
}

// A A A A A A
ZV_EXPORT void zvgpage_(double *xdpi, double *ydpi, int *xlength, int *ylength, int *xoffset,
                        int *yoffset) {
    c_zvgpage(xdpi, ydpi, xlength, ylength, xoffset, yoffset);
}

// I I A A A A
// Without the alternative hue path: the core receives a null array.
ZV_EXPORT void zvscmap1l2f95_(const int *itype, const int *n, const double *intensity,
                              const double *coord1, const double *coord2, const double *coord3) {
    c_zvscmap1l(*itype, *n, intensity, coord1, coord2, coord3, nullptr);
}

// I I I I I R A
ZV_EXPORT void zvctime_(const int *year, const int *month, const int *day, const int *hour,
                        const int *min, const double *sec, double *ctime) {
    c_zvctime(*year, *month, *day, *hour, *min, *sec, ctime);
}

// I I A A A A A
ZV_EXPORT void zvscmap1lf95_(const int *itype, const int *n, const double *intensity,
                             const double *coord1, const double *coord2, const double *coord3,
                             const int *alt_hue_path) {
    c_zvscmap1l(*itype, *n, intensity, coord1, coord2, coord3, alt_hue_path);
}

// A A A A A A R
ZV_EXPORT void zvbtime_(int *year, int *month, int *day, int *hour, int *min, double *sec,
                        const double *ctime) {
    c_zvbtime(year, month, day, hour, min, sec, *ctime);
}

// I I A A A A A
// Without the alternative hue path: the core receives a null array.
ZV_EXPORT void zvscmap1la2f95_(const int *itype, const int *n, const double *intensity,
                               const double *coord1, const double *coord2, const double *coord3,
                               const double *alpha) {
    c_zvscmap1la(*itype, *n, intensity, coord1, coord2, coord3, alpha, nullptr);
}

// R R R R R R R I
ZV_EXPORT void zvarc_(const double *x, const double *y, const double *a, const double *b,
                      const double *angle1, const double *angle2, const double *rotate,
                      const int *fill) {
    c_zvarc(*x, *y, *a, *b, *angle1, *angle2, *rotate, *fill);
}

// I I A A A A A A
ZV_EXPORT void zvscmap1laf95_(const int *itype, const int *n, const double *intensity,
                              const double *coord1, const double *coord2, const double *coord3,
                              const double *alpha, const int *alt_hue_path) {
    c_zvscmap1la(*itype, *n, intensity, coord1, coord2, coord3, alpha, alt_hue_path);
}

// R R R I I I I I I I R
ZV_EXPORT void zvconfigtime_(const double *scale, const double *offset1, const double *offset2,
                             const int *ccontrol, const int *ifbtime_offset, const int *year,
                             const int *month, const int *day, const int *hour, const int *min,
                             const double *sec) {
    c_zvconfigtime(*scale, *offset1, *offset2, *ccontrol, *ifbtime_offset, *year, *month, *day,
                   *hour, *min, *sec);
}

// R R R R R R R R R R R
ZV_EXPORT void zvw3d_(const double *basex, const double *basey, const double *height,
                      const double *xmin, const double *xmax, const double *ymin,
                      const double *ymax, const double *zmin, const double *zmax, const double *alt,
                      const double *az) {
    c_zvw3d(*basex, *basey, *height, *xmin, *xmax, *ymin, *ymax, *zmin, *zmax, *alt, *az);
}

// No arguments; restores the default arrow.
ZV_EXPORT void zvsvect2_(void) { c_zvsvect(nullptr, nullptr, 0, 0); }
