// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The shade procedures called from Fortran: which stub each calls, with
// which addresses (contiguous arrays in place, the scalars at the caller's
// own addresses, the first text buffer in position 4, counts and leading
// dimension from the data), the r flag of each, and how strided, empty and
// read-only sections come through.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "grid_checks.h"
#include "read_only_page.h"
#include "recorder.h"
#include "stub_spy.h"
#include "text_buffers.h"

using stubspy::A;
using stubspy::forward;

// Stand in front of the stub library's shade stubs: the module library
// finds these first.
extern "C" {
// The definitions in this block take the stubs' own external names, trailing underscore included,
// and pass every argument on unchanged under that name. The tests can then read last_stub for what
// arrived and the core's record for what the stub made of it. The number of parameters has to
// match the stub's: here 17 common ones, none for a mapping and the leading dimension, 18 in all.
void zvshade07_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9, A a10, A a11, A a12, A a13,
                A a14, A a15, A a16, A a17, A a18) {
    forward("zvshade07_", a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
            a17, a18);
}
void zvshade17_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9, A a10, A a11, A a12, A a13,
                A a14, A a15, A a16, A a17, A a18, A a19, A a20) {
    forward("zvshade17_", a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
            a17, a18, a19, a20);
}
void zvshade27_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9, A a10, A a11, A a12, A a13,
                A a14, A a15, A a16, A a17, A a18, A a19, A a20) {
    forward("zvshade27_", a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
            a17, a18, a19, a20);
}
void zvshade7_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9, A a10, A a11, A a12, A a13,
               A a14, A a15, A a16, A a17, A a18, A a19) {
    forward("zvshade7_", a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
            a17, a18, a19);
}
// The stubs for several levels have a shorter common part, 13 arguments, but end in two more, the
// leading dimension and the r flag: 13 + 0 + 2 = 15 here, 17 with a pair of coordinate arrays.
void zvshades07_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9, A a10, A a11, A a12, A a13,
                 A a14, A a15) {
    forward("zvshades07_", a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15);
}
void zvshades17_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9, A a10, A a11, A a12, A a13,
                 A a14, A a15, A a16, A a17) {
    forward("zvshades17_", a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
            a17);
}
void zvshades27_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9, A a10, A a11, A a12, A a13,
                 A a14, A a15, A a16, A a17) {
    forward("zvshades27_", a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,
            a17);
}
void zvshades7_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9, A a10, A a11, A a12, A a13,
                A a14, A a15, A a16) {
    forward("zvshades7_", a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}

// The drivers are linked by name alone, so a parameter changed here but not in the driver's
// definition would go unnoticed until the values came through wrong. Counts and the procedure
// number go by value, while flag_bits goes by address together with given, which says whether the
// flag is passed on at all.
void drive_zvshade(int procedure, const double *z, int nx, int ny, const double *levels,
                   int nlevel, const double *xg1, const double *yg1, const double *xg2,
                   const double *yg2, const double *tr, const double *reals, const int *integers,
                   const int *flag_bits, int given);
// Passes on sections, not whole arrays: first is a row number counted from 1 and step the stride,
// and both apply to the levels as well as to the rows. With first 1, step 2 and six levels, levels
// 1, 3 and 5 are taken.
void drive_zvshades_rows(const double *z, const double *xg, const double *yg, int mx, int ny,
                         int first, int step, const double *levels, int nlevel);
}

