// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Entry points of the stand-in core for text, callbacks and the plot
// families that take matrices, records and functions.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "record.h"

using namespace zvcore;

namespace {

// Writes the reply text for a getter into a buffer of 320 bytes, NUL included.
void put_text(const char *name, const char *fallback, char *where) {
    // A null buffer is skipped; the getters have already recorded their call by then, so the log
    // is the same either way.
    if (where == nullptr) return;
    constexpr std::size_t buffer_length = 320;
    const std::string reply = reply_text(name, fallback);
    // The reply is cut to 319 bytes so that the terminating NUL still fits. The caller's buffer
    // must hold 320 bytes, since nothing here can check its size.
    const std::size_t length = std::min(reply.size(), buffer_length - 1);
    std::memcpy(where, reply.data(), length);
    where[length] = '\0';
}

// Hands the map form the core's own points and returns what it left in them.
Value map_form(ZvMapForm form) {
    // The value starts as the form's address alone. A null form is returned like that, without
    // rows, because there is nothing to call.
    Value value = function(reinterpret_cast<const void *>(form));
    if (form == nullptr) return value;
    // The form transforms its arrays in place, so it is given copies; map_points_x and
    // map_points_y stay unchanged and the next form starts from the same points.
    std::vector<double> x = map_points_x;
    std::vector<double> y = map_points_y;
    {
        // The busy mark covers just the call of the form and ends with this block. Calls that the
        // form makes back into the core meanwhile count as made while the core is busy.
        Busy busy;
        form(static_cast<int>(x.size()), x.data(), y.data());
    }
    // Row 0 holds the x values and row 1 the y values as the form left them, so the record shows
    // what the form does and not just where it lives.
    value.rows = {x, y};
    return value;
}

// The points' values at (at_x, at_y), weighted by the inverse square of
// their distances; a point at (at_x, at_y) gives its own value.  Points
// whose value is not a finite number are left out; without any, NaN.
double inverse_distance(const double *x, const double *y, const double *z, int npts, double at_x,
                        double at_y) {
    // A point at distance 1 with value 10 and one at distance 2 with value 20 get the weights 1
    // and 0.25, so the result is (10 + 5) / 1.25 = 12.
    double weighted = 0.0;
    double weights = 0.0;
    for (int k = 0; k < npts; ++k) {
        // This test comes before the distance test, so a point without a finite value is passed
        // over even when it lies exactly at the place asked for.
        if (!std::isfinite(z[k])) continue;
        const double squared = (x[k] - at_x) * (x[k] - at_x) + (y[k] - at_y) * (y[k] - at_y);
        // Returning here avoids a division by zero below. Of several points at the same place, the
        // first with a finite value wins.
        if (squared == 0.0) return z[k];
        weighted += z[k] / squared;
        weights += 1.0 / squared;
    }
    // The weights stay at zero when npts is zero or no point has a finite value; the test then
    // gives NaN without dividing.
    return weights > 0.0 ? weighted / weights : std::nan("");
}

}  // namespace

