// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The choice of kernel on a processor that has none of its own: the
// portable conversions, always.  The build takes this source in place of
// matrix.cpp on every processor but x86-64.
#include "matrix.h"

#include "matrix_kernel.h"

namespace zvmatrix {

bool available(Kernel kernel) { return kernel == Kernel::portable; }

// Another kernel is never available here: its name gets the portable one.
void fortran_to_rows(const double *fortran, int nx, int ny, int ld, double *const *rows,
                     Kernel) {
    portable::fortran_to_rows(fortran, nx, ny, ld, rows);
}

void rows_to_fortran(const double *const *rows, int nx, int ny, int ld, double *fortran,
                     Kernel) {
    portable::rows_to_fortran(rows, nx, ny, ld, fortran);
}

void fortran_to_rows(const double *fortran, int nx, int ny, int ld, double *const *rows) {
    portable::fortran_to_rows(fortran, nx, ny, ld, rows);
}

void rows_to_fortran(const double *const *rows, int nx, int ny, int ld, double *fortran) {
    portable::rows_to_fortran(rows, nx, ny, ld, fortran);
}

}  // namespace zvmatrix