namespace {

using gridcheck::rows_of;
using stubspy::last_stub;
using zvcore::Call;
using zvcore::Value;

// Decides what follows the scalars in the stub's argument list: nothing for None, two vectors of
// nx and ny elements for Grid1, two nx by ny matrices for Grid2, one array of six coefficients for
// Affine.
enum class Mapping { None, Grid1, Grid2, Affine };

struct Case {
    const char *procedure;
    int number;  // as drive_zvshade takes it
    const char *stub;
    // Selects the core function to look up, c_zvshades or c_zvshade, and with it the argument
    // positions the tests use, since the two lists differ in length and order.
    bool multi;
    Mapping mapping;
};

// Has to stay in the namespace of Case, where GoogleTest finds it by argument-dependent lookup;
// otherwise a failing case would be shown as raw bytes.
void PrintTo(const Case &c, std::ostream *out) { *out << c.procedure; }

// Each row's number equals its index, and the flag test relies on that when it picks rows by
// index. The eleven procedures share eight stubs: a variant ending in an extra r uses the stub of
// its plain namesake and differs from it in the flag.
const Case procedures[] = {
    {"zvshade_single_0", 0, "zvshade07_", false, Mapping::None},
    {"zvshade_single_1", 1, "zvshade17_", false, Mapping::Grid1},
    {"zvshade_single_2", 2, "zvshade27_", false, Mapping::Grid2},
    {"zvshade_single_tr", 3, "zvshade7_", false, Mapping::Affine},
    {"zvshades_multiple_0", 4, "zvshades07_", true, Mapping::None},
    {"zvshades_multiple_1", 5, "zvshades17_", true, Mapping::Grid1},
    {"zvshades_multiple_1r", 6, "zvshades17_", true, Mapping::Grid1},
    {"zvshades_multiple_2", 7, "zvshades27_", true, Mapping::Grid2},
    {"zvshades_multiple_2r", 8, "zvshades27_", true, Mapping::Grid2},
    {"zvshades_multiple_tr", 9, "zvshades7_", true, Mapping::Affine},
    {"zvshades_multiple_trr", 10, "zvshades7_", true, Mapping::Affine},
};

// The arrays and scalars of one call, every value distinct.
struct Arrays {
    static constexpr int nx = 4;
    static constexpr int ny = 3;
    // The size of the data and also of the two-dimensional coordinates, which have the same shape:
    // 4 x 3 = 12.
    static constexpr std::size_t cells = nx * ny;
    std::vector<double> z = gridcheck::ramp(cells, 0.5, 1.0);
    std::vector<double> levels = gridcheck::ramp(5, -3.0, 0.75);
    std::vector<double> xg1 = gridcheck::ramp(nx, 10.0, 2.0);
    std::vector<double> yg1 = gridcheck::ramp(ny, -3.0, -0.5);
    std::vector<double> xg2 = gridcheck::ramp(cells, 100.0, 0.25);
    std::vector<double> yg2 = gridcheck::ramp(cells, -200.0, 0.125);
    std::vector<double> tr{2, 0, 10, 0, 3, 20};
    double reals[10] = {-1.0, 2.0, -3.0, 4.0, 0.25, 0.75, 0.125, 1.5, 2.5, 3.5};
    int integers[3] = {7, 11, 13};

    // The defaults pass a flag that is present and holds 1. The address of flag_bits is that of a
    // parameter, valid only until this function returns, so the tests compare the flag by value
    // and never by address.
    void call(const Case &c, int flag_bits = 1, bool given = true) const {
        drive_zvshade(c.number, z.data(), nx, ny, levels.data(), static_cast<int>(levels.size()),
                      xg1.data(), yg1.data(), xg2.data(), yg2.data(), tr.data(), reals,
                      integers, &flag_bits, given ? 1 : 0);
    }

