// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Conversion between Fortran matrices and the core's row-pointer matrices,
// shared by every stub that hands the core a matrix or takes one back.
//
// A Fortran matrix of nx x ny reals with leading dimension ld holds element
// (i, j), counted from 0, at position i + ld * j; the row-pointer matrix
// holds it at rows[i][j].  Elements are copied as they are, so every bit
// pattern (NaN payloads, -0.0) survives.  Positions are computed in
// std::ptrdiff_t, so a matrix beyond 2^31 elements is addressed correctly.
// An nx or ny of 0 or less copies nothing.  Only elements i < nx of each
// column are read or written: the other ld - nx stay untouched.
#ifndef ZEVRIX_STUB_MATRIX_H
#define ZEVRIX_STUB_MATRIX_H

#include "core.h"

namespace zvmatrix {

// rows[i][j] = fortran[i + ld * j] for 0 <= i < nx, 0 <= j < ny.
void fortran_to_rows(const double *fortran, int nx, int ny, int ld, double *const *rows);

// fortran[i + ld * j] = rows[i][j] for 0 <= i < nx, 0 <= j < ny.
void rows_to_fortran(const double *const *rows, int nx, int ny, int ld, double *fortran);

// The kernels the conversions are compiled as: portable, in plain C++, on
// every processor; baseline (SSE2) and avx on x86-64 alone.  The two
// functions above take the best one the processor has; tests and
// benchmarks name one.
enum class Kernel { portable, baseline, avx };
bool available(Kernel kernel);
void fortran_to_rows(const double *fortran, int nx, int ny, int ld, double *const *rows,
                     Kernel kernel);
void rows_to_fortran(const double *const *rows, int nx, int ny, int ld, double *fortran,
                     Kernel kernel);

// A new row-pointer matrix from zvAlloc2dGrid holding the Fortran matrix,
// to be released with zvFree2dGrid(matrix, nx, ny).  When the core cannot
// provide the row array it returns null for nx > 0; nothing is copied then.
inline double **new_rows(const double *fortran, int nx, int ny, int ld) {
    double **rows = nullptr;
    zvAlloc2dGrid(&rows, nx, ny);
    if (rows != nullptr) fortran_to_rows(fortran, nx, ny, ld, rows);
    return rows;
}

// True when new_rows could not provide the nx rows of a matrix: the core
// must not be called with it.
inline bool missing(const double *const *rows, int nx) { return rows == nullptr && nx > 0; }

}  // namespace zvmatrix

#endif
