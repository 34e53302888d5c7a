// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The matrix conversions in plain C++, built for every processor: the only
// ones where the processor has no kernel of its own, the ones to compare
// with where it has.
#include "matrix_kernel.h"

namespace zvmatrix {
namespace {

// A 4 x 4 block element by element; the compiler vectorises what the
// processor allows.  Plain C++ has no streaming stores, so a destination
// of any size is written with ordinary ones.
struct PortableBlock {
    static constexpr std::ptrdiff_t size = 4;
    static void transpose(const double *const *s, std::ptrdiff_t m, double *const *d) {
        for (std::ptrdiff_t c = 0; c < size; ++c) {
            for (std::ptrdiff_t r = 0; r < size; ++r) d[c][r] = s[r][m + c];
        }
    }
    static void copy(const double *from, double *to, std::ptrdiff_t n) {
        for (std::ptrdiff_t j = 0; j < n; ++j) to[j] = from[j];
    }
    static void stream(const double *from, double *to, std::ptrdiff_t n) { copy(from, to, n); }
    static void fence() {}
};

}  // namespace

namespace portable {

void fortran_to_rows(const double *fortran, int nx, int ny, int ld, double *const *rows) {
    fortran_to_rows_with<PortableBlock>(fortran, nx, ny, ld, rows);
}

void rows_to_fortran(const double *const *rows, int nx, int ny, int ld, double *fortran) {
    rows_to_fortran_with<PortableBlock>(rows, nx, ny, ld, fortran);
}

}  // namespace portable
}  // namespace zvmatrix