    // The addresses the stub must receive after the text buffer in position
    // 4 and before the mapping's arguments.
    std::vector<const void *> scalar_addresses(bool multi) const {
        const double *r = reals;
        const int *k = integers;
        // Nine entries, for arguments 4 to 12. The null one is entry 5, hence argument 9, where
        // the level count is checked by value instead.
        if (multi) return {&r[0], &r[1], &r[2], &r[3], levels.data(), nullptr, &r[4], &k[0], &r[5]};
        return {&r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &k[0],
                &r[6], &r[7], &k[1], &r[8], &k[2], &r[9]};
    }
};

class ShadeProcedure : public testing::TestWithParam<Case> {
protected:
    // Clears the record first, so that a procedure that never reached its stub cannot pass on what
    // an earlier test left behind.
    void SetUp() override { stubspy::forget_calls(); }
};

TEST_P(ShadeProcedure, HandsItsStubTheCallersStorageInPlace) {
    const Case &c = GetParam();
    // Has to outlive the checks below, because the recorded pointers are compared with the
    // addresses of its members and vectors.
    const Arrays in;
    in.call(c);

    ASSERT_EQ(last_stub.name, c.stub);
    const std::vector<const void *> &got = last_stub.args;
    // Stops here on a wrong count, as the indexing below would otherwise run past the end. For
    // zvshades_multiple_tr the sum is 13 + 1 + 2 = 16, for zvshade_single_2 it is 17 + 2 + 1 = 20.
    ASSERT_EQ(got.size(), (c.multi ? 13u : 17u) + (c.mapping == Mapping::None     ? 0u
                                                   : c.mapping == Mapping::Affine ? 1u
                                                                                  : 2u) +
                              (c.multi ? 2u : 1u));
    EXPECT_EQ(got[0], in.z.data()) << "contiguous data in place";
    // The extents are compared by value: the caller handed them over by value, so there is no
    // address of its own to expect.
    EXPECT_EQ(last_stub.integers[1], Arrays::nx);
    EXPECT_EQ(last_stub.integers[2], Arrays::ny);
    EXPECT_EQ(got[3], integer_variable(1)) << "the first text buffer's integer variable";
    const std::vector<const void *> scalars = in.scalar_addresses(c.multi);
    for (std::size_t k = 0; k < scalars.size(); ++k) {
        if (scalars[k] == nullptr) continue;  // the level count: a local of the procedure
        EXPECT_EQ(got[4 + k], scalars[k]) << "stub argument " << 5 + k;
    }
    if (c.multi) {
        EXPECT_EQ(last_stub.integers[9], 5) << "the level count";
    }
    // The first mapping argument comes right after the scalars: index 4 + 9 = 13 for several
    // levels, 4 + 13 = 17 for a single one.
    const std::size_t after = 4 + scalars.size();
    switch (c.mapping) {
        case Mapping::None:
            break;
        case Mapping::Grid1:
            EXPECT_EQ(got[after], in.xg1.data());
            EXPECT_EQ(got[after + 1], in.yg1.data());
            break;
        case Mapping::Grid2:
            EXPECT_EQ(got[after], in.xg2.data());
            EXPECT_EQ(got[after + 1], in.yg2.data());
            break;
        case Mapping::Affine:
            EXPECT_EQ(got[after], in.tr.data()) << "the coefficients at the caller's address";
            break;
    }
    // Counted from the end, so that the mapping's length does not matter. With several levels the
    // r flag comes last and the leading dimension before it; the single-level stubs have no flag
    // argument and end in the leading dimension.
    const std::size_t ld = c.multi ? got.size() - 2 : got.size() - 1;
    EXPECT_EQ(last_stub.integers[ld], Arrays::nx) << "the leading dimension is nx";
}

TEST_P(ShadeProcedure, TheCoreDrawsTheCallersMatrix) {
    const Case &c = GetParam();
    const Arrays in;
    in.call(c);

    const Call *call = zvcore::last(c.multi ? "c_zvshades" : "c_zvshade");
    ASSERT_NE(call, nullptr);
    // Compares contents row by row, which also shows that the column-major storage was read with
    // the right leading dimension: row 0 of the 4 x 3 data is elements 0, 4 and 8.
    EXPECT_EQ(call->args.at(0).rows, rows_of(in.z, Arrays::nx, Arrays::ny, Arrays::nx));
    EXPECT_EQ(call->args.at(3).address, nullptr);
    if (c.mapping == Mapping::Grid2) {
        // The grid structure's position in the core's argument list, 16 or 20; its first two
        // fields hold the x and y coordinate matrices.
        const Value &grid = call->args.at(c.multi ? 16 : 20);
        ASSERT_EQ(grid.fields.size(), 4u);
        EXPECT_EQ(grid.fields[0].rows, rows_of(in.xg2, Arrays::nx, Arrays::ny, Arrays::nx));
        EXPECT_EQ(grid.fields[1].rows, rows_of(in.yg2, Arrays::nx, Arrays::ny, Arrays::nx));
    }
}

INSTANTIATE_TEST_SUITE_P(All, ShadeProcedure, testing::ValuesIn(procedures),
                         [](const testing::TestParamInfo<Case> &param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, which the procedure names
                             // satisfy.
                             return std::string(param.param.procedure);
                         });

// The r flag each procedure hands its stub and the stub the core: fixed,
// or the logical as 1 or 0 whatever non-zero pattern it holds.
TEST(ShadeRectangularFlag, FixedOrTheLogicalAsOneOrZero) {
    // Where the flag is fixed, the row passes the opposite value, so a procedure that let the
    // caller's flag through would fail. The odd patterns each catch a shortcut: 2 has a clear
    // lowest bit, 256 and 1 << 30 have a zero low byte, and 5 or -1 would arrive unchanged if not
    // turned into 1. Without the optional flag, zvshades_multiple_0 gives 1.
    const struct {
        int procedure;  // index into procedures
        int flag_bits;
        bool given;
        int expected;
    } cases[] = {
        {0, 0, true, 1},   {1, 0, true, 1},    {2, 1, true, 0},   {3, 0, true, 1},
        {4, 0, false, 1},  {4, 0, true, 0},    {4, 1, true, 1},   {4, -1, true, 1},
        {4, 256, true, 1}, {5, 0, true, 1},    {6, 0, true, 0},   {6, 2, true, 1},
        {7, 1, true, 0},   {8, 1, true, 1},    {8, 0, true, 0},   {8, 1 << 30, true, 1},
        {9, 1, true, 0},   {10, 5, true, 1},   {10, 0, true, 0},
    };
    const Arrays in;
    for (const auto &r : cases) {
        const Case &c = procedures[r.procedure];
        SCOPED_TRACE(std::string(c.procedure) + (r.given ? " with " : " without ") +
                     std::to_string(r.flag_bits));
        // Every row needs a fresh record, or a call that went missing would be judged by the one
        // before it.
        stubspy::forget_calls();
        in.call(c, r.flag_bits, r.given);

        // Only the stubs for several levels take the flag as an argument. For a single level it
        // first shows up in the core's call, checked below.
        if (c.multi) {
            ASSERT_EQ(last_stub.name, c.stub);
            EXPECT_EQ(last_stub.integers.back(), r.expected) << "the stub's last argument";
        }
        const Call *call = zvcore::last(c.multi ? "c_zvshades" : "c_zvshade");
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->args.at(c.multi ? 14 : 18).integer, r.expected) << "what the core got";
    }
}

