// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The 3-D surface procedures called from Fortran: which stub each calls,
// with which addresses (contiguous arrays in place, the option word at the
// caller's own address, counts and ld from x, y and the levels), the
// logical of zvot3d, strided, empty and read-only arrays, and the shapes of
// z that are refused.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "grid_checks.h"
#include "read_only_page.h"
#include "recorder.h"
#include "stub_spy.h"

using stubspy::A;
using stubspy::forward;

// Stand in front of the stub library's 3-D stubs: the module library finds
// these first.
extern "C" {
void zvmeshf95_(A a1, A a2, A a3, A a4, A a5, A a6, A a7) {
    forward("zvmeshf95_", a1, a2, a3, a4, a5, a6, a7);
}
void zvmeshcf95_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9) {
    forward("zvmeshcf95_", a1, a2, a3, a4, a5, a6, a7, a8, a9);
}
void zvot3df95_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8) {
    forward("zvot3df95_", a1, a2, a3, a4, a5, a6, a7, a8);
}
void zvot3dcf95_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9) {
    forward("zvot3dcf95_", a1, a2, a3, a4, a5, a6, a7, a8, a9);
}
void zvsurf3df95_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9) {
    forward("zvsurf3df95_", a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

void drive_surface(int procedure, const double *x, int nx, const double *y, int ny,
                   const double *z, int mz, int nz, const double *levels, int nlevel,
                   const int *option, const int *side_bits);
void drive_surface_rows(int procedure, const double *x, int nx, const double *y, int ny,
                        const double *z, int mz, int nz, int first, int step,
                        const double *levels, int nlevel, const int *option);
}

namespace {

using gridcheck::rows_of;
using stubspy::last_stub;
using zvcore::Call;

// What a stub takes after x, y, z, nx, ny and the option word, before ld.
enum class Extra { Levels, None, Flag };

struct Case {
    const char *procedure;
    int number;  // as the drivers take it
    const char *stub;
    const char *core;
    Extra extra;
};

void PrintTo(const Case &c, std::ostream *out) { *out << c.procedure; }

const Case procedures[] = {
    {"zvmesh", 0, "zvmeshf95_", "c_zvot3dc", Extra::None},
    {"zvmeshc", 1, "zvmeshcf95_", "c_zvot3dc", Extra::Levels},
    {"zvot3d", 2, "zvot3df95_", "c_zvot3dc", Extra::Flag},
    {"zvot3dc", 3, "zvot3dcf95_", "c_zvot3dc", Extra::Levels},
    {"zvsurf3d", 4, "zvsurf3df95_", "c_zvsurf3d", Extra::Levels},
};

std::size_t stub_arity(const Case &c) {
    return c.extra == Extra::Levels ? 9u : c.extra == Extra::Flag ? 8u : 7u;
}

// x(nx), y(ny), z(mz, nz), levels(nlevel): every value distinct.
struct Arrays {
    int nx, ny, mz, nz, nlevel;
    std::vector<double> x, y, z, levels;
    int option = 7;
    int side_bits = 1;

    Arrays(int nx_, int ny_, int mz_, int nz_, int nlevel_ = 4)
        : nx(nx_), ny(ny_), mz(mz_), nz(nz_), nlevel(nlevel_),
          x(gridcheck::ramp(static_cast<std::size_t>(nx), 10.0, 2.0)),
          y(gridcheck::ramp(static_cast<std::size_t>(ny), -3.0, -0.5)),
          z(gridcheck::ramp(static_cast<std::size_t>(mz) * static_cast<std::size_t>(nz), 0.5, 1.0)),
          levels(gridcheck::ramp(static_cast<std::size_t>(nlevel), -1.5, 0.25)) {}

    void call(const Case &c) const {
        drive_surface(c.number, x.data(), nx, y.data(), ny, z.data(), mz, nz, levels.data(),
                      nlevel, &option, &side_bits);
    }
};

class SurfaceProcedure : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { stubspy::forget_calls(); }
};

TEST_P(SurfaceProcedure, HandsItsStubTheCallersStorageInPlace) {
    const Case &c = GetParam();
    const Arrays in(10, 20, 10, 20);
    in.call(c);

    ASSERT_EQ(last_stub.name, c.stub);
    const std::vector<const void *> &got = last_stub.args;
    ASSERT_EQ(got.size(), stub_arity(c));
    EXPECT_EQ(got[0], in.x.data());
    EXPECT_EQ(got[1], in.y.data());
    EXPECT_EQ(got[2], in.z.data()) << "contiguous z in place";
    EXPECT_EQ(last_stub.integers[3], 10);
    EXPECT_EQ(last_stub.integers[4], 20);
    EXPECT_EQ(got[5], &in.option) << "the caller's own option word";
    if (c.extra == Extra::Levels) {
        EXPECT_EQ(got[6], in.levels.data());
        EXPECT_EQ(last_stub.integers[7], 4);
    }
    EXPECT_EQ(last_stub.integers.back(), 10) << "ld is the extent of x";
    EXPECT_EQ(in.option, 7);

    const Call *call = zvcore::last(c.core);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(2).rows, rows_of(in.z, 10, 20, 10));
}

