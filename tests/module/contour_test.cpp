// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The contour and vector procedures called from Fortran: per transform
// choice, what zvfcont and zvfvect received (the evaluator and the caller's
// matrices behind it, extents and range, levels, the transform as probed and
// its data), and how bounds, strided sections and empty levels come through.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "grid_checks.h"
#include "recorder.h"

namespace {

// The transform choice, numbered as the drivers take it.
enum Choice : int { Shift = 0, Grid1 = 1, Grid2 = 2, Affine = 3 };

}  // namespace

extern "C" {
// With C linkage the symbol carries no parameter types, so the linker can't catch a mismatch with
// the Fortran driver: order and types here have to be kept in step by hand. The arrays of all
// choices are passed on each call, and choice decides which of them reach the core.
void drive_zvcontour_range(int choice, const double *z, int nx, int ny, const int *bounds,
                           const double *levels, int nlevel, const double *xg1, const double *yg1,
                           const double *xg2, const double *yg2, const double *tr);
void drive_zvcontour_all(int choice, const double *z, int nx, int ny, const double *levels,
                         int nlevel, const double *xg1, const double *yg1, const double *xg2,
                         const double *yg2, const double *tr);
// The second component brings its own extents, vnx and vny, so its shape can differ from nx x ny.
// scale goes in by address but is recorded as a plain real.
void drive_zvvectors(int choice, const double *u, int nx, int ny, const double *v, int vnx, int vny,
                     const double *scale, const double *xg1, const double *yg1, const double *xg2,
                     const double *yg2, const double *tr);
// Takes the declared bounds of z instead of extents. The extent of a dimension is upper - lower +
// 1, or zero when upper lies below lower.
void drive_zvcontour_0_all_bounds(const double *z, int lower1, int upper1, int lower2, int upper2,
                                  const double *levels, int nlevel);
// mx is the first extent of the stored matrices, not of the section: the core is expected to see
// mx / 2 rows.
void drive_zvcontour_2_all_rows(const double *z, const double *xg, const double *yg, int mx, int ny,
                                const double *levels, int nlevel);
}

