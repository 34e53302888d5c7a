// The shade stubs: c_zvshade shades one range of values, c_zvshades a set of
// ranges given by levels.  Each stub copies the caller's Fortran matrix (and,
// for 27_, the two coordinate matrices, with the data's leading dimension)
// into row-pointer matrices, makes one core call with the mapping of its
// suffix (07_: none, 17_: zvtr1, 27_: zvtr2, 7_: zvtr_affine) and releases
// the copies.  The fourth argument, a text buffer of the module layer, is
// never read: the core receives a null address in its place.
#include <initializer_list>

#include "core.h"
#include "fortran.h"
#include "matrix.h"
#include "transforms.h"

namespace {

// The row-pointer copies of one call, released together in the order they
// were made (data, then x and y coordinates) when the call is over.
class Copies {
public:
    Copies(const double *z, int nx, int ny, int ld)
        : nx_(nx), ny_(ny), data_(zvmatrix::new_rows(z, nx, ny, ld)) {}

    Copies(const double *z, const double *xg, const double *yg, int nx, int ny, int ld)
        : Copies(z, nx, ny, ld) {
        xg_ = zvmatrix::new_rows(xg, nx, ny, ld);
        yg_ = zvmatrix::new_rows(yg, nx, ny, ld);
        with_coordinates_ = true;
    }

    ~Copies() {
        for (double **matrix : {data_, xg_, yg_}) {
            if (matrix != nullptr) zvFree2dGrid(matrix, nx_, ny_);
        }
    }

    Copies(const Copies &) = delete;
    Copies &operator=(const Copies &) = delete;

    // False when the core could not provide a matrix: nothing is drawn then.
    bool complete() const {
        return !zvmatrix::missing(data_, nx_) &&
               !(with_coordinates_ && (zvmatrix::missing(xg_, nx_) || zvmatrix::missing(yg_, nx_)));
    }

    const double *const *data() const { return data_; }
    ZvCoordGrid2 coordinates() const { return {xg_, yg_, nullptr, nx_, ny_}; }

private:
    int nx_;
    int ny_;
    double **data_;
    double **xg_ = nullptr;
    double **yg_ = nullptr;
    bool with_coordinates_ = false;
};

// Arguments 5 to 17 of the single-range stubs, at the caller's addresses.
struct Range {
    const double *xmin, *xmax, *ymin, *ymax, *shade_min, *shade_max;
    const int *shade_cmap;
    const double *shade_colour, *shade_width;
    const int *min_colour;
    const double *min_width;
    const int *max_colour;
    const double *max_width;
};

// Each stub (its __func__) is refused when the core could not provide a
// matrix, as in "zvshade27: out of memory": then nothing is drawn.
void shade(const char *stub, const Copies &copies, const int *nx, const int *ny,
           const Range &r, int rectangular, ZvTransform transform, void *transform_data) {
    if (!copies.complete()) {
        zvrefuse(stub, "out of memory");
        return;
    }
    c_zvshade(copies.data(), *nx, *ny, nullptr, *r.xmin, *r.xmax, *r.ymin, *r.ymax, *r.shade_min,
              *r.shade_max, *r.shade_cmap, *r.shade_colour, *r.shade_width, *r.min_colour,
              *r.min_width, *r.max_colour, *r.max_width, c_zvfill, rectangular, transform,
              transform_data);
}

// Arguments 5 to 13 of the multi-range stubs, at the caller's addresses.
struct Levels {
    const double *xmin, *xmax, *ymin, *ymax;
    const double *levels;
    const int *nlevels;
    const double *fill_width;
    const int *contour_colour;
    const double *contour_width;
};

void shades(const char *stub, const Copies &copies, const int *nx, const int *ny,
            const Levels &l, const int *rectangular, ZvTransform transform,
            void *transform_data) {
    if (!copies.complete()) {
        zvrefuse(stub, "out of memory");
        return;
    }
    c_zvshades(copies.data(), *nx, *ny, nullptr, *l.xmin, *l.xmax, *l.ymin, *l.ymax, l.levels,
               *l.nlevels, *l.fill_width, *l.contour_colour, *l.contour_width, c_zvfill,
               *rectangular, transform, transform_data);
}

}  // namespace

// Single range: data, nx, ny, the unread text buffer, six reals, an integer,
// two reals, integer, real, integer, real; then the mapping's arguments and
// the leading dimension.  The rectangular flag is fixed: 1, but 0 for 27_.
ZV_EXPORT void zvshade07_(const double *z, const int *nx, const int *ny, const void * /* unread */,
                          const double *xmin, const double *xmax, const double *ymin,
                          const double *ymax, const double *shade_min, const double *shade_max,
                          const int *shade_cmap, const double *shade_colour,
                          const double *shade_width, const int *min_colour,
                          const double *min_width, const int *max_colour, const double *max_width,
                          const int *ld) {
    const Copies copies(z, *nx, *ny, *ld);
    shade(__func__, copies, nx, ny,
          {xmin, xmax, ymin, ymax, shade_min, shade_max, shade_cmap, shade_colour, shade_width,
           min_colour, min_width, max_colour, max_width},
          1, nullptr, nullptr);
}