class ShadeSections : public testing::Test {
protected:
    void SetUp() override { stubspy::forget_calls(); }
};

TEST_F(ShadeSections, StridedSectionsReachTheStubAsContiguousCopiesAndComeBackUnchanged) {
    // Every second row of 8 x 3 matrices: 4 x 3 sections; levels 1, 3, 5.
    constexpr int mx = 8;
    constexpr int ny = 3;
    const std::vector<double> z = gridcheck::ramp(mx * ny, 1.0, 1.0);
    const std::vector<double> xg = gridcheck::ramp(mx * ny, 100.0, 0.5);
    const std::vector<double> yg = gridcheck::ramp(mx * ny, -100.0, -0.5);
    const std::vector<double> levels = gridcheck::ramp(6, 0.5, 1.0);
    // Copies to compare with at the end: the procedure works on contiguous copies of the sections,
    // and copying those back must not alter any element, including the skipped rows.
    const auto z_before = z, xg_before = xg, yg_before = yg, levels_before = levels;
    // The section of a as a contiguous matrix, leading dimension mx / 2.
    const auto rows = [](const std::vector<double> &a) {
        std::vector<double> section;
        for (int j = 0; j < ny; ++j) {
            for (int i = 0; i < mx; i += 2) section.push_back(a[static_cast<std::size_t>(i + j * mx)]);
        }
        return rows_of(section, mx / 2, ny, mx / 2);
    };

    drive_zvshades_rows(z.data(), xg.data(), yg.data(), mx, ny, 1, 2, levels.data(), 6);

    ASSERT_EQ(last_stub.name, "zvshades27_");
    ASSERT_EQ(last_stub.args.size(), 17u);
    // The section has gaps, so the caller's own address with leading dimension 4 would describe
    // the wrong elements; a different address shows that a copy was passed.
    EXPECT_NE(last_stub.args[0], z.data());
    EXPECT_EQ(last_stub.integers[1], mx / 2);
    EXPECT_EQ(last_stub.integers[15], mx / 2) << "ld is the section's first extent";
    EXPECT_EQ(last_stub.integers[9], 3);
    const Call *call = zvcore::last("c_zvshades");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(0).rows, rows(z));
    EXPECT_EQ(call->args.at(8).reals, (std::vector<double>{0.5, 2.5, 4.5}));
    ASSERT_EQ(call->args.at(16).fields.size(), 4u);
    EXPECT_EQ(call->args.at(16).fields[0].rows, rows(xg));
    EXPECT_EQ(call->args.at(16).fields[1].rows, rows(yg));
    EXPECT_EQ(z, z_before);
    EXPECT_EQ(xg, xg_before);
    EXPECT_EQ(yg, yg_before);
    EXPECT_EQ(levels, levels_before);
}

