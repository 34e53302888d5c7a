// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// What an image, a shade and a gridding call of 1024 x 1024 reals cost
// beside their physical floor: each stub copies the whole matrix once (the
// image and the shade into a row-pointer matrix it allocates, the gridding
// result out of one), so the floor is a memcpy of the same 8 MiB, into
// storage kept from call to call (the surface benchmark's) and into a block
// allocated and released with every call, as the stub's own matrix is; and
// the conversion alone, into rows that the core allocated once, which the
// whole calls are judged by.  The stubs are called as Fortran calls them,
// with a contiguous matrix.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "matrix.h"
#include "summary.h"

extern "C" {
void zvimagefr07_(const double *z, const int *nx, const int *ny, const double *xmin,
                  const double *xmax, const double *ymin, const double *ymax, const double *zmin,
                  const double *zmax, const double *valuemin, const double *valuemax,
                  const int *ld);
void zvshades07_(const double *z, const int *nx, const int *ny, const void *defined,
                 const double *xmin, const double *xmax, const double *ymin, const double *ymax,
                 const double *levels, const int *nlevels, const double *fill_width,
                 const int *contour_colour, const double *contour_width, const int *ld,
                 const int *rectangular);
void zvgriddataf95_(const double *x, const double *y, const double *z, const int *npts,
                    const double *xg, const int *gx, const double *yg, const int *gy,
                    double *result, const int *type, const double *data);
}

namespace {

constexpr int side = 1024;
constexpr std::size_t elements = static_cast<std::size_t>(side) * side;
constexpr std::size_t bytes = elements * sizeof(double);

// The caller's matrix and the gridding result, filled once.
struct Storage {
    std::vector<double> matrix = std::vector<double>(elements, 0.5);
    std::vector<double> result = std::vector<double>(elements);
    std::vector<double> coordinates = std::vector<double>(side, 0.25);
};

Storage &storage() {
    static Storage the_storage;
    return the_storage;
}

void memcpy_fresh() {
    void *block = std::malloc(bytes);
    if (block == nullptr) std::abort();
    std::memcpy(block, storage().matrix.data(), bytes);
    benchmark::DoNotOptimize(block);
    benchmark::ClobberMemory();
    std::free(block);
}

void image() {
    static const double bounds[8] = {0, 1, 0, 1, 0, 1, 0, 1};
    const double *b = bounds;
    zvimagefr07_(storage().matrix.data(), &side, &side, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5],
                 &b[6], &b[7], &side);
}

// The conversion that the image and shade stubs make, into a row-pointer
// matrix of the core made once, laid out as the core lays out every one.
void conversion_alone() {
    static double **const rows = [] {
        double **made = nullptr;
        zvAlloc2dGrid(&made, side, side);
        if (made == nullptr) std::abort();
        return made;
    }();
    zvmatrix::fortran_to_rows(storage().matrix.data(), side, side, side, rows);
    benchmark::ClobberMemory();
}

// Three shade ranges with their contours.
void shades() {
    static const double bounds[4] = {0, 1, 0, 1};
    static const double levels[3] = {0.25, 0.5, 0.75};
    static const int nlevels = 3, contour_colour = 2, rectangular = 1;
    static const double fill_width = 1, contour_width = 0.5;
    const double *b = bounds;
    zvshades07_(storage().matrix.data(), &side, &side, nullptr, &b[0], &b[1], &b[2], &b[3], levels,
                &nlevels, &fill_width, &contour_colour, &contour_width, &side, &rectangular);
}

// Four scattered points onto a 1024 x 1024 grid; the result overwrites the
// caller's matrix.
void gridding() {
    static const double points[4] = {0.1, 0.4, 0.6, 0.9};
    static const int npts = 4;
    static const int type = 1;
    static const double parameter = 0.0;
    Storage &s = storage();
    zvgriddataf95_(points, points, points, &npts, s.coordinates.data(), &side, s.coordinates.data(),
                   &side, s.result.data(), &type, &parameter);
}

const bool registered = [] {
    using zvbench::add_call;
    // The surface benchmark's floor: a memcpy into storage it keeps.
    const char *const kept = "memcpy of 1024 x 1024 reals";
    const char *const fresh = "malloc + memcpy + free, 1024 x 1024 reals";
    using zvbench::conversion_1024;
    add_call(fresh, memcpy_fresh, {kept});
    add_call(conversion_1024, conversion_alone, {kept});
    const char *const image_call = "zvimagefr07_, 1024 x 1024";
    const char *const shades_call = "zvshades07_, 1024 x 1024";
    add_call(image_call, image, {kept, fresh, conversion_1024});
    add_call(shades_call, shades, {kept, fresh, conversion_1024});
    zvbench::add_time_goal("zvimagefr07_ 1024^2, time / conversion alone", image_call,
                           conversion_1024, 1.2);
    zvbench::add_time_goal("zvshades07_ 1024^2, time / conversion alone", shades_call,
                           conversion_1024, 1.2);
    add_call("zvgriddataf95_, 1024 x 1024", gridding, {kept, fresh});
    return true;
}();

}  // namespace