ZV_EXPORT void zvshade17_(const double *z, const int *nx, const int *ny, const void * /* unread */,
                          const double *xmin, const double *xmax, const double *ymin,
                          const double *ymax, const double *shade_min, const double *shade_max,
                          const int *shade_cmap, const double *shade_colour,
                          const double *shade_width, const int *min_colour,
                          const double *min_width, const int *max_colour, const double *max_width,
                          const double *xg, const double *yg, const int *ld) {
    const Copies copies(z, *nx, *ny, *ld);
    ZvCoordGrid coordinates{xg, yg, nullptr, *nx, *ny};
    shade(__func__, copies, nx, ny,
          {xmin, xmax, ymin, ymax, shade_min, shade_max, shade_cmap, shade_colour, shade_width,
           min_colour, min_width, max_colour, max_width},
          1, zvtr1, &coordinates);
}

ZV_EXPORT void zvshade27_(const double *z, const int *nx, const int *ny, const void * /* unread */,
                          const double *xmin, const double *xmax, const double *ymin,
                          const double *ymax, const double *shade_min, const double *shade_max,
                          const int *shade_cmap, const double *shade_colour,
                          const double *shade_width, const int *min_colour,
                          const double *min_width, const int *max_colour, const double *max_width,
                          const double *xg, const double *yg, const int *ld) {
    const Copies copies(z, xg, yg, *nx, *ny, *ld);
    ZvCoordGrid2 coordinates = copies.coordinates();
    shade(__func__, copies, nx, ny,
          {xmin, xmax, ymin, ymax, shade_min, shade_max, shade_cmap, shade_colour, shade_width,
           min_colour, min_width, max_colour, max_width},
          0, zvtr2, &coordinates);
}

ZV_EXPORT void zvshade7_(const double *z, const int *nx, const int *ny, const void * /* unread */,
                         const double *xmin, const double *xmax, const double *ymin,
                         const double *ymax, const double *shade_min, const double *shade_max,
                         const int *shade_cmap, const double *shade_colour,
                         const double *shade_width, const int *min_colour, const double *min_width,
                         const int *max_colour, const double *max_width, const double *tr,
                         const int *ld) {
    const Copies copies(z, *nx, *ny, *ld);
    shade(__func__, copies, nx, ny,
          {xmin, xmax, ymin, ymax, shade_min, shade_max, shade_cmap, shade_colour, shade_width,
           min_colour, min_width, max_colour, max_width},
          1, zvstub::zvtr_affine, zvstub::coefficients(tr));
}

// Multi-range: data, nx, ny, the unread text buffer, four reals, the levels
// and their count, real, integer, real; then the mapping's arguments, the
// leading dimension and the rectangular flag, passed on as it comes.
ZV_EXPORT void zvshades07_(const double *z, const int *nx, const int *ny,
                           const void * /* unread */, const double *xmin, const double *xmax,
                           const double *ymin, const double *ymax, const double *levels,
                           const int *nlevels, const double *fill_width,
                           const int *contour_colour, const double *contour_width, const int *ld,
                           const int *rectangular) {
    const Copies copies(z, *nx, *ny, *ld);
    shades(__func__, copies, nx, ny,
           {xmin, xmax, ymin, ymax, levels, nlevels, fill_width, contour_colour, contour_width},
           rectangular, nullptr, nullptr);
}

ZV_EXPORT void zvshades17_(const double *z, const int *nx, const int *ny,
                           const void * /* unread */, const double *xmin, const double *xmax,
                           const double *ymin, const double *ymax, const double *levels,
                           const int *nlevels, const double *fill_width,
                           const int *contour_colour, const double *contour_width,
                           const double *xg, const double *yg, const int *ld,
                           const int *rectangular) {
    const Copies copies(z, *nx, *ny, *ld);
    ZvCoordGrid coordinates{xg, yg, nullptr, *nx, *ny};
    shades(__func__, copies, nx, ny,
           {xmin, xmax, ymin, ymax, levels, nlevels, fill_width, contour_colour, contour_width},
           rectangular, zvtr1, &coordinates);
}

ZV_EXPORT void zvshades27_(const double *z, const int *nx, const int *ny,
                           const void * /* unread */, const double *xmin, const double *xmax,
                           const double *ymin, const double *ymax, const double *levels,
                           const int *nlevels, const double *fill_width,
                           const int *contour_colour, const double *contour_width,
                           const double *xg, const double *yg, const int *ld,
                           const int *rectangular) {
    const Copies copies(z, xg, yg, *nx, *ny, *ld);
    ZvCoordGrid2 coordinates = copies.coordinates();
    shades(__func__, copies, nx, ny,
           {xmin, xmax, ymin, ymax, levels, nlevels, fill_width, contour_colour, contour_width},
           rectangular, zvtr2, &coordinates);
}

ZV_EXPORT void zvshades7_(const double *z, const int *nx, const int *ny,
                          const void * /* unread */, const double *xmin, const double *xmax,
                          const double *ymin, const double *ymax, const double *levels,
                          const int *nlevels, const double *fill_width, const int *contour_colour,
                          const double *contour_width, const double *tr, const int *ld,
                          const int *rectangular) {
    const Copies copies(z, *nx, *ny, *ld);
    shades(__func__, copies, nx, ny,
           {xmin, xmax, ymin, ymax, levels, nlevels, fill_width, contour_colour, contour_width},
           rectangular, zvstub::zvtr_affine, zvstub::coefficients(tr));
}
