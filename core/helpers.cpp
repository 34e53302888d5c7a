// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The core's own helpers that really work: row-pointer matrices, the grid
// reader and the coordinate transforms.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "record.h"

using namespace zvcore;

namespace {

// Linear interpolation in n samples at fractional index t, clamped to the ends.
double interpolate(const double *samples, int n, double t) {
    if (n <= 0 || samples == nullptr) return t;
    if (n == 1 || t <= 0.0) return samples[0];
    if (t >= n - 1) return samples[n - 1];
    const int i = static_cast<int>(std::floor(t));
    const double f = t - i;
    return samples[i] + f * (samples[i + 1] - samples[i]);
}

// Bilinear interpolation in an nx by ny grid read through at(i, j).
template <typename At>
double interpolate2(At at, int nx, int ny, double x, double y) {
    if (nx <= 0 || ny <= 0) return 0.0;
    const double cx = std::clamp(x, 0.0, static_cast<double>(nx - 1));
    const double cy = std::clamp(y, 0.0, static_cast<double>(ny - 1));
    const int i = std::min(static_cast<int>(std::floor(cx)), std::max(nx - 2, 0));
    const int j = std::min(static_cast<int>(std::floor(cy)), std::max(ny - 2, 0));
    const int i1 = std::min(i + 1, nx - 1);
    const int j1 = std::min(j + 1, ny - 1);
    const double fx = cx - i;
    const double fy = cy - j;
    const double bottom = at(i, j) + fx * (at(i1, j) - at(i, j));
    const double top = at(i, j1) + fx * (at(i1, j1) - at(i, j1));
    return bottom + fy * (top - bottom);
}

// One block: nx row addresses followed by the nx * ny reals, zeroed.  A count
// of 0 or less gives an empty matrix that still frees cleanly.  Null when the
// block's size does not fit in a size_t (65536 x 65536 reals with 4-byte
// pointers), as for any block the memory cannot hold: a size that wrapped
// would give a small block that the rows overrun.
double **new_grid(int nx, int ny) {
    const std::size_t rows = nx > 0 ? static_cast<std::size_t>(nx) : 0;
    const std::size_t columns = ny > 0 ? static_cast<std::size_t>(ny) : 0;
    if (rows > SIZE_MAX / sizeof(double *)) return nullptr;
    const std::size_t row_bytes = std::max<std::size_t>(rows, 1) * sizeof(double *);
    if (columns != 0 && rows > (SIZE_MAX - row_bytes) / sizeof(double) / columns) return nullptr;
    void *block = std::calloc(1, row_bytes + rows * columns * sizeof(double));
    auto **row = static_cast<double **>(block);
    auto *data = reinterpret_cast<double *>(static_cast<char *>(block) + row_bytes);
    if (block != nullptr) {
        for (std::size_t i = 0; i < rows; ++i) row[i] = data + i * columns;
    }
    return row;
}

}  // namespace

extern "C" {

// A refused allocation (refuse_grid_allocations) stores null, as a core out
// of memory does.
void zvAlloc2dGrid(double ***matrix, int nx, int ny) {
    double **row = grid_allocation_refused() ? nullptr : new_grid(nx, ny);
    if (matrix != nullptr) *matrix = row;
    record(__func__, {address(matrix), integer(nx), integer(ny)}, address(row));
}

void zvFree2dGrid(double **matrix, int nx, int ny) {
    record(__func__, {address(matrix), integer(nx), integer(ny)});
    std::free(matrix);
}

double zvf2evalr(int ix, int iy, void *grid) {
    const auto *g = static_cast<const ZvEvalGrid *>(grid);
    const double value =
        g != nullptr && g->data != nullptr ? g->data[ix + static_cast<long long>(iy) * g->nx] : 0.0;
    record(__func__, {integer(ix), integer(iy), address(grid)}, real(value));
    return value;
}

void zvtr0(double x, double y, double *tx, double *ty, void *data) {
    record(__func__, {real(x), real(y), address(tx), address(ty), address(data)});
    if (tx != nullptr) *tx = x;
    if (ty != nullptr) *ty = y;
}

void zvtr1(double x, double y, double *tx, double *ty, void *grid) {
    record(__func__, {real(x), real(y), address(tx), address(ty), address(grid)});
    const auto *g = static_cast<const ZvCoordGrid *>(grid);
    if (tx != nullptr) *tx = g != nullptr ? interpolate(g->xg, g->nx, x) : x;
    if (ty != nullptr) *ty = g != nullptr ? interpolate(g->yg, g->ny, y) : y;
}

void zvtr2f(double x, double y, double *tx, double *ty, void *grid) {
    record(__func__, {real(x), real(y), address(tx), address(ty), address(grid)});
    const auto *g = static_cast<const ZvCoordGrid *>(grid);
    const auto in = [g](const double *samples) {
        return
            [g, samples](int i, int j) { return samples[i + static_cast<long long>(j) * g->nx]; };
    };
    if (tx != nullptr) {
        *tx = g != nullptr && g->xg != nullptr ? interpolate2(in(g->xg), g->nx, g->ny, x, y) : x;
    }
    if (ty != nullptr) {
        *ty = g != nullptr && g->yg != nullptr ? interpolate2(in(g->yg), g->nx, g->ny, x, y) : y;
    }
}

void zvtr2(double x, double y, double *tx, double *ty, void *grid2) {
    record(__func__, {real(x), real(y), address(tx), address(ty), address(grid2)});
    const auto *g = static_cast<const ZvCoordGrid2 *>(grid2);
    const auto in = [](const double *const *rows) {
        return [rows](int i, int j) { return rows[i][j]; };
    };
    if (tx != nullptr) {
        *tx = g != nullptr && g->xg != nullptr ? interpolate2(in(g->xg), g->nx, g->ny, x, y) : x;
    }
    if (ty != nullptr) {
        *ty = g != nullptr && g->yg != nullptr ? interpolate2(in(g->yg), g->nx, g->ny, x, y) : y;
    }
}

void zvabort(const char *message) {
    record(__func__, {text(message)});
    report(message != nullptr ? message : "");
}

int zvGetCursor(void *cursor) {
    const int result = static_cast<int>(reply_result(__func__));
    record(__func__, {address(cursor)}, integer(result));
    return result;
}

}  // extern "C"
