// What an image and a gridding call of 1024 x 1024 reals cost beside their
// physical floor: each stub copies the whole matrix once (the image into a
// row-pointer matrix it allocates, the gridding result out of one), so the
// floor is a memcpy of the same 8 MiB, into storage kept from call to call
// (the surface benchmark's) and into a block allocated and released with
// every call, as the stub's own matrix is.  The stubs are called as Fortran
// calls them, with a contiguous matrix.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "summary.h"

extern "C" {
void zvimagefr07_(const double *z, const int *nx, const int *ny, const double *xmin,
                  const double *xmax, const double *ymin, const double *ymax, const double *zmin,
                  const double *zmax, const double *valuemin, const double *valuemax,
                  const int *ld);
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
    add_call(fresh, memcpy_fresh, {kept});
    add_call("zvimagefr07_, 1024 x 1024", image, {kept, fresh});
    add_call("zvgriddataf95_, 1024 x 1024", gridding, {kept, fresh});
    return true;
}();

}  // namespace