namespace {

using zvcore::Call;
using zvcore::Value;

// The arrays of one call, every value distinct so that a swapped argument
// shows.  Matrices are Fortran matrices: element (i, j) at i + j * nx.
struct Arrays {
    static constexpr int nx = 4;
    static constexpr int ny = 3;
    static constexpr std::size_t cells = nx * ny;
    // The arguments of ramp are count, first value and step: twelve values 0.5, 1.5, ... 11.5, so
    // element (i, j) counted from 0 holds 0.5 + i + 4j.
    std::vector<double> z = gridcheck::ramp(cells, 0.5, 1.0);
    std::vector<double> u = gridcheck::ramp(cells, -1.25, -0.5);
    // The second component has a shape of its own, 2 x 7, but at least the
    // first component's number of elements.
    static constexpr int vnx = 2;
    static constexpr int vny = 7;
    // Fourteen values, 1000 to 1026. Read as a 4 x 3 matrix, the last element used is at 3 + 2 * 4
    // = 11 and holds 1022, so the read stays inside the array.
    std::vector<double> v = gridcheck::ramp(vnx * vny, 1000.0, 2.0);
    std::vector<double> levels = gridcheck::ramp(5, -3.0, 0.75);
    // One coordinate per row and one per column for Grid1 (4 and 3 values), against one per matrix
    // element for Grid2 (12 and 12).
    std::vector<double> xg1 = gridcheck::ramp(nx, 10.0, 2.0);
    std::vector<double> yg1 = gridcheck::ramp(ny, -3.0, -0.5);
    std::vector<double> xg2 = gridcheck::ramp(cells, 100.0, 0.25);
    std::vector<double> yg2 = gridcheck::ramp(cells, -200.0, 0.125);
    std::vector<double> tr{2, 0, 10, 0, 3, 20};  // tx = 2x + 10, ty = 3y + 20
    double scale = 0.375;
    int bounds[4] = {2, 4, 3, 1};  // a range inside z, ly below ky: passed as they are
};

// Returns the recorded call itself, not a copy, so it has to be read before the next
// zvcore::clear(). It throws because GoogleTest's ASSERT macros work only in functions returning
// void; the exception fails the test that called it.
const Call &only_call(const char *name) {
    // Both conditions are needed: the total rules out a further call of another name, the count
    // rules out a single call of the wrong name. Once they hold, last() has a call to point to.
    if (zvcore::calls().size() != 1 || zvcore::count(name) != 1) {
        throw std::runtime_error(std::string("expected exactly one call, of ") + name);
    }
    return *zvcore::last(name);
}

// Checks the record that carries grid coordinates: x array, y array, nx, ny. Equal addresses show
// that nothing was copied, equal values that the length came through as well. It serves both grid
// forms, as the length is taken from the vectors passed in.
void expect_coordinates(const Value &got, const std::vector<double> &xg,
                        const std::vector<double> &yg) {
    // A failed ASSERT leaves just this function, not the calling test. These two guard the
    // indexing of fields below.
    ASSERT_EQ(got.kind, Value::Kind::Record);
    ASSERT_EQ(got.fields.size(), 4u);
    EXPECT_EQ(got.fields[0].address, xg.data());
    EXPECT_EQ(got.fields[0].reals, xg);
    EXPECT_EQ(got.fields[1].address, yg.data());
    EXPECT_EQ(got.fields[1].reals, yg);
    EXPECT_EQ(got.fields[2].integer, Arrays::nx);
    EXPECT_EQ(got.fields[3].integer, Arrays::ny);
}

// The transform and its data as the core received them, for the choice.
void expect_transform(const Value &transform, const Value &data, Choice choice, const Arrays &in) {
    // Probes are stored as x, y pairs, so probes[0] and [1] are the image of (0, 0), and probes[2]
    // and [3] the image of (1, 1).
    ASSERT_EQ(transform.kind, Value::Kind::Function);
    ASSERT_GE(transform.probes.size(), 4u);  // (0, 0) and (1, 1) come first
    switch (choice) {
        case Shift:
            EXPECT_EQ(transform.function, "");
            // The point (0, 0) has to come out as (1, 1): the core counts from 0, the Fortran
            // caller sees its first element at 1.
            EXPECT_EQ(transform.probes[0], 1.0);
            EXPECT_EQ(transform.probes[1], 1.0);
            // This choice has no data of its own, so a null address is expected rather than a
            // record.
            EXPECT_EQ(data.kind, Value::Kind::Address);
            EXPECT_EQ(data.address, nullptr);
            break;
        case Grid1:
            EXPECT_EQ(transform.function, "zvtr1");
            expect_coordinates(data, in.xg1, in.yg1);
            break;
        case Grid2:
            EXPECT_EQ(transform.function, "zvtr2f");
            expect_coordinates(data, in.xg2, in.yg2);
            break;
        case Affine:
            EXPECT_EQ(transform.function, "");
            // With the coefficients in Arrays, (1, 1) becomes 2 * 1 + 10 = 12 and 3 * 1 + 20 = 23.
            // Exchanged x and y coefficients would give other numbers.
            EXPECT_EQ(transform.probes[2], 12.0);
            EXPECT_EQ(transform.probes[3], 23.0);
            EXPECT_EQ(data.kind, Value::Kind::Address);
            EXPECT_EQ(data.address, in.tr.data()) << "the caller's coefficients, not a copy";
            break;
    }
}

// ---------------------------------------------------------------- contours

struct ContourCase {
    // Serves as test name and printed label. The drivers never see it: they are steered by choice
    // and whole alone, so the three have to agree in each table row.
    const char *procedure;
    Choice choice;
    bool whole;  // the _all form
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ContourCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ContourCase &c, std::ostream *out) { *out << c.procedure; }

// Four choices in two forms give eight rows. The names become test names, so they must be unique
// and made of letters, digits and underscores.
const ContourCase contour_procedures[] = {
    {"zvcontour_0", Shift, false},    {"zvcontour_1", Grid1, false},
    {"zvcontour_2", Grid2, false},    {"zvcontour_tr", Affine, false},
    {"zvcontour_0_all", Shift, true}, {"zvcontour_1_all", Grid1, true},
    {"zvcontour_2_all", Grid2, true}, {"zvcontour_tr_all", Affine, true},
};

class ContourProcedure : public testing::TestWithParam<ContourCase> {
protected:
    // The recorder outlives a single test, and only_call counts whatever it holds, so calls left
    // by an earlier test would make the next one throw.
    void SetUp() override { zvcore::clear(); }

