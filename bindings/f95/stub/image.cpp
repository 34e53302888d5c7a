// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The image stubs and the gridding stub.  Each image stub copies the
// caller's Fortran matrix into a row-pointer matrix and draws it with
// c_zvimage or, through the transform of its choice (07_: zvtr0, 17_: zvtr1,
// 27_: zvtr2, 7_: zvtr_affine), with c_zvimagefr.  The coordinates of an
// image are one larger than its data in each direction: they give the
// corners of the cells.  The gridding stub lets c_zvgriddata fill a
// row-pointer matrix and copies it back into the caller's Fortran matrix.
//
// When the core cannot provide a matrix, the stub asks for no further one,
// reports through zvabort, releases what it did get and returns without
// calling the core.
#include <climits>
#include <cstdio>

#include "call_matrices.h"
#include "core.h"
#include "fortran.h"
#include "transforms.h"

namespace {

using zvmatrix::CallMatrices;

// The eight reals of the transform stubs, at the caller's addresses.
struct Bounds {
    const double *xmin, *xmax, *ymin, *ymax, *zmin, *zmax, *valuemin, *valuemax;
};

// The corner count of extent cells, extent + 1 (or the leading dimension of
// the corner matrices, one more than the data's), computed in 64 bits; false,
// after refusing the call, when the core's int cannot hold it.
bool one_more(const char *stub, const char *name, int extent, int &more) {
    const long long wide = static_cast<long long>(extent) + 1;
    if (wide > INT_MAX) {
        char reason[96];
        std::snprintf(reason, sizeof reason, "%s is %d; %s + 1 is more than the core can count",
                      name, extent, name);
        zvrefuse(stub, reason);
        more = 0;
        return false;
    }
    more = static_cast<int>(wide);
    return true;
}

void imagefr(const CallMatrices &matrices, const double *const *data, const int *nx, const int *ny,
             const Bounds &b, ZvTransform transform, void *transform_data) {
    if (!matrices.provided_or_reported()) return;
    c_zvimagefr(data, *nx, *ny, *b.xmin, *b.xmax, *b.ymin, *b.ymax, *b.zmin, *b.zmax, *b.valuemin,
                *b.valuemax, transform, transform_data);
}

}  // namespace

// Data, nx, ny and ten reals; the data is read with leading dimension nx.
ZV_EXPORT void zvimagef95_(const double *z, const int *nx, const int *ny, const double *xmin,
                           const double *xmax, const double *ymin, const double *ymax,
                           const double *zmin, const double *zmax, const double *dxmin,
                           const double *dxmax, const double *dymin, const double *dymax) {
    CallMatrices matrices(__func__);
    const double *const *data = matrices.copy(z, *nx, *ny, *nx);
    if (!matrices.provided_or_reported()) return;
    c_zvimage(data, *nx, *ny, *xmin, *xmax, *ymin, *ymax, *zmin, *zmax, *dxmin, *dxmax, *dymin,
              *dymax);
}

// Data, nx, ny, eight reals, the coordinates of the choice and the leading
// dimension of the data.  Choice 0 maps cell indices to themselves.
ZV_EXPORT void zvimagefr07_(const double *z, const int *nx, const int *ny, const double *xmin,
                            const double *xmax, const double *ymin, const double *ymax,
                            const double *zmin, const double *zmax, const double *valuemin,
                            const double *valuemax, const int *ld) {
    CallMatrices matrices(__func__);
    const double *const *data = matrices.copy(z, *nx, *ny, *ld);
    imagefr(matrices, data, nx, ny, {xmin, xmax, ymin, ymax, zmin, zmax, valuemin, valuemax}, zvtr0,
            nullptr);
}

// xg holds nx + 1 reals and yg ny + 1.  An nx or ny whose corner count the
// core's int cannot hold is refused, before anything is read.
ZV_EXPORT void zvimagefr17_(const double *z, const int *nx, const int *ny, const double *xmin,
                            const double *xmax, const double *ymin, const double *ymax,
                            const double *zmin, const double *zmax, const double *valuemin,
                            const double *valuemax, const double *xg, const double *yg,
                            const int *ld) {
    int cx, cy;
    if (!one_more("zvimagefr17", "nx", *nx, cx) || !one_more("zvimagefr17", "ny", *ny, cy)) return;
    CallMatrices matrices(__func__);
    const double *const *data = matrices.copy(z, *nx, *ny, *ld);
    ZvCoordGrid corners{xg, yg, nullptr, cx, cy};
    imagefr(matrices, data, nx, ny, {xmin, xmax, ymin, ymax, zmin, zmax, valuemin, valuemax}, zvtr1,
            &corners);
}

// xg and yg are Fortran matrices of (nx + 1) x (ny + 1) reals with leading
// dimension ld + 1; refused like 17_ when a count does not fit.
ZV_EXPORT void zvimagefr27_(const double *z, const int *nx, const int *ny, const double *xmin,
                            const double *xmax, const double *ymin, const double *ymax,
                            const double *zmin, const double *zmax, const double *valuemin,
                            const double *valuemax, const double *xg, const double *yg,
                            const int *ld) {
    int cx, cy, cld;
    if (!one_more("zvimagefr27", "nx", *nx, cx) || !one_more("zvimagefr27", "ny", *ny, cy) ||
        !one_more("zvimagefr27", "ld", *ld, cld)) {
        return;
    }
    CallMatrices matrices(__func__);
    const double *const *data = matrices.copy(z, *nx, *ny, *ld);
    const double *const *x = matrices.copy(xg, cx, cy, cld);
    const double *const *y = matrices.copy(yg, cx, cy, cld);
    ZvCoordGrid2 corners{x, y, nullptr, cx, cy};
    imagefr(matrices, data, nx, ny, {xmin, xmax, ymin, ymax, zmin, zmax, valuemin, valuemax}, zvtr2,
            &corners);
}

// tr holds the six affine coefficients, passed on at the caller's address.
ZV_EXPORT void zvimagefr7_(const double *z, const int *nx, const int *ny, const double *xmin,
                           const double *xmax, const double *ymin, const double *ymax,
                           const double *zmin, const double *zmax, const double *valuemin,
                           const double *valuemax, const double *tr, const int *ld) {
    CallMatrices matrices(__func__);
    const double *const *data = matrices.copy(z, *nx, *ny, *ld);
    imagefr(matrices, data, nx, ny, {xmin, xmax, ymin, ymax, zmin, zmax, valuemin, valuemax},
            zvstub::zvtr_affine, zvstub::coefficients(tr));
}

// The scattered points (x, y, z) and their count, the grid coordinates xg
// and yg with their counts gx and gy, the result (a Fortran matrix of
// gx x gy reals, leading dimension gx, every element overwritten), the
// gridding option and its parameter.  The arrays are passed at the caller's
// addresses.
ZV_EXPORT void zvgriddataf95_(const double *x, const double *y, const double *z, const int *npts,
                              const double *xg, const int *gx, const double *yg, const int *gy,
                              double *result, const int *type, const double *data) {
    CallMatrices matrices(__func__);
    double **grid = matrices.blank(*gx, *gy);
    if (!matrices.provided_or_reported()) return;
    c_zvgriddata(x, y, z, *npts, xg, *gx, yg, *gy, grid, *type, *data);
    zvmatrix::rows_to_fortran(grid, *gx, *gy, *gx, result);
}
