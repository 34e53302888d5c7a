// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
/* The C interface of the core plotting library libzevrixd, exactly as the
 * stubs use it.  Private to the binding: the stand-in core in core/ includes
 * it too, so the compiler checks that both sides agree.
 *
 * Reals are doubles, integers are int, text is NUL-terminated.  Addresses the
 * core only reads are const; addresses it writes (getters, results) are not. */
#ifndef ZEVRIX_CORE_H
#define ZEVRIX_CORE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Reads element (ix, iy) of the grid described by data. */
typedef double (*ZvEvaluator)(int ix, int iy, void *data);
/* Maps (x, y) to (*tx, *ty); data is whatever was handed in with it. */
typedef void (*ZvTransform)(double x, double y, double *tx, double *ty, void *data);
/* Fills the polygon of n points. */
typedef void (*ZvFill)(int n, const double *x, const double *y);
/* Writes the label for value on axis into label, at most length characters. */
typedef void (*ZvLabelFunc)(int axis, double value, char *label, int length, void *data);
/* May rewrite the n points in place. */
typedef void (*ZvMapForm)(int n, double *x, double *y);

/* A Fortran matrix read in place: element (ix, iy) at data[ix + iy * nx]. */
typedef struct {
    // Holds the caller's own address: the contour and vector stubs store their z, u or v argument
    // here without copying. The record sits on the stub's stack, so neither it nor this address
    // may be used once the core call has returned.
    const double *data;
    // Both the extent and the stride from one column to the next. The contour and vector stubs
    // take no leading dimension and store *nx here, so columns must follow each other without
    // gaps: with nx = 4, element (2, 1) is data[2 + 1 * 4] = data[6].
    int nx;
    // Plays no part in the address formula; it bounds iy.
    int ny;
} ZvEvalGrid;

/* Coordinates for zvtr1 (xg: nx reals, yg: ny reals) or zvtr2f (each nx * ny
 * reals, first index fastest).  zg is never set by the binding. */
typedef struct {
    // Which length applies depends on the transform passed beside the record, since nothing in the
    // record says so. zvcon17_ and zvcon27_ fill it identically and differ in handing over zvtr1
    // or zvtr2f.
    const double *xg;
    const double *yg;
    // The stubs initialise this record by position, as {xg, yg, nullptr, *nx, *ny}, so the null
    // belongs to this third place and moving a field means changing every such initialiser.
    const double *zg;
    // For zvtr2f this is also the stride: with nx = 3, grid position (1, 2) counted from 0 is at
    // index 1 + 2 * 3 = 7.
    int nx;
    int ny;
} ZvCoordGrid;

/* Coordinates for zvtr2: xg and yg are row-pointer matrices [nx][ny]. */
typedef struct {
    // The type CallMatrices::copy returns: an array of row addresses, not one packed block, so a
    // Fortran matrix cannot be put here directly.
    const double *const *xg;
    const double *const *yg;
    const double *const *zg;
    // Counts the row addresses; ny counts the reals in each row.
    int nx;
    int ny;
} ZvCoordGrid2;

/* Row-pointer matrices and the core's own helpers. */
void zvAlloc2dGrid(double ***matrix, int nx, int ny);
// Needs the extents the matrix was made with, which is why CallMatrices records nx and ny beside
// each address. Its destructor skips null addresses, but still passes on a non-null matrix that
// was judged incomplete.
void zvFree2dGrid(double **matrix, int nx, int ny);
// Takes one finished text, with the stub's name already joined to the reason, as in
// "zvslabelfunc_on: called from inside a label procedure".
void zvabort(const char *message);
// The untyped address keeps the cursor record's layout out of this header, so the compiler cannot
// check what a caller passes.
int zvGetCursor(void *cursor);
// Has the ZvEvaluator signature, so stubs pass it as f2eval. grid must point to a ZvEvalGrid;
// being a void pointer, any other record would compile as well.
double zvf2evalr(int ix, int iy, void *grid);
void zvtr0(double x, double y, double *tx, double *ty, void *data);
// grid must be a ZvCoordGrid. Both coordinate records reach the transforms as void pointers, so
// pairing the wrong one with a transform is not caught at compile time.
void zvtr1(double x, double y, double *tx, double *ty, void *grid);
// Takes ZvCoordGrid2, unlike its two neighbours: given a ZvCoordGrid, it would take packed reals
// for row addresses.
void zvtr2(double x, double y, double *tx, double *ty, void *grid2);
// Shares ZvCoordGrid with zvtr1 but reads a coordinate for every grid point, so for a 10 x 20 grid
// xg needs 200 reals where zvtr1 needs 10.
void zvtr2f(double x, double y, double *tx, double *ty, void *grid);