TEST_F(ShadeSections, AnEmptySectionStillReachesTheCoreAndIsReleased) {
    constexpr int mx = 4;
    constexpr int ny = 3;
    const std::vector<double> z = gridcheck::ramp(mx * ny, 1.0, 1.0);
    const std::vector<double> levels = gridcheck::ramp(2, 0.5, 1.0);

    // Rows from mx + 1 on, and levels from 3 on: none.
    drive_zvshades_rows(z.data(), z.data(), z.data(), mx, ny, mx + 1, 1, levels.data(), 2);

    ASSERT_EQ(last_stub.args.size(), 17u);
    EXPECT_EQ(last_stub.integers[1], 0);
    EXPECT_EQ(last_stub.integers[2], ny);
    EXPECT_EQ(last_stub.integers[15], 0) << "ld = nx = 0";
    EXPECT_EQ(last_stub.integers[9], 0) << "no levels";
    const Call *call = zvcore::last("c_zvshades");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(1).integer, 0);
    EXPECT_EQ(call->args.at(9).integer, 0);
    // One matrix for the data and one for each coordinate. Equal counts show that matrices without
    // rows are still given back.
    EXPECT_EQ(zvcore::count("zvAlloc2dGrid"), 3u);
    EXPECT_EQ(zvcore::count("zvFree2dGrid"), 3u);
}

TEST_F(ShadeSections, SectionsOfReadOnlyStorageAreReadNotWrittenBack) {
    // Every second row of 4 x 3 matrices in a page the program may only
    // read: writing a copy back would end the program.
    constexpr int mx = 4;
    constexpr int ny = 3;
    // Holds 1, 2, 3 and so on in consecutive elements. The pointers below cut it into three
    // matrices of 12 followed by the levels, so xg starts at 13, yg at 25 and the levels at 37.
    const ReadOnlyPage page;
    ASSERT_NE(page.reals, nullptr);
    const double *z = page.reals;
    const double *xg = z + mx * ny;
    const double *yg = z + 2 * mx * ny;
    const double *levels = z + 3 * mx * ny;

    drive_zvshades_rows(z, xg, yg, mx, ny, 1, 2, levels, 2);

    const Call *call = zvcore::last("c_zvshades");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(0).rows,
              (std::vector<std::vector<double>>{{1.0, 5.0, 9.0}, {3.0, 7.0, 11.0}}));
    // Two levels taken with step 2 leave just the first, element 36 of the page.
    EXPECT_EQ(call->args.at(8).reals, (std::vector<double>{37.0}));
    ASSERT_EQ(call->args.at(16).fields.size(), 4u);
    EXPECT_EQ(call->args.at(16).fields[0].rows,
              (std::vector<std::vector<double>>{{13.0, 17.0, 21.0}, {15.0, 19.0, 23.0}}));
}

}  // namespace
