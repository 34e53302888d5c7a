// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The contour and vector stubs and the stub layer's own two transforms.
// Each stub wraps the caller's matrix in place in an evaluation-grid record
// on its own stack (read by the core through zvf2evalr), picks the transform
// of its choice (07_: zvtr_shift1, 17_: zvtr1, 27_: zvtr2f, 7_: zvtr_affine)
// and makes exactly one core call.  Nothing is allocated or copied.
#include "core.h"
#include "fortran.h"
#include "transforms.h"

namespace {

// Grid position (i, j) counted from 0 -> the 1-based Fortran subscripts.
void zvtr_shift1(double x, double y, double *tx, double *ty, void * /* data: unused */) {
    *tx = x + 1.0;
    *ty = y + 1.0;
}

}  // namespace

// Products first, the constant last, each step rounded on its own: this file
// is compiled with -ffp-contract=off.
void zvstub::zvtr_affine(double x, double y, double *tx, double *ty, void *data) {
    const double *c = static_cast<const double *>(data);
    // Each product and sum a double of its own: on 32-bit x86, whose x87
    // registers hold wider numbers, the build stores every one of them.
    const double cx = c[0] * x, cy = c[1] * y, x_sum = cx + cy;
    const double dx = c[3] * x, dy = c[4] * y, y_sum = dx + dy;
    *tx = x_sum + c[2];
    *ty = y_sum + c[5];
}

using zvstub::coefficients;
using zvstub::zvtr_affine;

// Contours: data matrix, nx, ny, the four 1-based range bounds (passed on
// unchanged), levels and their count, then the coordinates of the choice.
ZV_EXPORT void zvcon07_(const double *z, const int *nx, const int *ny, const int *kx,
                        const int *lx, const int *ky, const int *ly, const double *clevel,
                        const int *nlevel) {
    ZvEvalGrid grid{z, *nx, *ny};
    zvfcont(zvf2evalr, &grid, *nx, *ny, *kx, *lx, *ky, *ly, clevel, *nlevel, zvtr_shift1, nullptr);
}

ZV_EXPORT void zvcon17_(const double *z, const int *nx, const int *ny, const int *kx,
                        const int *lx, const int *ky, const int *ly, const double *clevel,
                        const int *nlevel, const double *xg, const double *yg) {
    ZvEvalGrid grid{z, *nx, *ny};
    ZvCoordGrid coords{xg, yg, nullptr, *nx, *ny};
    zvfcont(zvf2evalr, &grid, *nx, *ny, *kx, *lx, *ky, *ly, clevel, *nlevel, zvtr1, &coords);
}

ZV_EXPORT void zvcon27_(const double *z, const int *nx, const int *ny, const int *kx,
                        const int *lx, const int *ky, const int *ly, const double *clevel,
                        const int *nlevel, const double *xg, const double *yg) {
    ZvEvalGrid grid{z, *nx, *ny};
    ZvCoordGrid coords{xg, yg, nullptr, *nx, *ny};
    zvfcont(zvf2evalr, &grid, *nx, *ny, *kx, *lx, *ky, *ly, clevel, *nlevel, zvtr2f, &coords);
}

ZV_EXPORT void zvcont7_(const double *z, const int *nx, const int *ny, const int *kx,
                        const int *lx, const int *ky, const int *ly, const double *clevel,
                        const int *nlevel, const double *tr) {
    ZvEvalGrid grid{z, *nx, *ny};
    zvfcont(zvf2evalr, &grid, *nx, *ny, *kx, *lx, *ky, *ly, clevel, *nlevel, zvtr_affine,
            coefficients(tr));
}

// Vectors: the two component matrices (one record each, same nx and ny), nx,
// ny, the scale, then the coordinates of the choice.
ZV_EXPORT void zvvec07_(const double *u, const double *v, const int *nx, const int *ny,
                        const double *scale) {
    ZvEvalGrid ugrid{u, *nx, *ny};
    ZvEvalGrid vgrid{v, *nx, *ny};
    zvfvect(zvf2evalr, &ugrid, &vgrid, *nx, *ny, *scale, zvtr_shift1, nullptr);
}

ZV_EXPORT void zvvec17_(const double *u, const double *v, const int *nx, const int *ny,
                        const double *scale, const double *xg, const double *yg) {
    ZvEvalGrid ugrid{u, *nx, *ny};
    ZvEvalGrid vgrid{v, *nx, *ny};
    ZvCoordGrid coords{xg, yg, nullptr, *nx, *ny};
    zvfvect(zvf2evalr, &ugrid, &vgrid, *nx, *ny, *scale, zvtr1, &coords);
}

ZV_EXPORT void zvvec27_(const double *u, const double *v, const int *nx, const int *ny,
                        const double *scale, const double *xg, const double *yg) {
    ZvEvalGrid ugrid{u, *nx, *ny};
    ZvEvalGrid vgrid{v, *nx, *ny};
    ZvCoordGrid coords{xg, yg, nullptr, *nx, *ny};
    zvfvect(zvf2evalr, &ugrid, &vgrid, *nx, *ny, *scale, zvtr2f, &coords);
}

ZV_EXPORT void zvvect7_(const double *u, const double *v, const int *nx, const int *ny,
                        const double *scale, const double *tr) {
    ZvEvalGrid ugrid{u, *nx, *ny};
    ZvEvalGrid vgrid{v, *nx, *ny};
    zvfvect(zvf2evalr, &ugrid, &vgrid, *nx, *ny, *scale, zvtr_affine, coefficients(tr));
}
