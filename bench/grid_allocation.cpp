// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The one real work of the benchmarks' null core: row-pointer matrices,
// which the shade, image and surface stubs fill, in one block as a core
// allocates them.
#include <cstddef>
#include <cstdlib>

#include "core.h"

void zvAlloc2dGrid(double ***matrix, int nx, int ny) {
    const std::size_t rows = nx > 0 ? static_cast<std::size_t>(nx) : 0;
    const std::size_t columns = ny > 0 ? static_cast<std::size_t>(ny) : 0;
    const std::size_t row_bytes = (rows > 0 ? rows : 1) * sizeof(double *);
    void *block = std::malloc(row_bytes + rows * columns * sizeof(double));
    auto **row = static_cast<double **>(block);
    if (block != nullptr) {
        auto *data = reinterpret_cast<double *>(static_cast<char *>(block) + row_bytes);
        for (std::size_t i = 0; i < rows; ++i) row[i] = data + i * columns;
    }
    *matrix = row;
}

void zvFree2dGrid(double **matrix, int, int) { std::free(matrix); }
