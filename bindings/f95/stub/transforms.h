// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The stub layer's own coordinate transforms that several families hand the
// core: contours and vectors, shades and images.  Internal to the library.
#ifndef ZEVRIX_STUB_TRANSFORMS_H
#define ZEVRIX_STUB_TRANSFORMS_H

namespace zvstub {

// The six coefficients c1 .. c6 at data: tx = (c1 x + c2 y) + c3 and
// ty = (c4 x + c5 y) + c6, every product and sum rounded on its own.
// Defined in contour.cpp, which is compiled without contraction.
void zvtr_affine(double x, double y, double *tx, double *ty, void *data);

// The core's transform data is an untyped, non-const address; zvtr_affine
// only reads the caller's coefficients through it.
inline void *coefficients(const double *tr) { return const_cast<double *>(tr); }

}  // namespace zvstub

#endif