/* Operations without arguments. */
void c_zvbop(void);
void c_zvclear(void);
void c_zvend(void);
void c_zvend1(void);
void c_zveop(void);
void c_zvfamadv(void);
void c_zvflush(void);
void c_zvgra(void);
void c_zvinit(void);
// Alone in this group in returning a value, so its stub must be declared as a function with a
// matching result type.
double c_zvrandd(void);
void c_zvreplot(void);
void c_zvtext(void);
void c_zvvsta(void);

/* Scalar setters. */
void c_zvadv(int page);
// Setters take values where Fortran passes addresses, so a stub dereferences each argument first,
// as zv_setcontlabelformat_ does with its two.
void c_zvcol0(int colour);
void c_zvfont(int font);
void c_zvfontld(int set);
void c_zvlsty(int style);
void c_zvpsty(int pattern);
void c_zvscmap0n(int count);
void c_zvscmap1n(int count);
void c_zvscolor(int colour);
void c_zvscompression(int compression);
void c_zvseed(int seed);
// One character by value, not a text: no NUL or length goes with it.
void c_zvsesc(char escape);
void c_zvsfci(int fci);
void c_zvsori(int orientation);
void c_zvspause(int pause);
void c_zvsstrm(int stream);
void c_zvstripd(int id);
void c_zvcol1(double position);
void c_zvsdiori(double rotation);
void c_zvvasp(double aspect);
void c_zvwidth(double width);
void c_zvcpstrm(int stream, int skip_device);
void c_zvprec(int set, int precision);
void c_zvssub(int nx, int ny);
void c_zvstar(int nx, int ny);
void c_zvsxax(int digmax, int digits);
void c_zvsyax(int digmax, int digits);
void c_zvszax(int digmax, int digits);
void c_zvschr(double def, double scale);
void c_zvscmap1_range(double min, double max);
void c_zvsmaj(double def, double scale);
void c_zvsmin(double def, double scale);
void c_zvssym(double def, double scale);
void c_zvscolbg(int r, int g, int b);
void c_zvsfam(int family, int number, int max_bytes);
void c_zvsfont(int family, int style, int weight);
void c_zvlightsource(double x, double y, double z);
void c_zvscol0(int index, int r, int g, int b);
// The colour parts are int and alpha is double. The prototype converts silently, so 1 given for
// alpha becomes 1.0, while 0.9 given for r becomes 0.
void c_zvscolbga(int r, int g, int b, double alpha);
void c_zvstripa(int id, int pen, double x, double y);
void c_zvjoin(double x1, double y1, double x2, double y2);
void c_zvsdidev(double margin, double aspect, double justx, double justy);
// Takes the two minima first and then the two maxima, whereas c_zvsvpa, c_zvvpor and c_zvwind pair
// the limits by axis. For x from 0 to 1 and y from 2 to 5 the order here is 0, 2, 1, 5; there it
// is 0, 1, 2, 5. All are doubles, so a mix-up compiles.
void c_zvsdiplt(double xmin, double ymin, double xmax, double ymax);
void c_zvsdiplz(double xmin, double ymin, double xmax, double ymax);
void c_zvsvpa(double xmin, double xmax, double ymin, double ymax);
void c_zvvpor(double xmin, double xmax, double ymin, double ymax);
void c_zvwind(double xmin, double xmax, double ymin, double ymax);
void c_zvscol0a(int index, int r, int g, int b, double alpha);
void c_zvpath(int n, double x1, double y1, double x2, double y2);
void c_zvvpas(double xmin, double xmax, double ymin, double ymax, double aspect);
// Pairs its limits by axis, unlike c_zvsdiplt above, and takes them as int.
void c_zvsdimap(int dimxmin, int dimxmax, int dimymin, int dimymax, double dimxpmm, double dimypmm);
void c_zvspage(double xdpi, double ydpi, int xlength, int ylength, int xoffset, int yoffset);
void c_zvenv(double xmin, double xmax, double ymin, double ymax, int just, int axis);
void c_zvenv0(double xmin, double xmax, double ymin, double ymax, int just, int axis);
void c_zvarc(double x, double y, double a, double b, double angle1, double angle2, double rotate,
             int fill);