extern "C" {

// In this and the following entry points __func__ is the name the call is recorded under, so
// renaming a function changes the log. The values are listed in parameter order, and a reader of
// the record finds them by that order.
void c_zvsdev(const char *device) { record(__func__, {text(device)}); }
void c_zvsfnam(const char *file_name) { record(__func__, {text(file_name)}); }
void c_zvspal0(const char *file_name) { record(__func__, {text(file_name)}); }
void c_zvtimefmt(const char *format) { record(__func__, {text(format)}); }

// The buffer is an output with nothing in it to read yet, so its address is recorded and not its
// text. The reply is written after the call is recorded, under the same name.
void c_zvgdev(char *device) {
    record(__func__, {address(device)});
    put_text(__func__, "standin", device);
}
void c_zvgfnam(char *file_name) {
    record(__func__, {address(file_name)});
    put_text(__func__, "standin.out", file_name);
}
void c_zvgver(char *version) {
    record(__func__, {address(version)});
    put_text(__func__, "0.1.0-standin", version);
}

// The result is fixed at 0, and the same 0 is recorded as the call's return value; the two have to
// be changed together.
int c_zvsetopt(const char *option, const char *value) {
    record(__func__, {text(option), text(value)}, integer(0));
    return 0;
}
void c_zvspal1(const char *file_name, int interpolate) {
    record(__func__, {text(file_name), integer(interpolate)});
}
void c_zvstart(const char *device, int nx, int ny) {
    record(__func__, {text(device), integer(nx), integer(ny)});
}
void c_zvlab(const char *xlabel, const char *ylabel, const char *title) {
    record(__func__, {text(xlabel), text(ylabel), text(title)});
}
// The one count n gives the length of both coordinate arrays, so x and y must each hold at least n
// values.
void c_zvstring(int n, const double *x, const double *y, const char *string) {
    record(__func__, {integer(n), reals(x, n), reals(y, n), text(string)});
}
void c_zvstring3(int n, const double *x, const double *y, const double *z, const char *string) {
    record(__func__, {integer(n), reals(x, n), reals(y, n), reals(z, n), text(string)});
}
// The values are recorded in the same order as for c_zvmtex3, so the two records differ in the
// function's name alone.
void c_zvmtex(const char *side, double displacement, double position, double justification,
              const char *string) {
    record(__func__,
           {text(side), real(displacement), real(position), real(justification), text(string)});
}
void c_zvmtex3(const char *side, double displacement, double position, double justification,
               const char *string) {
    record(__func__,
           {text(side), real(displacement), real(position), real(justification), text(string)});
}
void c_zvbox(const char *xoptions, double xtick, int nxsub, const char *yoptions, double ytick,
             int nysub) {
    record(__func__, {text(xoptions), real(xtick), integer(nxsub), text(yoptions), real(ytick),
                       integer(nysub)});
}
void c_zvptex(double x, double y, double dx, double dy, double justification, const char *string) {
    record(__func__, {real(x), real(y), real(dx), real(dy), real(justification), text(string)});
}
// The origin comes first, ahead of the two groups of options, tick and subticks that c_zvbox
// records in the same order.
void c_zvaxes(double x0, double y0, const char *xoptions, double xtick, int nxsub,
              const char *yoptions, double ytick, int nysub) {
    record(__func__, {real(x0), real(y0), text(xoptions), real(xtick), integer(nxsub),
                        text(yoptions), real(ytick), integer(nysub)});
}
// Three triples of reals follow one another here, w, d and s, each in the order x, y, z. All nine
// have the same type, so a swapped pair would compile without complaint.
void c_zvptex3(double wx, double wy, double wz, double dx, double dy, double dz, double sx,
               double sy, double sz, double justification, const char *string) {
    record(__func__, {real(wx), real(wy), real(wz), real(dx), real(dy), real(dz), real(sx),
                         real(sy), real(sz), real(justification), text(string)});
}
// Each axis gives four values, options, label, tick and subticks, so the x axis starts at value 0,
// y at 4 and z at 8.
void c_zvbox3(const char *xoptions, const char *xlabel, double xtick, int nxsub,
              const char *yoptions, const char *ylabel, double ytick, int nysub,
              const char *zoptions, const char *zlabel, double ztick, int nzsub) {
    record(__func__, {text(xoptions), text(xlabel), real(xtick), integer(nxsub), text(yoptions),
                        text(ylabel), real(ytick), integer(nysub), text(zoptions), text(zlabel),
                        real(ztick), integer(nzsub)});
}
void c_zvmap(ZvMapForm mapform, const char *name, double minx, double maxx, double miny,
             double maxy) {
    // The arguments are built before record() runs, so the map form has already been called, and
    // its transformed points are in the first value, when the call is recorded.
    record(__func__,
           {map_form(mapform), text(name), real(minx), real(maxx), real(miny), real(maxy)});
}
void c_zvmeridians(ZvMapForm mapform, double dlong, double dlat, double minlong, double maxlong,
                   double minlat, double maxlat) {
    record(__func__, {map_form(mapform), real(dlong), real(dlat), real(minlong),
                             real(maxlong), real(minlat), real(maxlat)});
}
// A null argc counts as no arguments, so the texts are taken with a count of 0 and argc is not
// dereferenced.
int c_zvparseopts(int *argc, const char **argv, int mode) {
    const int count = argc != nullptr ? *argc : 0;
    record(__func__, {integers(argc, 1), texts(argv, count), integer(mode)}, integer(0));
    // The incoming count was recorded above, before it can be overwritten here. Without a reply
    // *argc keeps its value; a reply of 2 sets it to 2, and argv itself is left as it was in both
    // cases.
    const std::vector<double> &new_count = replies(__func__);
    if (argc != nullptr && !new_count.empty()) *argc = static_cast<int>(new_count[0]);
    return 0;
}

// The function and its data pointer are replaced together, after the call has been recorded, so a
// callback is not left paired with another one's data. A null label replaces the earlier one like
// any other. The data pointer is kept beyond this call, so the caller must keep what it points to
// alive while it is registered.
void c_zvslabelfunc(ZvLabelFunc label, void *data) {
    record(__func__, {function(reinterpret_cast<const void *>(label)), address(data)});
    registered().label = label;
    registered().label_data = data;
}
// Works as c_zvslabelfunc does, on the separate transform pair; setting one leaves the other
// registered.
void c_zvstransform(ZvTransform transform, void *data) {
    record(__func__, {function(reinterpret_cast<const void *>(transform)), address(data)});
    registered().transform = transform;
    registered().transform_data = data;
}
void c_zv_setcontlabelformat(int limit_exponent, int significant_digits) {
    record(__func__, {integer(limit_exponent), integer(significant_digits)});
}
void c_zv_setcontlabelparam(double offset, double size, double spacing, int active) {
    record(__func__, {real(offset), real(size), real(spacing), integer(active)});
}

// Over a matrix that is not empty, a range with an index outside 1..nx or
// 1..ny is refused, as a sound core refuses it: reported through zvabort,
// and nothing is read or drawn.  An empty matrix has nothing to read.
void zvfcont(ZvEvaluator f2eval, void *f2eval_data, int nx, int ny, int kx, int lx, int ky, int ly,
             const double *levels, int nlevels, ZvTransform transform, void *transform_data) {
    // Indices are 1-based and both ends belong to the matrix: for an extent of 5, 1 and 5 pass
    // while 0 and 6 fail. Each end is tested by itself, so a range that runs downwards, such as 4
    // to 2, is accepted.
    const auto inside = [](int index, int extent) { return index >= 1 && index <= extent; };
    const bool empty = nx <= 0 || ny <= 0;
    if (!empty && (!inside(kx, nx) || !inside(lx, nx) || !inside(ky, ny) || !inside(ly, ny))) {
        // The fixed wording takes 53 characters and six 32-bit integers at most 66 more, so the
        // message fits; snprintf would cut it rather than overrun.
        char message[200];
        std::snprintf(message, sizeof message,
                      "zvfcont: the range %d..%d, %d..%d lies outside the %d x %d matrix", kx, lx,
                      ky, ly, nx, ny);
        zvabort(message);
        // Should zvabort return, leaving here keeps f2eval from being called and the refused call
        // from being recorded under this name.
        return;
    }
    // The evaluator is run over the whole nx by ny extent, not just the range kx to lx and ky to
    // ly; the range is recorded beside the values for the reader to apply.
    record(__func__,
           {function(reinterpret_cast<const void *>(f2eval)),
            evaluated(f2eval, f2eval_data, nx, ny), integer(nx), integer(ny), integer(kx),
            integer(lx), integer(ky), integer(ly), reals(levels, nlevels), integer(nlevels),
            transform_of(transform, transform_data), transform_data_of(transform, transform_data)});
}
void zvfvect(ZvEvaluator f2eval, void *u_data, void *v_data, int nx, int ny, double scale,
             ZvTransform transform, void *transform_data) {
    // One evaluator serves both components: it is run over the grid with u_data and then with
    // v_data. The order is certain because a braced list is evaluated from left to right.
    record(__func__,
           {function(reinterpret_cast<const void *>(f2eval)), evaluated(f2eval, u_data, nx, ny),
            evaluated(f2eval, v_data, nx, ny), integer(nx), integer(ny), real(scale),
            transform_of(transform, transform_data), transform_data_of(transform, transform_data)});
}

void c_zvshade(const double *const *a, int nx, int ny, const void *defined, double xmin,
               double xmax, double ymin, double ymax, double shade_min, double shade_max,
               int shade_cmap, double shade_colour, double shade_width, int min_colour,
               double min_width, int max_colour, double max_width, ZvFill fill, int rectangular,
               ZvTransform transform, void *transform_data) {
    // The callbacks defined and fill are recorded by address and not called here. Note the types:
    // shade_colour is a real, while min_colour and max_colour are integers.
    record(__func__, {matrix(a, nx, ny),
                         integer(nx),
                         integer(ny),
                         address(defined),
                         real(xmin),
                         real(xmax),
                         real(ymin),
                         real(ymax),
                         real(shade_min),
                         real(shade_max),
                         integer(shade_cmap),
                         real(shade_colour),
                         real(shade_width),
                         integer(min_colour),
                         real(min_width),
                         integer(max_colour),
                         real(max_width),
                         function(reinterpret_cast<const void *>(fill)),
                         integer(rectangular),
                         transform_of(transform, transform_data),
                         transform_data_of(transform, transform_data)});
}
void c_zvshades(const double *const *a, int nx, int ny, const void *defined, double xmin,
                double xmax, double ymin, double ymax, const double *levels, int nlevels,
                double fill_width, int contour_colour, double contour_width, ZvFill fill,
                int rectangular, ZvTransform transform, void *transform_data) {
    // The levels are read with nlevels as their length, and the count is recorded again as a value
    // of its own, as for the other arrays with a count here.
    record(__func__,
           {matrix(a, nx, ny), integer(nx), integer(ny), address(defined), real(xmin), real(xmax),
            real(ymin), real(ymax), reals(levels, nlevels), integer(nlevels), real(fill_width),
            integer(contour_colour), real(contour_width),
            function(reinterpret_cast<const void *>(fill)), integer(rectangular),
            transform_of(transform, transform_data), transform_data_of(transform, transform_data)});
}

void c_zvimage(const double *const *data, int nx, int ny, double xmin, double xmax, double ymin,
               double ymax, double zmin, double zmax, double dxmin, double dxmax, double dymin,
               double dymax) {
    // Five pairs of limits follow the matrix and its size, in the order x, y, z, dx, dy, each as
    // minimum then maximum.
    record(__func__, {matrix(data, nx, ny), integer(nx), integer(ny), real(xmin), real(xmax),
                         real(ymin), real(ymax), real(zmin), real(zmax), real(dxmin), real(dxmax),
                         real(dymin), real(dymax)});
}
void c_zvimagefr(const double *const *data, int nx, int ny, double xmin, double xmax, double ymin,
                 double ymax, double zmin, double zmax, double valuemin, double valuemax,
                 ZvTransform transform, void *transform_data) {
    record(__func__,
           {matrix(data, nx, ny), integer(nx), integer(ny), real(xmin), real(xmax), real(ymin),
            real(ymax), real(zmin), real(zmax), real(valuemin), real(valuemax),
            transform_of(transform, transform_data), transform_data_of(transform, transform_data)});
}
void c_zvgriddata(const double *x, const double *y, const double *z, int npts, const double *xg,
                  int nptsx, const double *yg, int nptsy, double **result, int type, double data) {
    // The sample arrays are as long as npts, while xg and yg have lengths of their own. The result
    // is recorded as an address, since its cells are not filled until below.
    record(__func__, {reals(x, npts), reals(y, npts), reals(z, npts), integer(npts),
                            reals(xg, nptsx), integer(nptsx), reals(yg, nptsy), integer(nptsy),
                            address(result), integer(type), real(data)});
    if (result == nullptr) return;
    const std::vector<double> &values = replies(__func__);
    // The caller owns the result: nptsx row pointers, each to at least nptsy doubles. A count of
    // zero or less leaves it untouched.
    for (int i = 0; i < nptsx; ++i) {
        for (int j = 0; j < nptsy; ++j) {
            // Cells are numbered row by row, with j running fastest. In a 2 by 3 grid cell (1, 2)
            // has k = 5, and with four replies it takes values[1], as the replies repeat from the
            // start. The cast comes before the product, so that it is not formed in int.
            const std::size_t k = static_cast<std::size_t>(i) * nptsy + j;
            result[i][j] = values.empty() ? inverse_distance(x, y, z, npts, xg[i], yg[j])
                                          : values[k % values.size()];
        }
    }
}

void c_zvot3dc(const double *x, const double *y, const double *const *z, int nx, int ny, int option,
               const double *levels, int nlevels) {
    // The matrix is nx by ny, so x needs nx values and y needs ny; mixing up the two counts would
    // read past the shorter array.
    record(__func__, {reals(x, nx), reals(y, ny), matrix(z, nx, ny), integer(nx), integer(ny),
                         integer(option), reals(levels, nlevels), integer(nlevels)});
}
void c_zvsurf3d(const double *x, const double *y, const double *const *z, int nx, int ny,
                int option, const double *levels, int nlevels) {
    record(__func__, {reals(x, nx), reals(y, ny), matrix(z, nx, ny), integer(nx), integer(ny),
                          integer(option), reals(levels, nlevels), integer(nlevels)});
}

void c_zvlegend(double *width, double *height, int option, int position, double x, double y,
                double plot_width, int bg_colour, int bb_colour, int bb_style, int nrow,
                int ncolumn, int nlegend, const int *entry_options, double text_offset,
                double text_scale, double text_spacing, double text_justification,
                const int *text_colours, const char *const *entry_texts, const int *box_colours,
                const int *box_patterns, const double *box_scales, const double *box_line_widths,
                const int *line_colours, const int *line_styles, const double *line_widths,
                const int *symbol_colours, const double *symbol_scales, const int *symbol_numbers,
                const char *const *symbols) {
    // The arrays that describe entries all share this length, so each of them that is given must
    // have a value for every entry, whether or not its option uses it.
    const int n = nlegend;
    record(__func__, {address(width),
                          address(height),
                          integer(option),
                          integer(position),
                          real(x),
                          real(y),
                          real(plot_width),
                          integer(bg_colour),
                          integer(bb_colour),
                          integer(bb_style),
                          integer(nrow),
                          integer(ncolumn),
                          integer(nlegend),
                          integers(entry_options, n),
                          real(text_offset),
                          real(text_scale),
                          real(text_spacing),
                          real(text_justification),
                          integers(text_colours, n),
                          texts(entry_texts, n),
                          integers(box_colours, n),
                          integers(box_patterns, n),
                          reals(box_scales, n),
                          reals(box_line_widths, n),
                          integers(line_colours, n),
                          integers(line_styles, n),
                          reals(line_widths, n),
                          integers(symbol_colours, n),
                          reals(symbol_scales, n),
                          integers(symbol_numbers, n),
                          texts(symbols, n)});
    // Two outputs are asked for, width first and height second. Either pointer may be null, and
    // the other is still filled.
    const auto out = outputs(__func__, 2);
    if (width != nullptr) *width = out[0];
    if (height != nullptr) *height = out[1];
}
void c_zvcolorbar(double *width, double *height, int option, int position, double x, double y,
                  double x_length, double y_length, int bg_colour, int bb_colour, int bb_style,
                  double low_cap_colour, double high_cap_colour, int contour_colour,
                  double contour_width, int nlabels, const int *label_options,
                  const char *const *labels, int naxes, const char *const *axis_options,
                  const double *ticks, const int *sub_ticks, const int *nvalues,
                  const double *const *values) {
    // Two counts are at work: nlabels measures the label arrays and naxes the axis arrays. The
    // values are uneven, axis k having nvalues[k] of them, so groups() is given that array too.
    record(__func__, {address(width),
                            address(height),
                            integer(option),
                            integer(position),
                            real(x),
                            real(y),
                            real(x_length),
                            real(y_length),
                            integer(bg_colour),
                            integer(bb_colour),
                            integer(bb_style),
                            real(low_cap_colour),
                            real(high_cap_colour),
                            integer(contour_colour),
                            real(contour_width),
                            integer(nlabels),
                            integers(label_options, nlabels),
                            texts(labels, nlabels),
                            integer(naxes),
                            texts(axis_options, naxes),
                            reals(ticks, naxes),
                            integers(sub_ticks, naxes),
                            integers(nvalues, naxes),
                            groups(values, naxes, nvalues)});
    const auto out = outputs(__func__, 2);
    if (width != nullptr) *width = out[0];
    if (height != nullptr) *height = out[1];
}
void c_zvstripc(int *id, const char *xspec, const char *yspec, double xmin, double xmax,
                double xjump, double ymin, double ymax, double xlpos, double ylpos, int y_ascl,
                int acc, int colbox, int collab, const int *colline, const int *styline,
                const char *const *legline, const char *labx, const char *laby,
                const char *labtop) {
    // A strip chart has four pens.
    constexpr int pens = 4;
    // colline, styline and legline carry no count of their own, so the caller must supply four
    // entries in each.
    record(__func__, {address(id),
                          text(xspec),
                          text(yspec),
                          real(xmin),
                          real(xmax),
                          real(xjump),
                          real(ymin),
                          real(ymax),
                          real(xlpos),
                          real(ylpos),
                          integer(y_ascl),
                          integer(acc),
                          integer(colbox),
                          integer(collab),
                          integers(colline, pens),
                          integers(styline, pens),
                          texts(legline, pens),
                          text(labx),
                          text(laby),
                          text(labtop)});
    // The id is written after the call is recorded, and the reply, a double, is cut to a whole
    // number. A null id drops it.
    if (id != nullptr) *id = static_cast<int>(outputs(__func__, 1)[0]);
}

}  // extern "C"
