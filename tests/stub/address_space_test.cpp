// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Row-pointer matrices whose size does not fit in the processor's size_t:
// 2^31 - 1 square on every processor, and with 4-byte pointers 65536
// square and 2^30 rows of one real.  The stand-in core provides none, as a
// core out of memory, so a stub that would copy one is refused before it
// reads an element; a size that wrapped would give a small block that the
// copy overruns.  The stub that makes its own copy asks for no block.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "allocation.h"
#include "core.h"
#include "recorder.h"

extern "C" void zvimagef95_(const double *z, const int *nx, const int *ny, const double *xmin,
                            const double *xmax, const double *ymin, const double *ymax,
                            const double *zmin, const double *zmax, const double *dxmin,
                            const double *dxmax, const double *dymin, const double *dymax);
extern "C" void zvsurf3df95_(const double *x, const double *y, const double *z, const int *nx,
                             const int *ny, const int *option, const double *levels,
                             const int *nlevels, const int *ld);

namespace {

struct Extents {
    int nx, ny;
};

std::vector<Extents> beyond_size_t() {
    std::vector<Extents> extents{{INT_MAX, INT_MAX}};
    if (SIZE_MAX <= UINT32_MAX) extents.insert(extents.end(), {{65536, 65536}, {1 << 30, 1}});
    return extents;
}

std::string shown(const Extents &e) {
    return std::to_string(e.nx) + " x " + std::to_string(e.ny);
}

TEST(MatrixBeyondAddressSpace, TheCoreProvidesNone) {
    for (const Extents &e : beyond_size_t()) {
        SCOPED_TRACE(shown(e));
        double **rows = nullptr;
        zvAlloc2dGrid(&rows, e.nx, e.ny);
        EXPECT_EQ(rows, nullptr);
        zvFree2dGrid(rows, e.nx, e.ny);
    }
}

TEST(MatrixBeyondAddressSpace, AStubIsRefusedBeforeReadingTheData) {
    const double z = 1.0;  // one real: a copy of the matrix claimed would overrun it
    const double r[10] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    for (const Extents &e : beyond_size_t()) {
        SCOPED_TRACE(shown(e));
        zvcore::clear();
        zvimagef95_(&z, &e.nx, &e.ny, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7],
                    &r[8], &r[9]);
        const std::vector<zvcore::Call> &log = zvcore::calls();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].name, "zvAlloc2dGrid");
        EXPECT_EQ(log[1].name, "zvabort");
        EXPECT_EQ(log[1].args.at(0).text, "zvimagef95: out of memory");
    }
}

// The next request of the stub layer's allocator is made to fail: if the
// stub asked for nothing, the request after the call still fails.
TEST(MatrixBeyondAddressSpace, TheSurfaceStubAsksForNoBlock) {
    const double one = 1.0;
    const int option = 0, no_levels = 0;
    for (const Extents &e : beyond_size_t()) {
        SCOPED_TRACE(shown(e));
        zvcore::clear();
        zvstub::testing::fail_allocation(1);
        zvsurf3df95_(&one, &one, &one, &e.nx, &e.ny, &option, &one, &no_levels, &e.nx);
        void *after = zvstub::allocate(1, sizeof(double));
        zvstub::release(after);
        zvstub::testing::fail_allocation(0);

        EXPECT_EQ(after, nullptr) << "the stub asked for a block";
        ASSERT_EQ(zvcore::calls().size(), 1u);
        EXPECT_EQ(zvcore::calls()[0].args.at(0).text, "ZVSURF3D: Out of memory");
    }
}

}  // namespace