void c_zvconfigtime(double scale, double offset1, double offset2, int ccontrol, int ifbtime_offset,
                    int year, int month, int day, int hour, int min, double sec);
// Eleven doubles in a row: the compiler cannot notice two of them exchanged, so check a call
// against this order.
void c_zvw3d(double basex, double basey, double height, double xmin, double xmax, double ymin,
             double ymax, double zmin, double zmax, double alt, double az);

/* Getters: the core writes through every pointer. */
void c_zvgcompression(int *compression);
// Pointers are not converted as values are: the storage behind each one must have exactly the type
// shown, a double here and an int for c_zvgcompression.
void c_zvgdiori(double *rotation);
void c_zvgfci(int *fci);
void c_zvglevel(int *level);
void c_zvgstrm(int *stream);
void c_zvmkstrm(int *stream);
// mode goes in by value; status is the result.
void c_zvxormod(int mode, int *status);
void c_zvgchr(double *def, double *height);
void c_zvgcmap1_range(double *min, double *max);
void c_zvgxax(int *digmax, int *digits);
void c_zvgyax(int *digmax, int *digits);
void c_zvgzax(int *digmax, int *digits);
void c_zvgcolbg(int *r, int *g, int *b);
void c_zvgfam(int *family, int *number, int *max_bytes);
void c_zvgfont(int *family, int *style, int *weight);
// index is an input, passed by value; the colour parts come back through the pointers.
void c_zvgcol0(int index, int *r, int *g, int *b);
void c_zvgcolbga(int *r, int *g, int *b, double *alpha);
void c_zvgdidev(double *margin, double *aspect, double *justx, double *justy);
// Returns its limits in the order c_zvsdiplt takes them, both minima first; the three getters
// below it pair them by axis.
void c_zvgdiplt(double *xmin, double *ymin, double *xmax, double *ymax);
void c_zvgspa(double *xmin, double *xmax, double *ymin, double *ymax);
void c_zvgvpd(double *xmin, double *xmax, double *ymin, double *ymax);
void c_zvgvpw(double *xmin, double *xmax, double *ymin, double *ymax);
void c_zvgcol0a(int index, int *r, int *g, int *b, double *alpha);
// rx and ry are inputs; the world coordinates and the window number are results.
void c_zvcalc_world(double rx, double ry, double *wx, double *wy, int *window);
void c_zvhlsrgb(double h, double l, double s, double *r, double *g, double *b);
void c_zvrgbhls(double r, double g, double b, double *h, double *l, double *s);
void c_zvgpage(double *xdpi, double *ydpi, int *xlength, int *ylength, int *xoffset, int *yoffset);
void c_zvctime(int year, int month, int day, int hour, int min, double sec, double *ctime);
// The reverse of c_zvctime in its argument list too: the six date parts are results and come
// first, and the input ctime comes last, by value.
void c_zvbtime(int *year, int *month, int *day, int *hour, int *min, double *sec, double ctime);

/* Memory plotting: the core keeps drawing into the caller's buffer. */
void c_zvsmem(int maxx, int maxy, void *plotmem);
// The buffer has to stay allocated at the same address after this returns, so an array local to a
// Fortran procedure will not do unless it is saved. No size in bytes is passed.
void c_zvsmema(int maxx, int maxy, void *plotmem);

/* Plain arrays of n elements. */
void c_zvfill(int n, const double *x, const double *y);
void c_zvline(int n, const double *x, const double *y);
void c_zvpat(int n, const int *inclination, const int *spacing);
void c_zvstyl(int n, const int *marks, const int *spaces);
void c_zvbin(int n, const double *x, const double *y, int option);
void c_zvpoin(int n, const double *x, const double *y, int code);
void c_zvsym(int n, const double *x, const double *y, int code);
void c_zvgradient(int n, const double *x, const double *y, double angle);
void c_zverrx(int n, const double *xmin, const double *xmax, const double *y);
void c_zverry(int n, const double *x, const double *ymin, const double *ymax);
void c_zvfill3(int n, const double *x, const double *y, const double *z);
void c_zvline3(int n, const double *x, const double *y, const double *z);
void c_zvpoin3(int n, const double *x, const double *y, const double *z, int code);
void c_zvpoly3(int n, const double *x, const double *y, const double *z, const int *draw,
               int counter_clockwise);
