// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// What the 3-D surface stubs cost at 1024 x 1024 beside memcpy of the same
// 8 MiB: zvot3dcf95_ copies z into a matrix from the core's zvAlloc2dGrid,
// zvsurf3df95_ into a row array and 1024 rows of its own.  Both transpose,
// so each reads z with a stride of 8 KiB where memcpy streams.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "summary.h"

extern "C" {
void zvot3dcf95_(const double *x, const double *y, const double *z, const int *nx, const int *ny,
                 const int *option, const double *levels, const int *nlevels, const int *ld);
void zvsurf3df95_(const double *x, const double *y, const double *z, const int *nx,
                  const int *ny, const int *option, const double *levels, const int *nlevels,
                  const int *ld);
}

namespace {

constexpr int n = 1024;

struct Surface {
    std::vector<double> x = std::vector<double>(n, 0.5);
    std::vector<double> y = std::vector<double>(n, 1.5);
    std::vector<double> z = std::vector<double>(static_cast<std::size_t>(n) * n, 2.5);
    std::vector<double> copy = std::vector<double>(z.size());
    double levels[4] = {0.0, 1.0, 2.0, 3.0};
    int nlevels = 4;
    int count = n;
    int option = 0;
};

Surface &surface() {
    static Surface s;
    return s;
}

void bench_memcpy() {
    Surface &s = surface();
    std::memcpy(s.copy.data(), s.z.data(), s.z.size() * sizeof(double));
    benchmark::ClobberMemory();
}

void bench_zvot3dcf95() {
    Surface &s = surface();
    zvot3dcf95_(s.x.data(), s.y.data(), s.z.data(), &s.count, &s.count, &s.option, s.levels,
                &s.nlevels, &s.count);
}

void bench_zvsurf3df95() {
    Surface &s = surface();
    zvsurf3df95_(s.x.data(), s.y.data(), s.z.data(), &s.count, &s.count, &s.option, s.levels,
                 &s.nlevels, &s.count);
}

const bool registered = [] {
    using zvbench::add_call;
    const char *const copy = "memcpy of 1024 x 1024 reals";
    using zvbench::conversion_1024;
    const char *const contour_surface = "zvot3dcf95_, 1024 x 1024";
    const char *const surface = "zvsurf3df95_, 1024 x 1024";
    add_call(copy, bench_memcpy);
    add_call(contour_surface, bench_zvot3dcf95, {copy, conversion_1024});
    add_call(surface, bench_zvsurf3df95, {copy, conversion_1024});
    zvbench::add_time_goal("zvot3dcf95_ 1024^2, time / conversion alone", contour_surface,
                           conversion_1024, 1.2);
    zvbench::add_time_goal("zvsurf3df95_ 1024^2, time / conversion alone", surface,
                           conversion_1024, 1.2);
    return true;
}();

}  // namespace
