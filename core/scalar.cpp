// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Entry points of the stand-in core that take scalars and plain arrays:
// each records its arguments; getters write their replies.
#include "record.h"

using namespace zvcore;

namespace {

// Flags between n points (sides of a polygon, intervals between control
// points): n - 1 without overflow, so a count of INT_MIN gives none.
long long between(int n) { return static_cast<long long>(n) - 1; }

template <typename T>
void put(T *where, double value) {
    if (where != nullptr) *where = static_cast<T>(value);
}

}  // namespace

extern "C" {

void c_zvbop(void) { record("c_zvbop", {}); }
void c_zvclear(void) { record("c_zvclear", {}); }
void c_zvend(void) { record("c_zvend", {}); }
void c_zvend1(void) { record("c_zvend1", {}); }
void c_zveop(void) { record("c_zveop", {}); }
void c_zvfamadv(void) { record("c_zvfamadv", {}); }
void c_zvflush(void) { record("c_zvflush", {}); }
void c_zvgra(void) { record("c_zvgra", {}); }
void c_zvinit(void) { record("c_zvinit", {}); }
void c_zvreplot(void) { record("c_zvreplot", {}); }
void c_zvtext(void) { record("c_zvtext", {}); }
void c_zvvsta(void) { record("c_zvvsta", {}); }

double c_zvrandd(void) {
    const double result = reply_result("c_zvrandd");
    record("c_zvrandd", {}, real(result));
    return result;
}

void c_zvadv(int page) { record("c_zvadv", {integer(page)}); }
void c_zvcol0(int colour) { record("c_zvcol0", {integer(colour)}); }
void c_zvfont(int font) { record("c_zvfont", {integer(font)}); }
void c_zvfontld(int set) { record("c_zvfontld", {integer(set)}); }
void c_zvlsty(int style) { record("c_zvlsty", {integer(style)}); }
void c_zvpsty(int pattern) { record("c_zvpsty", {integer(pattern)}); }
void c_zvscmap0n(int count) { record("c_zvscmap0n", {integer(count)}); }
void c_zvscmap1n(int count) { record("c_zvscmap1n", {integer(count)}); }
void c_zvscolor(int colour) { record("c_zvscolor", {integer(colour)}); }
void c_zvscompression(int compression) { record("c_zvscompression", {integer(compression)}); }
void c_zvseed(int seed) { record("c_zvseed", {integer(seed)}); }
void c_zvsesc(char escape) { record("c_zvsesc", {integer(escape)}); }
void c_zvsfci(int fci) { record("c_zvsfci", {integer(fci)}); }
void c_zvsori(int orientation) { record("c_zvsori", {integer(orientation)}); }
void c_zvspause(int pause) { record("c_zvspause", {integer(pause)}); }
void c_zvsstrm(int stream) { record("c_zvsstrm", {integer(stream)}); }
void c_zvstripd(int id) { record("c_zvstripd", {integer(id)}); }
void c_zvcol1(double position) { record("c_zvcol1", {real(position)}); }
void c_zvsdiori(double rotation) { record("c_zvsdiori", {real(rotation)}); }
void c_zvvasp(double aspect) { record("c_zvvasp", {real(aspect)}); }
void c_zvwidth(double width) { record("c_zvwidth", {real(width)}); }

void c_zvcpstrm(int stream, int skip_device) {
    record("c_zvcpstrm", {integer(stream), integer(skip_device)});
}
void c_zvprec(int set, int precision) { record("c_zvprec", {integer(set), integer(precision)}); }
void c_zvssub(int nx, int ny) { record("c_zvssub", {integer(nx), integer(ny)}); }
void c_zvstar(int nx, int ny) { record("c_zvstar", {integer(nx), integer(ny)}); }
void c_zvsxax(int digmax, int digits) { record("c_zvsxax", {integer(digmax), integer(digits)}); }
void c_zvsyax(int digmax, int digits) { record("c_zvsyax", {integer(digmax), integer(digits)}); }
void c_zvszax(int digmax, int digits) { record("c_zvszax", {integer(digmax), integer(digits)}); }
void c_zvschr(double def, double scale) { record("c_zvschr", {real(def), real(scale)}); }
void c_zvscmap1_range(double min, double max) {
    record("c_zvscmap1_range", {real(min), real(max)});
}
void c_zvsmaj(double def, double scale) { record("c_zvsmaj", {real(def), real(scale)}); }
void c_zvsmin(double def, double scale) { record("c_zvsmin", {real(def), real(scale)}); }
void c_zvssym(double def, double scale) { record("c_zvssym", {real(def), real(scale)}); }
void c_zvscolbg(int r, int g, int b) { record("c_zvscolbg", {integer(r), integer(g), integer(b)}); }
void c_zvsfam(int family, int number, int max_bytes) {
    record("c_zvsfam", {integer(family), integer(number), integer(max_bytes)});
}
void c_zvsfont(int family, int style, int weight) {
    record("c_zvsfont", {integer(family), integer(style), integer(weight)});
}
void c_zvlightsource(double x, double y, double z) {
    record("c_zvlightsource", {real(x), real(y), real(z)});
}
void c_zvscol0(int index, int r, int g, int b) {
    record("c_zvscol0", {integer(index), integer(r), integer(g), integer(b)});
}
void c_zvscolbga(int r, int g, int b, double alpha) {
    record("c_zvscolbga", {integer(r), integer(g), integer(b), real(alpha)});
}
void c_zvstripa(int id, int pen, double x, double y) {
    record("c_zvstripa", {integer(id), integer(pen), real(x), real(y)});
}
void c_zvjoin(double x1, double y1, double x2, double y2) {
    record("c_zvjoin", {real(x1), real(y1), real(x2), real(y2)});
}
void c_zvsdidev(double margin, double aspect, double justx, double justy) {
    record("c_zvsdidev", {real(margin), real(aspect), real(justx), real(justy)});
}
void c_zvsdiplt(double xmin, double ymin, double xmax, double ymax) {
    record("c_zvsdiplt", {real(xmin), real(ymin), real(xmax), real(ymax)});
}
void c_zvsdiplz(double xmin, double ymin, double xmax, double ymax) {
    record("c_zvsdiplz", {real(xmin), real(ymin), real(xmax), real(ymax)});
}
void c_zvsvpa(double xmin, double xmax, double ymin, double ymax) {
    record("c_zvsvpa", {real(xmin), real(xmax), real(ymin), real(ymax)});
}
void c_zvvpor(double xmin, double xmax, double ymin, double ymax) {
    record("c_zvvpor", {real(xmin), real(xmax), real(ymin), real(ymax)});
}
void c_zvwind(double xmin, double xmax, double ymin, double ymax) {
    record("c_zvwind", {real(xmin), real(xmax), real(ymin), real(ymax)});
}
void c_zvscol0a(int index, int r, int g, int b, double alpha) {
    record("c_zvscol0a", {integer(index), integer(r), integer(g), integer(b), real(alpha)});
}
void c_zvpath(int n, double x1, double y1, double x2, double y2) {
    record("c_zvpath", {integer(n), real(x1), real(y1), real(x2), real(y2)});
}
void c_zvvpas(double xmin, double xmax, double ymin, double ymax, double aspect) {
    record("c_zvvpas", {real(xmin), real(xmax), real(ymin), real(ymax), real(aspect)});
}
void c_zvsdimap(int dimxmin, int dimxmax, int dimymin, int dimymax, double dimxpmm,
                double dimypmm) {
    record("c_zvsdimap", {integer(dimxmin), integer(dimxmax), integer(dimymin), integer(dimymax),
                          real(dimxpmm), real(dimypmm)});
}
void c_zvspage(double xdpi, double ydpi, int xlength, int ylength, int xoffset, int yoffset) {
    record("c_zvspage", {real(xdpi), real(ydpi), integer(xlength), integer(ylength),
                         integer(xoffset), integer(yoffset)});
}
void c_zvenv(double xmin, double xmax, double ymin, double ymax, int just, int axis) {
    record("c_zvenv",
           {real(xmin), real(xmax), real(ymin), real(ymax), integer(just), integer(axis)});
}
void c_zvenv0(double xmin, double xmax, double ymin, double ymax, int just, int axis) {
    record("c_zvenv0",
           {real(xmin), real(xmax), real(ymin), real(ymax), integer(just), integer(axis)});
}
void c_zvarc(double x, double y, double a, double b, double angle1, double angle2, double rotate,
             int fill) {
    record("c_zvarc", {real(x), real(y), real(a), real(b), real(angle1), real(angle2), real(rotate),
                       integer(fill)});
}
void c_zvconfigtime(double scale, double offset1, double offset2, int ccontrol, int ifbtime_offset,
                    int year, int month, int day, int hour, int min, double sec) {
    record("c_zvconfigtime",
           {real(scale), real(offset1), real(offset2), integer(ccontrol), integer(ifbtime_offset),
            integer(year), integer(month), integer(day), integer(hour), integer(min), real(sec)});
}
void c_zvw3d(double basex, double basey, double height, double xmin, double xmax, double ymin,
             double ymax, double zmin, double zmax, double alt, double az) {
    record("c_zvw3d", {real(basex), real(basey), real(height), real(xmin), real(xmax), real(ymin),
                       real(ymax), real(zmin), real(zmax), real(alt), real(az)});
}

void c_zvgcompression(int *compression) {
    record("c_zvgcompression", {address(compression)});
    put(compression, outputs("c_zvgcompression", 1)[0]);
}
void c_zvgdiori(double *rotation) {
    record("c_zvgdiori", {address(rotation)});
    put(rotation, outputs("c_zvgdiori", 1)[0]);
}
void c_zvgfci(int *fci) {
    record("c_zvgfci", {address(fci)});
    put(fci, outputs("c_zvgfci", 1)[0]);
}
void c_zvglevel(int *level) {
    record("c_zvglevel", {address(level)});
    put(level, outputs("c_zvglevel", 1)[0]);
}
void c_zvgstrm(int *stream) {
    record("c_zvgstrm", {address(stream)});
    put(stream, outputs("c_zvgstrm", 1)[0]);
}
void c_zvmkstrm(int *stream) {
    record("c_zvmkstrm", {address(stream)});
    put(stream, outputs("c_zvmkstrm", 1)[0]);
}
void c_zvxormod(int mode, int *status) {
    record("c_zvxormod", {integer(mode), address(status)});
    put(status, outputs("c_zvxormod", 1)[0]);
}
void c_zvgchr(double *def, double *height) {
    record("c_zvgchr", {address(def), address(height)});
    const auto out = outputs("c_zvgchr", 2);
    put(def, out[0]);
    put(height, out[1]);
}
void c_zvgcmap1_range(double *min, double *max) {
    record("c_zvgcmap1_range", {address(min), address(max)});
    const auto out = outputs("c_zvgcmap1_range", 2);
    put(min, out[0]);
    put(max, out[1]);
}
void c_zvgxax(int *digmax, int *digits) {
    record("c_zvgxax", {address(digmax), address(digits)});
    const auto out = outputs("c_zvgxax", 2);
    put(digmax, out[0]);
    put(digits, out[1]);
}
void c_zvgyax(int *digmax, int *digits) {
    record("c_zvgyax", {address(digmax), address(digits)});
    const auto out = outputs("c_zvgyax", 2);
    put(digmax, out[0]);
    put(digits, out[1]);
}
void c_zvgzax(int *digmax, int *digits) {
    record("c_zvgzax", {address(digmax), address(digits)});
    const auto out = outputs("c_zvgzax", 2);
    put(digmax, out[0]);
    put(digits, out[1]);
}
void c_zvgcolbg(int *r, int *g, int *b) {
    record("c_zvgcolbg", {address(r), address(g), address(b)});
    const auto out = outputs("c_zvgcolbg", 3);
    put(r, out[0]);
    put(g, out[1]);
    put(b, out[2]);
}
void c_zvgfam(int *family, int *number, int *max_bytes) {
    record("c_zvgfam", {address(family), address(number), address(max_bytes)});
    const auto out = outputs("c_zvgfam", 3);
    put(family, out[0]);
    put(number, out[1]);
    put(max_bytes, out[2]);
}
void c_zvgfont(int *family, int *style, int *weight) {
    record("c_zvgfont", {address(family), address(style), address(weight)});
    const auto out = outputs("c_zvgfont", 3);
    put(family, out[0]);
    put(style, out[1]);
    put(weight, out[2]);
}
void c_zvgcol0(int index, int *r, int *g, int *b) {
    record("c_zvgcol0", {integer(index), address(r), address(g), address(b)});
    const auto out = outputs("c_zvgcol0", 3);
    put(r, out[0]);
    put(g, out[1]);
    put(b, out[2]);
}
void c_zvgcolbga(int *r, int *g, int *b, double *alpha) {
    record("c_zvgcolbga", {address(r), address(g), address(b), address(alpha)});
    const auto out = outputs("c_zvgcolbga", 4);
    put(r, out[0]);
    put(g, out[1]);
    put(b, out[2]);
    put(alpha, out[3]);
}
void c_zvgdidev(double *margin, double *aspect, double *justx, double *justy) {
    record("c_zvgdidev", {address(margin), address(aspect), address(justx), address(justy)});
    const auto out = outputs("c_zvgdidev", 4);
    put(margin, out[0]);
    put(aspect, out[1]);
    put(justx, out[2]);
    put(justy, out[3]);
}
void c_zvgdiplt(double *xmin, double *ymin, double *xmax, double *ymax) {
    record("c_zvgdiplt", {address(xmin), address(ymin), address(xmax), address(ymax)});
    const auto out = outputs("c_zvgdiplt", 4);
    put(xmin, out[0]);
    put(ymin, out[1]);
    put(xmax, out[2]);
    put(ymax, out[3]);
}
void c_zvgspa(double *xmin, double *xmax, double *ymin, double *ymax) {
    record("c_zvgspa", {address(xmin), address(xmax), address(ymin), address(ymax)});
    const auto out = outputs("c_zvgspa", 4);
    put(xmin, out[0]);
    put(xmax, out[1]);
    put(ymin, out[2]);
    put(ymax, out[3]);
}
void c_zvgvpd(double *xmin, double *xmax, double *ymin, double *ymax) {
    record("c_zvgvpd", {address(xmin), address(xmax), address(ymin), address(ymax)});
    const auto out = outputs("c_zvgvpd", 4);
    put(xmin, out[0]);
    put(xmax, out[1]);
    put(ymin, out[2]);
    put(ymax, out[3]);
}
void c_zvgvpw(double *xmin, double *xmax, double *ymin, double *ymax) {
    record("c_zvgvpw", {address(xmin), address(xmax), address(ymin), address(ymax)});
    const auto out = outputs("c_zvgvpw", 4);
    put(xmin, out[0]);
    put(xmax, out[1]);
    put(ymin, out[2]);
    put(ymax, out[3]);
}
void c_zvgcol0a(int index, int *r, int *g, int *b, double *alpha) {
    record("c_zvgcol0a", {integer(index), address(r), address(g), address(b), address(alpha)});
    const auto out = outputs("c_zvgcol0a", 4);
    put(r, out[0]);
    put(g, out[1]);
    put(b, out[2]);
    put(alpha, out[3]);
}
void c_zvcalc_world(double rx, double ry, double *wx, double *wy, int *window) {
    record("c_zvcalc_world", {real(rx), real(ry), address(wx), address(wy), address(window)});
    const auto out = outputs("c_zvcalc_world", 3);
    put(wx, out[0]);
    put(wy, out[1]);
    put(window, out[2]);
}
void c_zvhlsrgb(double h, double l, double s, double *r, double *g, double *b) {
    record("c_zvhlsrgb", {real(h), real(l), real(s), address(r), address(g), address(b)});
    const auto out = outputs("c_zvhlsrgb", 3);
    put(r, out[0]);
    put(g, out[1]);
    put(b, out[2]);
}
void c_zvrgbhls(double r, double g, double b, double *h, double *l, double *s) {
    record("c_zvrgbhls", {real(r), real(g), real(b), address(h), address(l), address(s)});
    const auto out = outputs("c_zvrgbhls", 3);
    put(h, out[0]);
    put(l, out[1]);
    put(s, out[2]);
}
void c_zvgpage(double *xdpi, double *ydpi, int *xlength, int *ylength, int *xoffset, int *yoffset) {
    record("c_zvgpage", {address(xdpi), address(ydpi), address(xlength), address(ylength),
                         address(xoffset), address(yoffset)});
    const auto out = outputs("c_zvgpage", 6);
    put(xdpi, out[0]);
    put(ydpi, out[1]);
    put(xlength, out[2]);
    put(ylength, out[3]);
    put(xoffset, out[4]);
    put(yoffset, out[5]);
}
void c_zvctime(int year, int month, int day, int hour, int min, double sec, double *ctime) {
    record("c_zvctime", {integer(year), integer(month), integer(day), integer(hour), integer(min),
                         real(sec), address(ctime)});
    put(ctime, outputs("c_zvctime", 1)[0]);
}
void c_zvbtime(int *year, int *month, int *day, int *hour, int *min, double *sec, double ctime) {
    record("c_zvbtime", {address(year), address(month), address(day), address(hour), address(min),
                         address(sec), real(ctime)});
    const auto out = outputs("c_zvbtime", 6);
    put(year, out[0]);
    put(month, out[1]);
    put(day, out[2]);
    put(hour, out[3]);
    put(min, out[4]);
    put(sec, out[5]);
}

void c_zvsmem(int maxx, int maxy, void *plotmem) {
    record("c_zvsmem", {integer(maxx), integer(maxy), address(plotmem)});
}
void c_zvsmema(int maxx, int maxy, void *plotmem) {
    record("c_zvsmema", {integer(maxx), integer(maxy), address(plotmem)});
}

void c_zvfill(int n, const double *x, const double *y) {
    record("c_zvfill", {integer(n), reals(x, n), reals(y, n)});
}
void c_zvline(int n, const double *x, const double *y) {
    record("c_zvline", {integer(n), reals(x, n), reals(y, n)});
}
void c_zvpat(int n, const int *inclination, const int *spacing) {
    record("c_zvpat", {integer(n), integers(inclination, n), integers(spacing, n)});
}
void c_zvstyl(int n, const int *marks, const int *spaces) {
    record("c_zvstyl", {integer(n), integers(marks, n), integers(spaces, n)});
}
void c_zvbin(int n, const double *x, const double *y, int option) {
    record("c_zvbin", {integer(n), reals(x, n), reals(y, n), integer(option)});
}
void c_zvpoin(int n, const double *x, const double *y, int code) {
    record("c_zvpoin", {integer(n), reals(x, n), reals(y, n), integer(code)});
}
void c_zvsym(int n, const double *x, const double *y, int code) {
    record("c_zvsym", {integer(n), reals(x, n), reals(y, n), integer(code)});
}
void c_zvgradient(int n, const double *x, const double *y, double angle) {
    record("c_zvgradient", {integer(n), reals(x, n), reals(y, n), real(angle)});
}
void c_zverrx(int n, const double *xmin, const double *xmax, const double *y) {
    record("c_zverrx", {integer(n), reals(xmin, n), reals(xmax, n), reals(y, n)});
}
void c_zverry(int n, const double *x, const double *ymin, const double *ymax) {
    record("c_zverry", {integer(n), reals(x, n), reals(ymin, n), reals(ymax, n)});
}
void c_zvfill3(int n, const double *x, const double *y, const double *z) {
    record("c_zvfill3", {integer(n), reals(x, n), reals(y, n), reals(z, n)});
}
void c_zvline3(int n, const double *x, const double *y, const double *z) {
    record("c_zvline3", {integer(n), reals(x, n), reals(y, n), reals(z, n)});
}
void c_zvpoin3(int n, const double *x, const double *y, const double *z, int code) {
    record("c_zvpoin3", {integer(n), reals(x, n), reals(y, n), reals(z, n), integer(code)});
}
void c_zvpoly3(int n, const double *x, const double *y, const double *z, const int *draw,
               int counter_clockwise) {
    // draw holds one flag per side of the polygon.
    record("c_zvpoly3", {integer(n), reals(x, n), reals(y, n), reals(z, n),
                         integers(draw, between(n)), integer(counter_clockwise)});
}
void c_zvhist(int n, const double *data, double min, double max, int bins, int option) {
    record("c_zvhist",
           {integer(n), reals(data, n), real(min), real(max), integer(bins), integer(option)});
}
void c_zvsvect(const double *arrowx, const double *arrowy, int n, int fill) {
    record("c_zvsvect", {reals(arrowx, n), reals(arrowy, n), integer(n), integer(fill)});
}

void c_zvscmap0(const int *r, const int *g, const int *b, int n) {
    record("c_zvscmap0", {integers(r, n), integers(g, n), integers(b, n), integer(n)});
}
void c_zvscmap1(const int *r, const int *g, const int *b, int n) {
    record("c_zvscmap1", {integers(r, n), integers(g, n), integers(b, n), integer(n)});
}
void c_zvscmap0a(const int *r, const int *g, const int *b, const double *alpha, int n) {
    record("c_zvscmap0a",
           {integers(r, n), integers(g, n), integers(b, n), reals(alpha, n), integer(n)});
}
void c_zvscmap1a(const int *r, const int *g, const int *b, const double *alpha, int n) {
    record("c_zvscmap1a",
           {integers(r, n), integers(g, n), integers(b, n), reals(alpha, n), integer(n)});
}
// alt_hue_path holds one flag per interval between control points.
void c_zvscmap1l(int itype, int n, const double *intensity, const double *coord1,
                 const double *coord2, const double *coord3, const int *alt_hue_path) {
    record("c_zvscmap1l", {integer(itype), integer(n), reals(intensity, n), reals(coord1, n),
                           reals(coord2, n), reals(coord3, n), integers(alt_hue_path, between(n))});
}
void c_zvscmap1la(int itype, int n, const double *intensity, const double *coord1,
                  const double *coord2, const double *coord3, const double *alpha,
                  const int *alt_hue_path) {
    record("c_zvscmap1la",
           {integer(itype), integer(n), reals(intensity, n), reals(coord1, n), reals(coord2, n),
            reals(coord3, n), reals(alpha, n), integers(alt_hue_path, between(n))});
}

}  // extern "C"