void c_zvhist(int n, const double *data, double min, double max, int bins, int option);
/* The arrow of n points; null arrays with n = 0 restore the default arrow. */
void c_zvsvect(const double *arrowx, const double *arrowy, int n, int fill);

/* Colour maps: n entries per array. */
void c_zvscmap0(const int *r, const int *g, const int *b, int n);
void c_zvscmap1(const int *r, const int *g, const int *b, int n);
// alpha is an array of doubles beside three of int, and n counts the entries of all four.
void c_zvscmap0a(const int *r, const int *g, const int *b, const double *alpha, int n);
void c_zvscmap1a(const int *r, const int *g, const int *b, const double *alpha, int n);
/* alt_hue_path may be null: then no control point takes the alternative path. */
void c_zvscmap1l(int itype, int n, const double *intensity, const double *coord1,
                 const double *coord2, const double *coord3, const int *alt_hue_path);
// alpha goes in before alt_hue_path, which stays last as in c_zvscmap1l.
void c_zvscmap1la(int itype, int n, const double *intensity, const double *coord1,
                  const double *coord2, const double *coord3, const double *alpha,
                  const int *alt_hue_path);

/* Text. */
void c_zvsdev(const char *device);
// Fortran text is padded with blanks and carries its length separately, so it needs a
// NUL-terminated copy before it can come here.
void c_zvsfnam(const char *file_name);
void c_zvspal0(const char *file_name);
void c_zvtimefmt(const char *format);
// No capacity is passed for this or the next two getters: the caller must provide a buffer long
// enough for whatever the core writes, including the NUL.
void c_zvgdev(char *device);
void c_zvgfnam(char *file_name);
void c_zvgver(char *version);
int c_zvsetopt(const char *option, const char *value);
void c_zvspal1(const char *file_name, int interpolate);
void c_zvstart(const char *device, int nx, int ny);
void c_zvlab(const char *xlabel, const char *ylabel, const char *title);
void c_zvstring(int n, const double *x, const double *y, const char *text);
void c_zvstring3(int n, const double *x, const double *y, const double *z, const char *text);
void c_zvmtex(const char *side, double displacement, double position, double justification,
              const char *text);
void c_zvmtex3(const char *side, double displacement, double position, double justification,
               const char *text);
void c_zvbox(const char *xoptions, double xtick, int nxsub, const char *yoptions, double ytick,
             int nysub);
void c_zvptex(double x, double y, double dx, double dy, double justification, const char *text);
void c_zvaxes(double x0, double y0, const char *xoptions, double xtick, int nxsub,
              const char *yoptions, double ytick, int nysub);
void c_zvptex3(double wx, double wy, double wz, double dx, double dy, double dz, double sx,
               double sy, double sz, double justification, const char *text);
void c_zvbox3(const char *xoptions, const char *xlabel, double xtick, int nxsub,
              const char *yoptions, const char *ylabel, double ytick, int nysub,
              const char *zoptions, const char *zlabel, double ztick, int nzsub);
// mapform may be null: map_form_for_core gives null while no Fortran procedure is set. ZvMapForm
// has no data argument, so the bridge finds the procedure in a process-wide slot.
void c_zvmap(ZvMapForm mapform, const char *name, double minx, double maxx, double miny,
             double maxy);
// Needs a fresh map_form_for_core call of its own, which reads the slot as it is now and records
// the name used if the procedure calls a slot stub.
void c_zvmeridians(ZvMapForm mapform, double dlong, double dlat, double minlong, double maxlong,
                   double minlat, double maxlat);
/* May change *argc; argv holds *argc texts. */
int c_zvparseopts(int *argc, const char **argv, int mode);

/* Registered callbacks and contour-label settings. */
void c_zvslabelfunc(ZvLabelFunc label, void *data);
// Two nulls unregister. The stubs write their slot before calling this to register, because the
// bridge calls through the slot without testing it.
void c_zvstransform(ZvTransform transform, void *data);
// Forwarded even from inside a callback: this setting and the next touch no procedure slot, so
// their stubs make no refused_inside_callback test.
void c_zv_setcontlabelformat(int limit_exponent, int significant_digits);
void c_zv_setcontlabelparam(double offset, double size, double spacing, int active);