TEST_P(SurfaceProcedure, EmptyXAndLevelsStillReachTheStub) {
    const Case &c = GetParam();
    const Arrays in(0, 20, 0, 20, 0);
    in.call(c);

    ASSERT_EQ(last_stub.name, c.stub);
    ASSERT_EQ(last_stub.args.size(), stub_arity(c));
    EXPECT_EQ(last_stub.integers[3], 0);
    EXPECT_EQ(last_stub.integers[4], 20);
    EXPECT_EQ(last_stub.integers.back(), 0) << "ld = nx = 0";
    if (c.extra == Extra::Levels) {
        EXPECT_EQ(last_stub.integers[7], 0) << "no levels";
    }
    const Call *call = zvcore::last(c.core);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(3).integer, 0);
}

// z must have exactly as many rows as x has elements and at least as many
// columns as y: otherwise the stub would read it with the wrong leading
// dimension or past its end.  More columns than y needs are fine.
TEST_P(SurfaceProcedure, RefusesAZOfAnotherShapeBeforeAnyStubCall) {
    const Case &c = GetParam();
    const struct {
        int mz, nz;
        bool refused;
    } shapes[] = {{11, 20, true}, {9, 20, true}, {10, 19, true}, {0, 20, true}, {10, 21, false}};
    for (const auto &s : shapes) {
        SCOPED_TRACE("z of " + std::to_string(s.mz) + " x " + std::to_string(s.nz) +
                     " for x of 10, y of 20");
        stubspy::forget_calls();
        const Arrays in(10, 20, s.mz, s.nz);
        in.call(c);

        if (s.refused) {
            EXPECT_EQ(last_stub.name, "") << "a stub was called";
            EXPECT_EQ(zvcore::count(c.core), 0u);
            ASSERT_EQ(zvcore::count("zvabort"), 1u);
            EXPECT_EQ(zvcore::last("zvabort")->args.at(0).text,
                      std::string(c.procedure) + ": z has shape (" + std::to_string(s.mz) + ", " +
                          std::to_string(s.nz) + "), x and y need (10, 20 or more)");
        } else {
            ASSERT_EQ(last_stub.name, c.stub);
            EXPECT_EQ(last_stub.integers.back(), 10);
            EXPECT_EQ(zvcore::count("zvabort"), 0u);
        }
    }
}

// Every second row of a 20 x 20 z, with x of 10 and y of 20: the stub gets
// a contiguous 10 x 20 copy with ld 10, and z is unchanged afterwards.
TEST_P(SurfaceProcedure, AStridedZReachesTheStubAsAContiguousCopy) {
    const Case &c = GetParam();
    const Arrays in(10, 20, 20, 20);
    const std::vector<double> z_before = in.z;
    std::vector<double> section;
    for (int j = 0; j < 20; ++j) {
        for (int i = 0; i < 20; i += 2) section.push_back(in.z[static_cast<std::size_t>(i + 20 * j)]);
    }

    drive_surface_rows(c.number, in.x.data(), 10, in.y.data(), 20, in.z.data(), 20, 20, 1, 2,
                       in.levels.data(), 4, &in.option);

    ASSERT_EQ(last_stub.name, c.stub);
    EXPECT_NE(last_stub.args[2], in.z.data());
    EXPECT_EQ(last_stub.integers[3], 10);
    EXPECT_EQ(last_stub.integers.back(), 10) << "ld is the extent of x";
    const Call *call = zvcore::last(c.core);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(2).rows, rows_of(section, 10, 20, 10));
    EXPECT_EQ(in.z, z_before);
}

INSTANTIATE_TEST_SUITE_P(All, SurfaceProcedure, testing::ValuesIn(procedures),
                         [](const testing::TestParamInfo<Case> &param) {
                             return std::string(param.param.procedure);
                         });

// zvot3d hands its stub 1 for any non-zero storage of its logical, 0 for zero.
TEST(SurfaceLogical, Zvot3dHandsItsStubOneOrZero) {
    const Case &zvot3d = procedures[2];
    for (const auto &[bits, expected] :
         {std::pair{0, 0}, std::pair{1, 1}, std::pair{-1, 1}, std::pair{256, 1}}) {
        SCOPED_TRACE("logical storage " + std::to_string(bits));
        stubspy::forget_calls();
        Arrays in(3, 2, 3, 2);
        in.side_bits = bits;
        in.call(zvot3d);

        ASSERT_EQ(last_stub.name, "zvot3df95_");
        EXPECT_EQ(last_stub.integers[6], expected);
    }
}

// Sections of storage the program may only read: writing a copy back
// would end the program.
TEST(SurfaceReadOnly, SectionsOfReadOnlyStorageAreReadNotWrittenBack) {
    constexpr int mx = 4;
    constexpr int ny = 3;
    const ReadOnlyPage page;
    ASSERT_NE(page.reals, nullptr);
    const double *z = page.reals;
    const double *x = z + mx * ny;
    const double *y = x + 2;
    const double *levels = y + ny;
    const int option = 0;
    zvcore::clear();

    drive_surface_rows(4, x, 2, y, ny, z, mx, ny, 1, 2, levels, 2, &option);

    const Call *call = zvcore::last("c_zvsurf3d");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(2).rows,
              (std::vector<std::vector<double>>{{1.0, 5.0, 9.0}, {3.0, 7.0, 11.0}}));
    EXPECT_EQ(call->args.at(6).reals, (std::vector<double>{18.0, 19.0}));
}

}  // namespace