    // Runs the procedure of the current parameter on the given arrays and returns the one zvfcont
    // call it led to. An abort recorded by the core would make only_call throw here.
    const Call &call_with(const Arrays &in) {
        const ContourCase &c = GetParam();
        const int nlevel = static_cast<int>(in.levels.size());
        // The whole form has no bounds to pass; its range has to be worked out on the way to the
        // core.
        if (c.whole) {
            drive_zvcontour_all(c.choice, in.z.data(), in.nx, in.ny, in.levels.data(), nlevel,
                                in.xg1.data(), in.yg1.data(), in.xg2.data(), in.yg2.data(),
                                in.tr.data());
        } else {
            drive_zvcontour_range(c.choice, in.z.data(), in.nx, in.ny, in.bounds, in.levels.data(),
                                  nlevel, in.xg1.data(), in.yg1.data(), in.xg2.data(),
                                  in.yg2.data(), in.tr.data());
        }
        const Call &call = only_call("zvfcont");
        // Lets the tests index args 0 to 11 unchecked. In order they are evaluator, matrix, two
        // extents, four range limits, levels, level count, transform and its data.
        if (call.args.size() != 12) throw std::runtime_error("zvfcont takes 12 arguments");
        return call;
    }
};

TEST_P(ContourProcedure, ReadsTheCallersMatrixAndLevelsInPlace) {
    const Arrays in;
    const Call &call = call_with(in);
    EXPECT_EQ(call.args[0].function, "zvf2evalr");
    // Checks the matrix through its evaluator: the address must be the caller's, and the values
    // those of z with leading dimension nx.
    gridcheck::expect_evaluated(call.args[1], in.z.data(), in.z, in.nx, in.ny);
    EXPECT_EQ(call.args[2].integer, in.nx);
    EXPECT_EQ(call.args[3].integer, in.ny);
    EXPECT_EQ(call.args[8].address, in.levels.data());
    EXPECT_EQ(call.args[8].reals, in.levels);
    EXPECT_EQ(call.args[9].integer, 5);
}

TEST_P(ContourProcedure, RangeIsTheCallersOrTheWholeMatrix) {
    const Arrays in;
    const Call &call = call_with(in);
    // Whole forms must give 1, 4, 1, 3. The others must give 2, 4, 3, 1 unchanged; the descending
    // second pair would expose any sorting or clamping on the way.
    const std::vector<long long> expected =
        GetParam().whole ? std::vector<long long>{1, in.nx, 1, in.ny}
                         : std::vector<long long>(std::begin(in.bounds), std::end(in.bounds));
    const std::vector<long long> got = {call.args[4].integer, call.args[5].integer,
                                        call.args[6].integer, call.args[7].integer};
    EXPECT_EQ(got, expected);
}

TEST_P(ContourProcedure, PassesTheTransformOfItsChoiceWithItsData) {
    const Arrays in;
    const Call &call = call_with(in);
    expect_transform(call.args[10], call.args[11], GetParam().choice, in);
}

// TEST_P bodies run only through an instantiation. The lambda replaces the default numeric suffix,
// so a test ends in /zvcontour_1 and can be filtered by procedure.
INSTANTIATE_TEST_SUITE_P(All, ContourProcedure, testing::ValuesIn(contour_procedures),
                         [](const testing::TestParamInfo<ContourCase> &param) {
                             return std::string(param.param.procedure);
                         });

// ----------------------------------------------------------------- vectors

struct VectorCase {
    const char *procedure;
    Choice choice;
};

void PrintTo(const VectorCase &c, std::ostream *out) { *out << c.procedure; }

// Vectors have no whole form and take no range, so one row for each choice covers them.
const VectorCase vector_procedures[] = {
    {"zvvectors_0", Shift},
    {"zvvectors_1", Grid1},
    {"zvvectors_2", Grid2},
    {"zvvectors_tr", Affine},
};

class VectorProcedure : public testing::TestWithParam<VectorCase> {
protected:
    void SetUp() override { zvcore::clear(); }