/* Contours and vectors over a grid read through an evaluator. */
void zvfcont(ZvEvaluator f2eval, void *f2eval_data, int nx, int ny, int kx, int lx, int ky, int ly,
             const double *levels, int nlevels, ZvTransform transform, void *transform_data);
// One evaluator serves both components, so u_data and v_data must be records of the same kind.
// transform_data may be null for a transform that ignores it; zvtr_affine reads six reals from it:
// {2, 0, 1, 0, 3, 5} takes (4, 2) to (8 + 0 + 1, 0 + 6 + 5) = (9, 11).
void zvfvect(ZvEvaluator f2eval, void *u_data, void *v_data, int nx, int ny, double scale,
             ZvTransform transform, void *transform_data);

/* Shades over a row-pointer matrix; defined is always null from the binding. */
void c_zvshade(const double *const *a, int nx, int ny, const void *defined, double xmin,
               double xmax, double ymin, double ymax, double shade_min, double shade_max,
               int shade_cmap, double shade_colour, double shade_width, int min_colour,
               double min_width, int max_colour, double max_width, ZvFill fill, int rectangular,
               ZvTransform transform, void *transform_data);
// Takes an array of levels where c_zvshade takes one shade_min and shade_max. A matrix made by
// CallMatrices may be passed only after provided_or_reported has returned true.
void c_zvshades(const double *const *a, int nx, int ny, const void *defined, double xmin,
                double xmax, double ymin, double ymax, const double *levels, int nlevels,
                double fill_width, int contour_colour, double contour_width, ZvFill fill,
                int rectangular, ZvTransform transform, void *transform_data);

/* Images and gridding. */
void c_zvimage(const double *const *data, int nx, int ny, double xmin, double xmax, double ymin,
               double ymax, double zmin, double zmax, double dxmin, double dxmax, double dymin,
               double dymax);
void c_zvimagefr(const double *const *data, int nx, int ny, double xmin, double xmax, double ymin,
                 double ymax, double zmin, double zmax, double valuemin, double valuemax,
                 ZvTransform transform, void *transform_data);
/* Writes every element of result[nptsx][nptsy]. */
void c_zvgriddata(const double *x, const double *y, const double *z, int npts, const double *xg,
                  int nptsx, const double *yg, int nptsy, double **result, int type, double data);

/* 3-D surfaces over a row-pointer matrix z[nx][ny]. */
void c_zvot3dc(const double *x, const double *y, const double *const *z, int nx, int ny, int option,
               const double *levels, int nlevels);
// z is indexed by x first, so a Fortran matrix has to be transposed into rows: with a leading
// dimension of 4, the real at offset 2 + 1 * 4 = 6 becomes z[2][1].
void c_zvsurf3d(const double *x, const double *y, const double *const *z, int nx, int ny,
                int option, const double *levels, int nlevels);

/* Legends, colour bars and strip charts. */
void c_zvlegend(double *width, double *height, int option, int position, double x, double y,
                double plot_width, int bg_colour, int bb_colour, int bb_style, int nrow,
                int ncolumn, int nlegend, const int *entry_options, double text_offset,
                double text_scale, double text_spacing, double text_justification,
                const int *text_colours, const char *const *texts, const int *box_colours,
                const int *box_patterns, const double *box_scales, const double *box_line_widths,
                const int *line_colours, const int *line_styles, const double *line_widths,
                const int *symbol_colours, const double *symbol_scales, const int *symbol_numbers,
                const char *const *symbols);
// width and height are the results; every other address is const and only read.
void c_zvcolorbar(double *width, double *height, int option, int position, double x, double y,
                  double x_length, double y_length, int bg_colour, int bb_colour, int bb_style,
                  double low_cap_colour, double high_cap_colour, int contour_colour,
                  double contour_width, int nlabels, const int *label_options,
                  const char *const *labels, int naxes, const char *const *axis_options,
                  const double *ticks, const int *sub_ticks, const int *nvalues,
                  const double *const *values);
// id alone is written. legline is an array of texts, so each label needs its own NUL-terminated
// copy and the addresses need an array to hold them.
void c_zvstripc(int *id, const char *xspec, const char *yspec, double xmin, double xmax,
                double xjump, double ymin, double ymax, double xlpos, double ylpos, int y_ascl,
                int acc, int colbox, int collab, const int *colline, const int *styline,
                const char *const *legline, const char *labx, const char *laby, const char *labtop);

#ifdef __cplusplus
}
#endif

#endif
