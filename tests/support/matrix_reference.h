// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The straightforward conversion loops between a Fortran matrix (element
// (i, j) at i + ld * j) and a row-pointer matrix: i outer, j inner.  The
// stub layer's blocked conversion must give exactly what these give; the
// benchmarks measure it beside them.
#ifndef ZEVRIX_TESTS_SUPPORT_MATRIX_REFERENCE_H
#define ZEVRIX_TESTS_SUPPORT_MATRIX_REFERENCE_H

#include <cstddef>

namespace matrixref {

inline void fortran_to_rows(const double *fortran, int nx, int ny, int ld, double *const *rows) {
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) rows[i][j] = fortran[i + static_cast<std::ptrdiff_t>(ld) * j];
    }
}

inline void rows_to_fortran(const double *const *rows, int nx, int ny, int ld, double *fortran) {
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) fortran[i + static_cast<std::ptrdiff_t>(ld) * j] = rows[i][j];
    }
}

}  // namespace matrixref

#endif
