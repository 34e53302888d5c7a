// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// A Fortran matrix whose last element lies beyond 2^31 positions: nx = 1,
// ld = 2^20, ny = 4096 spans 2^32 reals (32 GiB) of address space, of which
// a sparse mapping backs only the pages of the elements a stub reads.
// Element (0, j) holds 0.5 + j.
#ifndef ZEVRIX_TESTS_SUPPORT_SPARSE_COLUMNS_H
#define ZEVRIX_TESTS_SUPPORT_SPARSE_COLUMNS_H

#include <sys/mman.h>

#include <cstddef>
#include <vector>

struct SparseColumns {
    static constexpr int nx = 1;
    static constexpr int ld = 1 << 20;
    static constexpr int ny = 4096;
    static constexpr std::size_t span = static_cast<std::size_t>(ld) * ny * sizeof(double);

    double *z = nullptr;  // null when the machine gives no such mapping
    std::vector<double> row;  // what a row-pointer copy of the matrix holds

    SparseColumns() {
        void *mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped == MAP_FAILED) return;
        z = static_cast<double *>(mapped);
        for (int j = 0; j < ny; ++j) {
            z[static_cast<std::ptrdiff_t>(ld) * j] = 0.5 + j;
            row.push_back(0.5 + j);
        }
    }
    ~SparseColumns() {
        if (z != nullptr) munmap(z, span);
    }
    SparseColumns(const SparseColumns &) = delete;
    SparseColumns &operator=(const SparseColumns &) = delete;
};

#endif
