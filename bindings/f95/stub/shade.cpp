// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The shade stubs: c_zvshade shades one range of values, c_zvshades a set of
// ranges given by levels.  Each stub copies the caller's Fortran matrix (and,
// for 27_, the two coordinate matrices, with the data's leading dimension)
// into row-pointer matrices, makes one core call with the mapping of its
// suffix (07_: none, 17_: zvtr1, 27_: zvtr2, 7_: zvtr_affine) and releases
// the copies.  The fourth argument, a text buffer of the module layer, is
// never read: the core receives a null address in its place.
#include "call_matrices.h"
#include "core.h"
#include "fortran.h"
#include "transforms.h"

namespace {

using zvmatrix::CallMatrices;

// The row-pointer copies of one call: the data, and for 27_ the coordinate
// matrices, read with the data's extents and leading dimension.
struct Copies {
    Copies(const char *stub, const double *z, int nx, int ny, int ld)
        : matrices(stub), data(matrices.copy(z, nx, ny, ld)) {}

    Copies(const char *stub, const double *z, const double *xg, const double *yg, int nx, int ny,
           int ld)
        : Copies(stub, z, nx, ny, ld) {
        coordinates = {matrices.copy(xg, nx, ny, ld), matrices.copy(yg, nx, ny, ld), nullptr, nx,
                       ny};
    }

    CallMatrices matrices;
    const double *const *data;
    ZvCoordGrid2 coordinates = {};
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
void shade(const Copies &copies, const int *nx, const int *ny, const Range &r, int rectangular,
           ZvTransform transform, void *transform_data) {
    if (!copies.matrices.provided_or_reported()) return;
    c_zvshade(copies.data, *nx, *ny, nullptr, *r.xmin, *r.xmax, *r.ymin, *r.ymax, *r.shade_min,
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

void shades(const Copies &copies, const int *nx, const int *ny, const Levels &l,
            const int *rectangular, ZvTransform transform, void *transform_data) {
    if (!copies.matrices.provided_or_reported()) return;
    c_zvshades(copies.data, *nx, *ny, nullptr, *l.xmin, *l.xmax, *l.ymin, *l.ymax, l.levels,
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
    const Copies copies(__func__, z, *nx, *ny, *ld);
    shade(copies, nx, ny,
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
    const Copies copies(__func__, z, *nx, *ny, *ld);
    ZvCoordGrid coordinates{xg, yg, nullptr, *nx, *ny};
    shade(copies, nx, ny,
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
    const Copies copies(__func__, z, xg, yg, *nx, *ny, *ld);
    ZvCoordGrid2 coordinates = copies.coordinates;
    shade(copies, nx, ny,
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
    const Copies copies(__func__, z, *nx, *ny, *ld);
    shade(copies, nx, ny,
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
    const Copies copies(__func__, z, *nx, *ny, *ld);
    shades(copies, nx, ny,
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
    const Copies copies(__func__, z, *nx, *ny, *ld);
    ZvCoordGrid coordinates{xg, yg, nullptr, *nx, *ny};
    shades(copies, nx, ny,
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
    const Copies copies(__func__, z, xg, yg, *nx, *ny, *ld);
    ZvCoordGrid2 coordinates = copies.coordinates;
    shades(copies, nx, ny,
           {xmin, xmax, ymin, ymax, levels, nlevels, fill_width, contour_colour, contour_width},
           rectangular, zvtr2, &coordinates);
}

ZV_EXPORT void zvshades7_(const double *z, const int *nx, const int *ny,
                          const void * /* unread */, const double *xmin, const double *xmax,
                          const double *ymin, const double *ymax, const double *levels,
                          const int *nlevels, const double *fill_width, const int *contour_colour,
                          const double *contour_width, const double *tr, const int *ld,
                          const int *rectangular) {
    const Copies copies(__func__, z, *nx, *ny, *ld);
    shades(copies, nx, ny,
           {xmin, xmax, ymin, ymax, levels, nlevels, fill_width, contour_colour, contour_width},
           rectangular, zvstub::zvtr_affine, zvstub::coefficients(tr));
}
