// The straightforward conversion loops between a Fortran matrix (element
// (i, j) at i + ld * j) and a row-pointer matrix: i outer, j inner.  The
// stub layer's blocked conversion must give exactly what these give; the
// benchmarks measure it beside them.  The tests also compare what the core
// received with rows_of.
#ifndef ZEVRIX_TESTS_SUPPORT_MATRIX_REFERENCE_H
#define ZEVRIX_TESTS_SUPPORT_MATRIX_REFERENCE_H

#include <cstddef>
#include <vector>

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

// The rows a row-pointer copy of the Fortran matrix m must hold, as the
// stand-in core records them.
inline std::vector<std::vector<double>> rows_of(const std::vector<double> &m, int nx, int ny,
                                                int ld) {
    std::vector<std::vector<double>> rows(nx > 0 ? static_cast<std::size_t>(nx) : 0);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            rows[i].push_back(m[i + static_cast<std::ptrdiff_t>(ld) * j]);
        }
    }
    return rows;
}

}  // namespace matrixref

#endif