    // Counterpart of the contour helper for zvfvect. Its eight arguments are evaluator, first and
    // second component, two extents, scale, transform and its data.
    const Call &call_with(const Arrays &in) {
        drive_zvvectors(GetParam().choice, in.u.data(), in.nx, in.ny, in.v.data(), in.vnx, in.vny,
                        &in.scale, in.xg1.data(), in.yg1.data(), in.xg2.data(), in.yg2.data(),
                        in.tr.data());
        const Call &call = only_call("zvfvect");
        if (call.args.size() != 8) throw std::runtime_error("zvfvect takes 8 arguments");
        return call;
    }
};

TEST_P(VectorProcedure, ReadsBothComponentsInPlaceWithTheFirstComponentsExtents) {
    const Arrays in;
    const Call &call = call_with(in);
    EXPECT_EQ(call.args[0].function, "zvf2evalr");
    {
        SCOPED_TRACE("first component");
        gridcheck::expect_evaluated(call.args[1], in.u.data(), in.u, in.nx, in.ny);
    }
    {
        SCOPED_TRACE("second component, of another shape");
        // The extents here are those of u, although v was passed as 2 x 7: the core walks v's
        // storage in steps of 4, whatever shape the caller gave it.
        gridcheck::expect_evaluated(call.args[2], in.v.data(), in.v, in.nx, in.ny);
    }
    EXPECT_EQ(call.args[3].integer, in.nx);
    EXPECT_EQ(call.args[4].integer, in.ny);
    EXPECT_EQ(call.args[5].real, in.scale);
}

TEST_P(VectorProcedure, PassesTheTransformOfItsChoiceWithItsData) {
    const Arrays in;
    const Call &call = call_with(in);
    expect_transform(call.args[6], call.args[7], GetParam().choice, in);
}

INSTANTIATE_TEST_SUITE_P(All, VectorProcedure, testing::ValuesIn(vector_procedures),
                         [](const testing::TestParamInfo<VectorCase> &param) {
                             return std::string(param.param.procedure);
                         });

// -------------------------------------------------------------- edge cases

class ContourEdge : public testing::Test {
protected:
    void SetUp() override { zvcore::clear(); }
};

TEST_F(ContourEdge, WholeMatrixCountsFromItsExtentsWhateverTheBounds) {
    // Extents follow from the bounds: 0:10 and -5:5 give 11 each, -2:1 gives 4, 4:4 gives 1, and
    // 1:0 gives 0.
    const struct {
        int lower1, upper1, lower2, upper2;
        int nx, ny;
    } cases[] = {
        {0, 10, -5, 5, 11, 11},
        {-2, 1, 4, 4, 4, 1},
        {1, 0, 1, 3, 0, 3},  // upper below lower: an empty first dimension
    };
    const std::vector<double> levels = {0.5, 1.5};
    for (const auto &c : cases) {
        SCOPED_TRACE("z(" + std::to_string(c.lower1) + ":" + std::to_string(c.upper1) + ", " +
                     std::to_string(c.lower2) + ":" + std::to_string(c.upper2) + ")");
        // SetUp runs once for the whole test, not for each turn of this loop, so the previous
        // case's call has to be dropped here.
        zvcore::clear();
        const std::vector<double> z =
            gridcheck::ramp(static_cast<std::size_t>(c.nx * c.ny), 1.0, 1.0);

        drive_zvcontour_0_all_bounds(z.data(), c.lower1, c.upper1, c.lower2, c.upper2,
                                     levels.data(), 2);

        const Call &call = only_call("zvfcont");
        // In the empty case z has no elements and its data() is no meaningful address, so null is
        // given instead.
        gridcheck::expect_evaluated(call.args.at(1), c.nx > 0 ? z.data() : nullptr, z, c.nx, c.ny);
        const std::vector<long long> got = {call.args.at(2).integer, call.args.at(3).integer,
                                            call.args.at(4).integer, call.args.at(5).integer,
                                            call.args.at(6).integer, call.args.at(7).integer};
        // The range starts at 1 whatever the declared lower bounds are. The empty case gives 0, 3,
        // 1, 0, 1, 3: an upper limit of 0 under a lower limit of 1.
        EXPECT_EQ(got, (std::vector<long long>{c.nx, c.ny, 1, c.nx, 1, c.ny}));
    }
}

TEST_F(ContourEdge, StridedSectionsReachTheCoreAsContiguousCopies) {
    // Every second row of 20 x 3 matrices: 10 x 3 sections.
    constexpr int mx = 20;
    constexpr int nx = 10;
    constexpr int ny = 3;
    const std::vector<double> z = gridcheck::ramp(mx * ny, 1.0, 1.0);
    const std::vector<double> xg = gridcheck::ramp(mx * ny, 100.0, 0.5);
    const std::vector<double> yg = gridcheck::ramp(mx * ny, -100.0, -0.5);
    const std::vector<double> levels = {2.0, 4.0};
    const std::vector<double> z_before = z, xg_before = xg, yg_before = yg;
    // The section of a, with leading dimension nx.
    const auto rows = [](const std::vector<double> &a) {
        std::vector<double> section;
        for (int j = 0; j < ny; ++j) {
            for (int i = 0; i < mx; i += 2)
                section.push_back(a[static_cast<std::size_t>(i + j * mx)]);
        }
        return section;
    };

    drive_zvcontour_2_all_rows(z.data(), xg.data(), yg.data(), mx, ny, levels.data(), 2);

    const Call &call = only_call("zvfcont");
    ASSERT_EQ(call.args.size(), 12u);
    // The address of the temporary can't be known beforehand, so null is passed here; the next
    // check merely demands that it isn't the caller's.
    gridcheck::expect_evaluated(call.args[1], nullptr, rows(z), nx, ny);
    EXPECT_NE(call.args[1].fields.at(0).address, z.data());
    EXPECT_EQ(call.args[8].address, levels.data()) << "contiguous levels stay in place";
    const Value &coordinates = call.args[11];
    ASSERT_EQ(coordinates.fields.size(), 4u);
    EXPECT_NE(coordinates.fields[0].address, xg.data());
    EXPECT_EQ(coordinates.fields[0].reals, rows(xg));
    EXPECT_NE(coordinates.fields[1].address, yg.data());
    EXPECT_EQ(coordinates.fields[1].reals, rows(yg));
    // These compare values, so they show that the caller's matrices hold the same numbers after
    // the call, not that nothing was stored there.
    EXPECT_EQ(z, z_before);
    EXPECT_EQ(xg, xg_before);
    EXPECT_EQ(yg, yg_before);
}

// Bounds outside the matrix reach the core as they are, 0-based looking or
// past the end, and the core refuses them.
TEST_F(ContourEdge, BoundsOutsideTheMatrixReachTheCoreAsTheyAreAndAreRefusedThere) {
    Arrays in;
    const int bounds[4] = {0, 3, 9, 2};
    drive_zvcontour_range(Shift, in.z.data(), in.nx, in.ny, bounds, in.levels.data(), 5,
                          in.xg1.data(), in.yg1.data(), in.xg2.data(), in.yg2.data(), in.tr.data());

    // zvabort has to be the sole recorded call, so a zvfcont entry beside it would fail the test.
    // Of the limits, 0 lies below 1 and 9 beyond the 3 columns; the message repeats all four
    // unaltered.
    EXPECT_EQ(only_call("zvabort").args.at(0).text,
              "zvfcont: the range 0..3, 9..2 lies outside the 4 x 3 matrix");
}

TEST_F(ContourEdge, EmptyLevelsGiveACountOfZeroAndTheCallStillHappens) {
    const Arrays in;

    // Just the count is zero; the pointer still leads to five levels. That none of them is
    // recorded shows that the count, not the storage, sets the length.
    drive_zvcontour_range(Shift, in.z.data(), in.nx, in.ny, in.bounds, in.levels.data(), 0,
                          in.xg1.data(), in.yg1.data(), in.xg2.data(), in.yg2.data(), in.tr.data());

    const Call &call = only_call("zvfcont");
    EXPECT_EQ(call.args.at(9).integer, 0);
    EXPECT_TRUE(call.args.at(8).reals.empty());
}

}  // namespace
