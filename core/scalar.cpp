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

// Stores one reply in a caller's variable. Replies arrive as double, and T is deduced from the
// pointer, so one helper serves both the int and the double outputs. For an int target the cast
// drops the fraction toward zero: 2.9 is stored as 2 and -2.9 as -2. A reply meant for an int must
// lie within the range of int, because the language leaves the result of casting a larger value
// undefined.
template <typename T>
void put(T *where, double value) {
    // A null pointer skips this one output only. The getters below make a separate call per
    // output, so the remaining variables are still filled.
    if (where != nullptr) *where = static_cast<T>(value);
}

}  // namespace

extern "C" {

// __func__ is the name of the function it is written in, so the call is recorded as "c_zvbop",
// prefix included, and renaming an entry point also changes the name in the record. It has to stay
// in the body of each entry point: moved into a shared helper, it would give the helper's name for
// all of them. The empty braces stand for a call without arguments.
void c_zvbop(void) { record(__func__, {}); }
void c_zvclear(void) { record(__func__, {}); }
void c_zvend(void) { record(__func__, {}); }
void c_zvend1(void) { record(__func__, {}); }
void c_zveop(void) { record(__func__, {}); }
void c_zvfamadv(void) { record(__func__, {}); }
void c_zvflush(void) { record(__func__, {}); }
void c_zvgra(void) { record(__func__, {}); }
void c_zvinit(void) { record(__func__, {}); }
void c_zvreplot(void) { record(__func__, {}); }
void c_zvtext(void) { record(__func__, {}); }
void c_zvvsta(void) { record(__func__, {}); }

// The one entry point that hands its reply back as a return value instead of through a pointer.
// The reply has to be fetched before the call is recorded, since the record takes the result as a
// third argument; the getters further down work the other way round and record first.
double c_zvrandd(void) {
    // Fetched once and kept, so the value in the record and the value returned are the same.
    const double result = reply_result(__func__);
    record(__func__, {}, real(result));
    return result;
}

// Arguments are wrapped by integer or real according to their C type and listed in the order of
// the parameters. The values go in as received, with no range check or clamping at this level.
void c_zvadv(int page) { record(__func__, {integer(page)}); }
void c_zvcol0(int colour) { record(__func__, {integer(colour)}); }
void c_zvfont(int font) { record(__func__, {integer(font)}); }
void c_zvfontld(int set) { record(__func__, {integer(set)}); }
void c_zvlsty(int style) { record(__func__, {integer(style)}); }
void c_zvpsty(int pattern) { record(__func__, {integer(pattern)}); }
void c_zvscmap0n(int count) { record(__func__, {integer(count)}); }
void c_zvscmap1n(int count) { record(__func__, {integer(count)}); }
void c_zvscolor(int colour) { record(__func__, {integer(colour)}); }
void c_zvscompression(int compression) { record(__func__, {integer(compression)}); }
void c_zvseed(int seed) { record(__func__, {integer(seed)}); }
// The char goes through integer, so it counts as a character code and not as text: '#' is 35 in
// ASCII. Where plain char is signed, a byte of 0x80 or above arrives as a negative number.
void c_zvsesc(char escape) { record(__func__, {integer(escape)}); }
void c_zvsfci(int fci) { record(__func__, {integer(fci)}); }
void c_zvsori(int orientation) { record(__func__, {integer(orientation)}); }
void c_zvspause(int pause) { record(__func__, {integer(pause)}); }
void c_zvsstrm(int stream) { record(__func__, {integer(stream)}); }
void c_zvstripd(int id) { record(__func__, {integer(id)}); }
void c_zvcol1(double position) { record(__func__, {real(position)}); }
void c_zvsdiori(double rotation) { record(__func__, {real(rotation)}); }
void c_zvvasp(double aspect) { record(__func__, {real(aspect)}); }
void c_zvwidth(double width) { record(__func__, {real(width)}); }

// The flag is passed on as the int that arrived and is not reduced to 0 or 1, so a caller sending
// 2 has 2 recorded.
void c_zvcpstrm(int stream, int skip_device) {
    record(__func__, {integer(stream), integer(skip_device)});
}
void c_zvprec(int set, int precision) { record(__func__, {integer(set), integer(precision)}); }
void c_zvssub(int nx, int ny) { record(__func__, {integer(nx), integer(ny)}); }
void c_zvstar(int nx, int ny) { record(__func__, {integer(nx), integer(ny)}); }
void c_zvsxax(int digmax, int digits) { record(__func__, {integer(digmax), integer(digits)}); }
void c_zvsyax(int digmax, int digits) { record(__func__, {integer(digmax), integer(digits)}); }
void c_zvszax(int digmax, int digits) { record(__func__, {integer(digmax), integer(digits)}); }
void c_zvschr(double def, double scale) { record(__func__, {real(def), real(scale)}); }
void c_zvscmap1_range(double min, double max) {
    record(__func__, {real(min), real(max)});
}
void c_zvsmaj(double def, double scale) { record(__func__, {real(def), real(scale)}); }
void c_zvsmin(double def, double scale) { record(__func__, {real(def), real(scale)}); }
void c_zvssym(double def, double scale) { record(__func__, {real(def), real(scale)}); }
void c_zvscolbg(int r, int g, int b) { record(__func__, {integer(r), integer(g), integer(b)}); }
void c_zvsfam(int family, int number, int max_bytes) {
    record(__func__, {integer(family), integer(number), integer(max_bytes)});
}
void c_zvsfont(int family, int style, int weight) {
    record(__func__, {integer(family), integer(style), integer(weight)});
}
void c_zvlightsource(double x, double y, double z) {
    record(__func__, {real(x), real(y), real(z)});
}
void c_zvscol0(int index, int r, int g, int b) {
    record(__func__, {integer(index), integer(r), integer(g), integer(b)});
}
// The colour parts are ints but alpha is a double, and it must go through real to keep its
// fraction, such as 0.5.
void c_zvscolbga(int r, int g, int b, double alpha) {
    record(__func__, {integer(r), integer(g), integer(b), real(alpha)});
}
void c_zvstripa(int id, int pen, double x, double y) {
    record(__func__, {integer(id), integer(pen), real(x), real(y)});
}
void c_zvjoin(double x1, double y1, double x2, double y2) {
    record(__func__, {real(x1), real(y1), real(x2), real(y2)});
}
void c_zvsdidev(double margin, double aspect, double justx, double justy) {
    record(__func__, {real(margin), real(aspect), real(justx), real(justy)});
}
// The limits run corner by corner here: xmin, ymin, xmax, ymax. c_zvsvpa, c_zvvpor and c_zvwind go
// axis by axis instead. All four are doubles, so the compiler does not notice a mixed-up order;
// the list in the braces has to follow this signature.
void c_zvsdiplt(double xmin, double ymin, double xmax, double ymax) {
    record(__func__, {real(xmin), real(ymin), real(xmax), real(ymax)});
}
void c_zvsdiplz(double xmin, double ymin, double xmax, double ymax) {
    record(__func__, {real(xmin), real(ymin), real(xmax), real(ymax)});
}
// Axis by axis order: both x limits come first, then both y limits.
void c_zvsvpa(double xmin, double xmax, double ymin, double ymax) {
    record(__func__, {real(xmin), real(xmax), real(ymin), real(ymax)});
}
void c_zvvpor(double xmin, double xmax, double ymin, double ymax) {
    record(__func__, {real(xmin), real(xmax), real(ymin), real(ymax)});
}
void c_zvwind(double xmin, double xmax, double ymin, double ymax) {
    record(__func__, {real(xmin), real(xmax), real(ymin), real(ymax)});
}
void c_zvscol0a(int index, int r, int g, int b, double alpha) {
    record(__func__, {integer(index), integer(r), integer(g), integer(b), real(alpha)});
}
void c_zvpath(int n, double x1, double y1, double x2, double y2) {
    record(__func__, {integer(n), real(x1), real(y1), real(x2), real(y2)});
}
void c_zvvpas(double xmin, double xmax, double ymin, double ymax, double aspect) {
    record(__func__, {real(xmin), real(xmax), real(ymin), real(ymax), real(aspect)});
}
void c_zvsdimap(int dimxmin, int dimxmax, int dimymin, int dimymax, double dimxpmm,
                double dimypmm) {
    record(__func__, {integer(dimxmin), integer(dimxmax), integer(dimymin), integer(dimymax),
                          real(dimxpmm), real(dimypmm)});
}
// The two doubles come first and the four ints after them, the reverse of c_zvsdimap, so the
// wrappers switch from real to integer after the second argument.
void c_zvspage(double xdpi, double ydpi, int xlength, int ylength, int xoffset, int yoffset) {
    record(__func__, {real(xdpi), real(ydpi), integer(xlength), integer(ylength),
                         integer(xoffset), integer(yoffset)});
}
// Takes the same six arguments as c_zvenv0 and lists them in the same way. Only the name taken
// from __func__ tells the two calls apart in the record.
void c_zvenv(double xmin, double xmax, double ymin, double ymax, int just, int axis) {
    record(__func__,
           {real(xmin), real(xmax), real(ymin), real(ymax), integer(just), integer(axis)});
}
void c_zvenv0(double xmin, double xmax, double ymin, double ymax, int just, int axis) {
    record(__func__,
           {real(xmin), real(xmax), real(ymin), real(ymax), integer(just), integer(axis)});
}
void c_zvarc(double x, double y, double a, double b, double angle1, double angle2, double rotate,
             int fill) {
    record(__func__, {real(x), real(y), real(a), real(b), real(angle1), real(angle2), real(rotate),
                       integer(fill)});
}
// Of the date and time parts only sec is a double; year to min are ints. The month is passed
// through without a shift, so the record shows whatever numbering the caller used.
void c_zvconfigtime(double scale, double offset1, double offset2, int ccontrol, int ifbtime_offset,
                    int year, int month, int day, int hour, int min, double sec) {
    record(__func__,
           {real(scale), real(offset1), real(offset2), integer(ccontrol), integer(ifbtime_offset),
            integer(year), integer(month), integer(day), integer(hour), integer(min), real(sec)});
}
// All eleven arguments are doubles, so two swapped entries in the list would still compile. The
// order in the braces must be checked by eye against the signature.
void c_zvw3d(double basex, double basey, double height, double xmin, double xmax, double ymin,
             double ymax, double zmin, double zmax, double alt, double az) {
    record(__func__, {real(basex), real(basey), real(height), real(xmin), real(xmax), real(ymin),
                       real(ymax), real(zmin), real(zmax), real(alt), real(az)});
}

// The pattern of the getters: record the call with its pointer arguments first, then ask outputs
// for the replies belonging to this function name and store them. At the moment of recording, the
// caller's variable still holds what it held on entry.
void c_zvgcompression(int *compression) {
    record(__func__, {address(compression)});
    // The second argument of outputs is the number of replies wanted, and valid indexes run from 0
    // to one less than that. put takes the double by value, so nothing refers to the result of
    // outputs once this statement ends.
    put(compression, outputs(__func__, 1)[0]);
}
void c_zvgdiori(double *rotation) {
    record(__func__, {address(rotation)});
    put(rotation, outputs(__func__, 1)[0]);
}
void c_zvgfci(int *fci) {
    record(__func__, {address(fci)});
    put(fci, outputs(__func__, 1)[0]);
}
void c_zvglevel(int *level) {
    record(__func__, {address(level)});
    put(level, outputs(__func__, 1)[0]);
}
void c_zvgstrm(int *stream) {
    record(__func__, {address(stream)});
    put(stream, outputs(__func__, 1)[0]);
}
void c_zvmkstrm(int *stream) {
    record(__func__, {address(stream)});
    put(stream, outputs(__func__, 1)[0]);
}
// Replies are numbered by output, not by argument position: mode is an input, so status, the
// second argument, takes reply 0.
void c_zvxormod(int mode, int *status) {
    record(__func__, {integer(mode), address(status)});
    put(status, outputs(__func__, 1)[0]);
}
void c_zvgchr(double *def, double *height) {
    record(__func__, {address(def), address(height)});
    // The replies are fetched once and shared by the stores below. The count must match the number
    // of output pointers; adding an output means raising it together with the new index.
    const auto out = outputs(__func__, 2);
    put(def, out[0]);
    put(height, out[1]);
}
void c_zvgcmap1_range(double *min, double *max) {
    record(__func__, {address(min), address(max)});
    const auto out = outputs(__func__, 2);
    put(min, out[0]);
    put(max, out[1]);
}
void c_zvgxax(int *digmax, int *digits) {
    record(__func__, {address(digmax), address(digits)});
    const auto out = outputs(__func__, 2);
    put(digmax, out[0]);
    put(digits, out[1]);
}
void c_zvgyax(int *digmax, int *digits) {
    record(__func__, {address(digmax), address(digits)});
    const auto out = outputs(__func__, 2);
    put(digmax, out[0]);
    put(digits, out[1]);
}
void c_zvgzax(int *digmax, int *digits) {
    record(__func__, {address(digmax), address(digits)});
    const auto out = outputs(__func__, 2);
    put(digmax, out[0]);
    put(digits, out[1]);
}
void c_zvgcolbg(int *r, int *g, int *b) {
    record(__func__, {address(r), address(g), address(b)});
    const auto out = outputs(__func__, 3);
    put(r, out[0]);
    put(g, out[1]);
    put(b, out[2]);
}
void c_zvgfam(int *family, int *number, int *max_bytes) {
    record(__func__, {address(family), address(number), address(max_bytes)});
    const auto out = outputs(__func__, 3);
    put(family, out[0]);
    put(number, out[1]);
    put(max_bytes, out[2]);
}
void c_zvgfont(int *family, int *style, int *weight) {
    record(__func__, {address(family), address(style), address(weight)});
    const auto out = outputs(__func__, 3);
    put(family, out[0]);
    put(style, out[1]);
    put(weight, out[2]);
}
// index is recorded as a plain input and takes no reply, which is why four arguments go with a
// count of three.
void c_zvgcol0(int index, int *r, int *g, int *b) {
    record(__func__, {integer(index), address(r), address(g), address(b)});
    const auto out = outputs(__func__, 3);
    put(r, out[0]);
    put(g, out[1]);
    put(b, out[2]);
}
// The target types differ, so the same kind of reply is stored differently: with replies 10, 20,
// 30 and 0.5 the three ints become 10, 20 and 30, and alpha keeps 0.5. Through an int pointer that
// last reply would turn into 0.
void c_zvgcolbga(int *r, int *g, int *b, double *alpha) {
    record(__func__, {address(r), address(g), address(b), address(alpha)});
    const auto out = outputs(__func__, 4);
    put(r, out[0]);
    put(g, out[1]);
    put(b, out[2]);
    put(alpha, out[3]);
}
void c_zvgdidev(double *margin, double *aspect, double *justx, double *justy) {
    record(__func__, {address(margin), address(aspect), address(justx), address(justy)});
    const auto out = outputs(__func__, 4);
    put(margin, out[0]);
    put(aspect, out[1]);
    put(justx, out[2]);
    put(justy, out[3]);
}
// Replies follow the corner by corner order of this signature. With 0.1, 0.2, 0.8 and 0.9, the
// second reply goes to ymin and the third to xmax.
void c_zvgdiplt(double *xmin, double *ymin, double *xmax, double *ymax) {
    record(__func__, {address(xmin), address(ymin), address(xmax), address(ymax)});
    const auto out = outputs(__func__, 4);
    put(xmin, out[0]);
    put(ymin, out[1]);
    put(xmax, out[2]);
    put(ymax, out[3]);
}
// Replies go axis by axis here, so the second one belongs to xmax and the third to ymin, unlike in
// c_zvgdiplt.
void c_zvgspa(double *xmin, double *xmax, double *ymin, double *ymax) {
    record(__func__, {address(xmin), address(xmax), address(ymin), address(ymax)});
    const auto out = outputs(__func__, 4);
    put(xmin, out[0]);
    put(xmax, out[1]);
    put(ymin, out[2]);
    put(ymax, out[3]);
}
void c_zvgvpd(double *xmin, double *xmax, double *ymin, double *ymax) {
    record(__func__, {address(xmin), address(xmax), address(ymin), address(ymax)});
    const auto out = outputs(__func__, 4);
    put(xmin, out[0]);
    put(xmax, out[1]);
    put(ymin, out[2]);
    put(ymax, out[3]);
}
void c_zvgvpw(double *xmin, double *xmax, double *ymin, double *ymax) {
    record(__func__, {address(xmin), address(xmax), address(ymin), address(ymax)});
    const auto out = outputs(__func__, 4);
    put(xmin, out[0]);
    put(xmax, out[1]);
    put(ymin, out[2]);
    put(ymax, out[3]);
}
void c_zvgcol0a(int index, int *r, int *g, int *b, double *alpha) {
    record(__func__, {integer(index), address(r), address(g), address(b), address(alpha)});
    const auto out = outputs(__func__, 4);
    put(r, out[0]);
    put(g, out[1]);
    put(b, out[2]);
    put(alpha, out[3]);
}
// rx and ry are only recorded; the world coordinates are not worked out from them here but come
// from the replies. Reply 0 therefore goes to the third argument, wx, and the last reply is
// narrowed to the int window.
void c_zvcalc_world(double rx, double ry, double *wx, double *wy, int *window) {
    record(__func__, {real(rx), real(ry), address(wx), address(wy), address(window)});
    const auto out = outputs(__func__, 3);
    put(wx, out[0]);
    put(wy, out[1]);
    put(window, out[2]);
}
// No colour conversion is computed in this function. The inputs are recorded, and r, g and b
// receive the replies in order.
void c_zvhlsrgb(double h, double l, double s, double *r, double *g, double *b) {
    record(__func__, {real(h), real(l), real(s), address(r), address(g), address(b)});
    const auto out = outputs(__func__, 3);
    put(r, out[0]);
    put(g, out[1]);
    put(b, out[2]);
}
// The counterpart of c_zvhlsrgb, also without any arithmetic. Feeding the results of one into the
// other gives back the starting colour only if the replies are chosen to do so.
void c_zvrgbhls(double r, double g, double b, double *h, double *l, double *s) {
    record(__func__, {real(r), real(g), real(b), address(h), address(l), address(s)});
    const auto out = outputs(__func__, 3);
    put(h, out[0]);
    put(l, out[1]);
    put(s, out[2]);
}
void c_zvgpage(double *xdpi, double *ydpi, int *xlength, int *ylength, int *xoffset, int *yoffset) {
    record(__func__, {address(xdpi), address(ydpi), address(xlength), address(ylength),
                         address(xoffset), address(yoffset)});
    // Replies 0 and 1 go to doubles and keep their fractions; replies 2 to 5 go to ints and lose
    // them.
    const auto out = outputs(__func__, 6);
    put(xdpi, out[0]);
    put(ydpi, out[1]);
    put(xlength, out[2]);
    put(ylength, out[3]);
    put(xoffset, out[4]);
    put(yoffset, out[5]);
}
// Six inputs come before the single output, so reply 0 goes to the seventh argument. The time
// value is not calculated from the date parts here.
void c_zvctime(int year, int month, int day, int hour, int min, double sec, double *ctime) {
    record(__func__, {integer(year), integer(month), integer(day), integer(hour), integer(min),
                         real(sec), address(ctime)});
    put(ctime, outputs(__func__, 1)[0]);
}
// The mirror image of c_zvctime: the six outputs come first and the input ctime, passed by value,
// comes last. It is therefore recorded with real, not address, and is not counted among the six
// replies.
void c_zvbtime(int *year, int *month, int *day, int *hour, int *min, double *sec, double ctime) {
    record(__func__, {address(year), address(month), address(day), address(hour), address(min),
                         address(sec), real(ctime)});
    const auto out = outputs(__func__, 6);
    put(year, out[0]);
    put(month, out[1]);
    put(day, out[2]);
    put(hour, out[3]);
    put(min, out[4]);
    // sec is a double, so a reply of 59.5 survives whole, while the five int fields before it
    // would be cut to whole numbers.
    put(sec, out[5]);
}

// The buffer is handed on by address alone, with no length. maxx and maxy are recorded as separate
// numbers and are not used here to size any access to plotmem.
void c_zvsmem(int maxx, int maxy, void *plotmem) {
    record(__func__, {integer(maxx), integer(maxy), address(plotmem)});
}
void c_zvsmema(int maxx, int maxy, void *plotmem) {
    record(__func__, {integer(maxx), integer(maxy), address(plotmem)});
}

// n is recorded as it arrived and also serves as the element count for both arrays, so x and y
// must each hold at least n values. They are recorded within the call, next to the count they were
// sent with.
void c_zvfill(int n, const double *x, const double *y) {
    record(__func__, {integer(n), reals(x, n), reals(y, n)});
}
void c_zvline(int n, const double *x, const double *y) {
    record(__func__, {integer(n), reals(x, n), reals(y, n)});
}
// Both arrays hold ints, so they go through integers, the counterpart of reals for double arrays.
void c_zvpat(int n, const int *inclination, const int *spacing) {
    record(__func__, {integer(n), integers(inclination, n), integers(spacing, n)});
}
void c_zvstyl(int n, const int *marks, const int *spaces) {
    record(__func__, {integer(n), integers(marks, n), integers(spaces, n)});
}
void c_zvbin(int n, const double *x, const double *y, int option) {
    record(__func__, {integer(n), reals(x, n), reals(y, n), integer(option)});
}
void c_zvpoin(int n, const double *x, const double *y, int code) {
    record(__func__, {integer(n), reals(x, n), reals(y, n), integer(code)});
}
void c_zvsym(int n, const double *x, const double *y, int code) {
    record(__func__, {integer(n), reals(x, n), reals(y, n), integer(code)});
}
void c_zvgradient(int n, const double *x, const double *y, double angle) {
    record(__func__, {integer(n), reals(x, n), reals(y, n), real(angle)});
}
// The pair of limits comes before the shared coordinate here, while c_zverry puts x first and its
// limits after. All three arrays are the same type, so only the argument order keeps them apart.
void c_zverrx(int n, const double *xmin, const double *xmax, const double *y) {
    record(__func__, {integer(n), reals(xmin, n), reals(xmax, n), reals(y, n)});
}
void c_zverry(int n, const double *x, const double *ymin, const double *ymax) {
    record(__func__, {integer(n), reals(x, n), reals(ymin, n), reals(ymax, n)});
}
void c_zvfill3(int n, const double *x, const double *y, const double *z) {
    record(__func__, {integer(n), reals(x, n), reals(y, n), reals(z, n)});
}
void c_zvline3(int n, const double *x, const double *y, const double *z) {
    record(__func__, {integer(n), reals(x, n), reals(y, n), reals(z, n)});
}
void c_zvpoin3(int n, const double *x, const double *y, const double *z, int code) {
    record(__func__, {integer(n), reals(x, n), reals(y, n), reals(z, n), integer(code)});
}
// The coordinates have n entries each, but draw has one fewer. For n = 4 the record takes four
// values from each of x, y and z and three flags from draw; using n for draw as well would read
// one int past the end of an array sized by sides. For n = 1 the flag count is 0.
void c_zvpoly3(int n, const double *x, const double *y, const double *z, const int *draw,
               int counter_clockwise) {
    // draw holds one flag per side of the polygon.
    record(__func__, {integer(n), reals(x, n), reals(y, n), reals(z, n),
                         integers(draw, between(n)), integer(counter_clockwise)});
}
// n is the length of data. bins is a plain number and does not describe the length of any array
// passed here.
void c_zvhist(int n, const double *data, double min, double max, int bins, int option) {
    record(__func__,
           {integer(n), reals(data, n), real(min), real(max), integer(bins), integer(option)});
}
// The count follows the arrays in this signature, and the record keeps that order. Its place makes
// no difference to reading the arrays, since n is already known when the list is built.
void c_zvsvect(const double *arrowx, const double *arrowy, int n, int fill) {
    record(__func__, {reals(arrowx, n), reals(arrowy, n), integer(n), integer(fill)});
}

// The three arrays share the one count that comes last, so r, g and b need n entries each.
void c_zvscmap0(const int *r, const int *g, const int *b, int n) {
    record(__func__, {integers(r, n), integers(g, n), integers(b, n), integer(n)});
}
void c_zvscmap1(const int *r, const int *g, const int *b, int n) {
    record(__func__, {integers(r, n), integers(g, n), integers(b, n), integer(n)});
}
// The colour arrays hold ints and go through integers, while alpha is a double array and goes
// through reals. All four have n entries.
void c_zvscmap0a(const int *r, const int *g, const int *b, const double *alpha, int n) {
    record(__func__,
           {integers(r, n), integers(g, n), integers(b, n), reals(alpha, n), integer(n)});
}
void c_zvscmap1a(const int *r, const int *g, const int *b, const double *alpha, int n) {
    record(__func__,
           {integers(r, n), integers(g, n), integers(b, n), reals(alpha, n), integer(n)});
}
// alt_hue_path holds one flag per interval between control points.
void c_zvscmap1l(int itype, int n, const double *intensity, const double *coord1,
                 const double *coord2, const double *coord3, const int *alt_hue_path) {
    // For n = 3 control points the four double arrays supply three values each and alt_hue_path
    // two. The subtraction is done in long long, so even the smallest int, -2147483648, gives
    // -2147483649 instead of overflowing.
    record(__func__, {integer(itype), integer(n), reals(intensity, n), reals(coord1, n),
                           reals(coord2, n), reals(coord3, n), integers(alt_hue_path, between(n))});
}
// Adds alpha to the arguments of c_zvscmap1l, placed before alt_hue_path. The two trailing arrays
// differ in length: alpha has one value per control point, n in all, and alt_hue_path has n - 1.
void c_zvscmap1la(int itype, int n, const double *intensity, const double *coord1,
                  const double *coord2, const double *coord3, const double *alpha,
                  const int *alt_hue_path) {
    record(__func__,
           {integer(itype), integer(n), reals(intensity, n), reals(coord1, n), reals(coord2, n),
            reals(coord3, n), reals(alpha, n), integers(alt_hue_path, between(n))});
}

}  // extern "C"
