// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The contour and vector stubs called as Fortran calls them: per transform
// choice, what zvfcont and zvfvect received (the evaluator and its records,
// the scalars, the transform as probed and its data).
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "grid_checks.h"
#include "recorder.h"
#include "stub_call.h"

namespace {

using zvcore::Call;
using zvcore::Value;

// The transform choice of a stub, named by its suffix: 07_, 17_, 27_, 7_.
enum class Choice { Shift, Grid1, Grid2, Affine };

// Pairs a stub with its transform, which decides both the trailing arguments to pass and the
// checks to make.
struct Case {
    const char *stub;
    Choice choice;
};

// Lets GoogleTest report a failing parameter by its stub name.
void PrintTo(const Case &c, std::ostream *out) { *out << c.stub; }

// Each contour test runs once per row, so a stub added here is covered by all of them, provided
// its arguments follow contour_arguments.
const Case contour_stubs[] = {
    {"zvcon07_", Choice::Shift},
    {"zvcon17_", Choice::Grid1},
    {"zvcon27_", Choice::Grid2},
    {"zvcont7_", Choice::Affine},
};

const Case vector_stubs[] = {
    {"zvvec07_", Choice::Shift},
    {"zvvec17_", Choice::Grid1},
    {"zvvec27_", Choice::Grid2},
    {"zvvect7_", Choice::Affine},
};

// The stub names hold only letters, digits and underscores, so they can serve as test name
// suffixes unchanged.
std::string case_name(const testing::TestParamInfo<Case> &param) { return param.param.stub; }

// The inputs of one call, every value distinct so that a swapped or
// recomputed argument shows.  Matrices are Fortran matrices: element (i, j)
// at i + j * nx.
struct Inputs {
    // The integers are members because Fortran arguments are passed by address: the argument lists
    // below point into this object, which must outlive the call.
    int nx;
    int ny;
    int kx = 2, lx = 4, ky = 1, ly = 3;  // 1-based range bounds
    int nlevel = 7;
    double scale = 0.375;
    std::vector<double> z, u, v, levels;
    std::vector<double> xg1, yg1;  // choice 1: nx and ny reals
    std::vector<double> xg2, yg2;  // choice 2: nx * ny reals each
    // A copy of the shared coefficients, so a test can replace them without affecting the others.
    std::vector<double> tr = gridcheck::affine_coefficients;

    Inputs(int nx_, int ny_) : nx(nx_), ny(ny_) {
        // Each extent is widened before multiplying. Both must be zero or more, since a negative
        // one would turn into a huge size; the test of negative extents therefore builds its own
        // arrays.
        const std::size_t cells = static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny);
        z = gridcheck::ramp(cells, 0.5, 1.0);
        u = gridcheck::ramp(cells, -1.25, -0.5);
        v = gridcheck::ramp(cells, 1000.0, 2.0);
        levels = gridcheck::ramp(static_cast<std::size_t>(nlevel), -3.0, 0.75);
        xg1 = gridcheck::ramp(static_cast<std::size_t>(nx), 10.0, 2.0);
        yg1 = gridcheck::ramp(static_cast<std::size_t>(ny), -3.0, -0.5);
        xg2 = gridcheck::ramp(cells, 100.0, 0.25);
        yg2 = gridcheck::ramp(cells, -200.0, 0.125);
    }

    // The trailing coordinate arguments of the choice.
    void append_coordinates(Choice choice, std::vector<void *> &args) {
        // Shift adds nothing, the two grid choices add two arrays each, and the affine choice adds
        // one array of six coefficients.
        switch (choice) {
            case Choice::Shift:
                break;
            case Choice::Grid1:
                args.insert(args.end(), {xg1.data(), yg1.data()});
                break;
            case Choice::Grid2:
                args.insert(args.end(), {xg2.data(), yg2.data()});
                break;
            case Choice::Affine:
                args.push_back(tr.data());
                break;
        }
    }

    std::vector<void *> contour_arguments(Choice choice) {
        // The order is that of the stubs' Fortran argument lists. There are nine common arguments,
        // so the full list has 9 for Shift, 11 for either grid and 10 for Affine.
        std::vector<void *> args{z.data(), &nx, &ny, &kx, &lx, &ky, &ly, levels.data(), &nlevel};
        append_coordinates(choice, args);
        return args;
    }

    std::vector<void *> vector_arguments(Choice choice) {
        // Five common arguments, giving 5, 7, 7 and 6 with the coordinates of the four choices.
        // The vector stubs take no range and no levels.
        std::vector<void *> args{u.data(), v.data(), &nx, &ny, &scale};
        append_coordinates(choice, args);
        return args;
    }
};

// The probe points of the stand-in core, flattened as the probes are (x, y, ...).
std::vector<double> probe_inputs() {
    // Gives what a transform that changes nothing would produce, in the same layout as
    // Value::probes, so the two can be compared whole.
    std::vector<double> flat;
    for (const auto &point : zvcore::probe_points) {
        flat.push_back(point.first);
        flat.push_back(point.second);
    }
    return flat;
}

// The numbers of reals to expect, nxg and nyg, are separate from the extents nx and ny. They
// differ for negative extents, where the record carries the extents as they came but nothing may
// be read. Neither count may exceed the size of its vector.
void expect_coordinate_record(const Value &got, const std::vector<double> &xg,
                              const std::vector<double> &yg, std::size_t nxg, std::size_t nyg,
                              int nx, int ny) {
    ASSERT_EQ(got.kind, Value::Kind::Record);
    ASSERT_EQ(got.fields.size(), 4u);
    // Equal addresses show that the record points at the caller's array and not at a copy; the
    // contents are then checked separately.
    EXPECT_EQ(got.fields[0].address, xg.data());
    EXPECT_EQ(got.fields[0].reals, std::vector<double>(xg.begin(), xg.begin() + nxg));
    EXPECT_EQ(got.fields[1].address, yg.data());
    EXPECT_EQ(got.fields[1].reals, std::vector<double>(yg.begin(), yg.begin() + nyg));
    EXPECT_EQ(got.fields[2].integer, nx);
    EXPECT_EQ(got.fields[3].integer, ny);
}

// The transform and transform data arguments of one call, for the choice.
void expect_transform(const Value &transform, const Value &data, Choice choice, const Inputs &in) {
    // The kind and address are asserted first, because the checks below make sense only for a
    // function the core could call.
    ASSERT_EQ(transform.kind, Value::Kind::Function);
    ASSERT_NE(transform.address, nullptr);
    const auto nx = static_cast<std::size_t>(in.nx);
    const auto ny = static_cast<std::size_t>(in.ny);
    switch (choice) {
        case Choice::Shift:
            // The core knows its own transforms by name. An empty name means it was given some
            // other function, which has to be recognised by its results alone.
            EXPECT_EQ(transform.function, "") << "the stub layer's own zvtr_shift1";
            // (0,0) (1,1) (-0.5,2.25) (1.5,0.5), each coordinate plus 1.
            EXPECT_EQ(transform.probes, (std::vector<double>{1, 1, 2, 2, 0.5, 3.25, 2.5, 1.5}));
            EXPECT_EQ(data.kind, Value::Kind::Address);
            // Adding 1 needs no coordinates, so there is no record to pass.
            EXPECT_EQ(data.address, nullptr);
            break;
        case Choice::Grid1:
            EXPECT_EQ(transform.function, "zvtr1");
            // One-dimensional coordinates: nx reals for x and ny for y, unlike the next choice,
            // which has nx * ny for each.
            expect_coordinate_record(data, in.xg1, in.yg1, nx, ny, in.nx, in.ny);
            // Grid position (1,1) exists only with at least two points each way. For smaller or
            // empty grids the record is still checked, but the probed values are not.
            if (in.nx >= 2 && in.ny >= 2) {
                // zvtr1 at grid positions (0,0) and (1,1) reads the caller's samples.
                ASSERT_GE(transform.probes.size(), 4u);
                EXPECT_EQ(transform.probes[0], in.xg1[0]);
                EXPECT_EQ(transform.probes[1], in.yg1[0]);
                EXPECT_EQ(transform.probes[2], in.xg1[1]);
                EXPECT_EQ(transform.probes[3], in.yg1[1]);
            }
            break;
        case Choice::Grid2:
            EXPECT_EQ(transform.function, "zvtr2f");
            expect_coordinate_record(data, in.xg2, in.yg2, nx * ny, nx * ny, in.nx, in.ny);
            if (in.nx >= 2 && in.ny >= 2) {
                // zvtr2f at (1,1) reads element (1,1) of the caller's matrices.
                ASSERT_GE(transform.probes.size(), 4u);
                EXPECT_EQ(transform.probes[0], in.xg2[0]);
                EXPECT_EQ(transform.probes[1], in.yg2[0]);
                // Probes come in pairs, so 2 and 3 belong to the second point, (1,1). In Fortran
                // order that element lies at 1 + 1 * nx, which is 7 for the 6 x 5 grid; reading
                // the matrix by rows would pick another element.
                EXPECT_EQ(transform.probes[2], in.xg2[1 + nx]);
                EXPECT_EQ(transform.probes[3], in.yg2[1 + nx]);
            }
            break;
        case Choice::Affine:
            // The affine transform and its coefficients are checked in the shared helper, against
            // the caller's own array.
            gridcheck::expect_affine(transform, data, in.tr.data());
            break;
    }
}

// The one call the stub made; null (and a failure) if it made another number.
const Call *only_call(const char *name) {
    // Uses EXPECT because ASSERT works only in functions that return void. Tests therefore assert
    // that the returned pointer is not null before they use it.
    EXPECT_EQ(zvcore::calls().size(), 1u);
    EXPECT_EQ(zvcore::count(name), 1u);
    return zvcore::last(name);
}

// ---------------------------------------------------------------- contours

class ContourStub : public testing::TestWithParam<Case> {
protected:
    // The log is shared by all tests, and only_call counts everything in it.
    void SetUp() override { zvcore::clear(); }

    // The Inputs come from the test because the recorded addresses are compared with its vectors
    // afterwards. A call with an unexpected number of arguments gives null, so tests that have
    // asserted the pointer can index up to args[11].
    const Call *call_with(Inputs &in) {
        stubcall::call(GetParam().stub, in.contour_arguments(GetParam().choice));
        const Call *call = only_call("zvfcont");
        if (call == nullptr) return nullptr;
        EXPECT_EQ(call->args.size(), 12u);
        return call->args.size() == 12 ? call : nullptr;
    }
};

TEST_P(ContourStub, ReadsTheCallersMatrixInPlaceThroughZvf2evalr) {
    Inputs in(6, 5);
    const Call *call = call_with(in);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args[0].kind, Value::Kind::Function);
    EXPECT_EQ(call->args[0].function, "zvf2evalr");
    // Checks the evaluator's data against the caller's own matrix, by address as well as by value,
    // so a stub that copied the matrix would fail even with correct numbers.
    gridcheck::expect_evaluated(call->args[1], in.z.data(), in.z, in.nx, in.ny);
    EXPECT_EQ(call->args[2].integer, 6);
    EXPECT_EQ(call->args[3].integer, 5);
}

TEST_P(ContourStub, PassesRangeBoundsLevelsAndCountUnchanged) {
    Inputs in(6, 5);
    const Call *call = call_with(in);
    ASSERT_NE(call, nullptr);
    // Arguments 2 and 3 are the extents and 4 to 7 the range. Their kind is checked so that a
    // value passed as a real or an address is not taken for a matching integer.
    for (std::size_t k = 2; k <= 7; ++k) EXPECT_EQ(call->args[k].kind, Value::Kind::Integer);
    EXPECT_EQ(call->args[4].integer, 2);
    EXPECT_EQ(call->args[5].integer, 4);
    EXPECT_EQ(call->args[6].integer, 1);
    EXPECT_EQ(call->args[7].integer, 3);
    // The levels are passed in place, with their count following as an argument of its own; the
    // seven recorded reals show that the count and the array agree.
    EXPECT_EQ(call->args[8].address, in.levels.data());
    EXPECT_EQ(call->args[8].reals, in.levels);
    EXPECT_EQ(call->args[9].kind, Value::Kind::Integer);
    EXPECT_EQ(call->args[9].integer, 7);
}

TEST_P(ContourStub, PassesTheTransformOfItsChoiceWithItsData) {
    Inputs in(6, 5);
    const Call *call = call_with(in);
    ASSERT_NE(call, nullptr);
    // Arguments 10 and 11 are the last two of zvfcont: the transform and the data it is to be
    // called with.
    expect_transform(call->args[10], call->args[11], GetParam().choice, in);
}

TEST_P(ContourStub, PassesZeroExtentsThrough) {
    // One extent at a time is zero. The matrix is then empty in both cases, but for the
    // one-dimensional coordinates one of the two arrays still has 5 or 6 reals, which the record
    // must keep.
    for (const auto &extents : {std::make_pair(0, 5), std::make_pair(6, 0)}) {
        SCOPED_TRACE("nx " + std::to_string(extents.first) + ", ny " +
                     std::to_string(extents.second));
        // SetUp clears the log only once per test, while only_call expects a single call in each
        // round.
        zvcore::clear();
        Inputs in(extents.first, extents.second);
        // The range stays at 2..4, 1..3 although the matrix has no elements; the call is still
        // expected to reach zvfcont with the extents unchanged.
        const Call *call = call_with(in);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->args[2].integer, in.nx);
        EXPECT_EQ(call->args[3].integer, in.ny);
        gridcheck::expect_evaluated(call->args[1], in.z.data(), in.z, in.nx, in.ny);
        expect_transform(call->args[10], call->args[11], GetParam().choice, in);
    }
}

INSTANTIATE_TEST_SUITE_P(AllContourStubs, ContourStub, testing::ValuesIn(contour_stubs), case_name);

// ----------------------------------------------------------------- vectors

class VectorStub : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { zvcore::clear(); }

    // The counterpart of the contour fixture's method: zvfvect takes eight arguments, so a
    // non-null result can be indexed up to args[7].
    const Call *call_with(Inputs &in) {
        stubcall::call(GetParam().stub, in.vector_arguments(GetParam().choice));
        const Call *call = only_call("zvfvect");
        if (call == nullptr) return nullptr;
        EXPECT_EQ(call->args.size(), 8u);
        return call->args.size() == 8 ? call : nullptr;
    }
};

TEST_P(VectorStub, ReadsBothComponentsInPlaceWithTheStubsExtents) {
    Inputs in(6, 5);
    const Call *call = call_with(in);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args[0].kind, Value::Kind::Function);
    EXPECT_EQ(call->args[0].function, "zvf2evalr");
    {
        // The trace tells the two components apart, since both go through the same helper and a
        // failure inside it would not say which one is wrong.
        SCOPED_TRACE("first component");
        gridcheck::expect_evaluated(call->args[1], in.u.data(), in.u, in.nx, in.ny);
    }
    {
        SCOPED_TRACE("second component");
        gridcheck::expect_evaluated(call->args[2], in.v.data(), in.v, in.nx, in.ny);
    }
    // One evaluator serves both components, so only the record tells it which matrix to read. A
    // record shared by the two would make both read the same component.
    EXPECT_NE(call->args[1].address, call->args[2].address) << "one record per component";
    EXPECT_EQ(call->args[3].kind, Value::Kind::Integer);
    EXPECT_EQ(call->args[3].integer, 6);
    EXPECT_EQ(call->args[4].kind, Value::Kind::Integer);
    EXPECT_EQ(call->args[4].integer, 5);
}

TEST_P(VectorStub, PassesTheScaleByValue) {
    Inputs in(6, 5);
    const Call *call = call_with(in);
    ASSERT_NE(call, nullptr);
    // The scale arrives by address from Fortran and must be dereferenced by the stub. 0.375 is
    // exact in binary, so plain equality is enough.
    EXPECT_EQ(call->args[5].kind, Value::Kind::Real);
    EXPECT_EQ(call->args[5].real, 0.375);
}

TEST_P(VectorStub, PassesTheTransformOfItsChoiceWithItsData) {
    Inputs in(6, 5);
    const Call *call = call_with(in);
    ASSERT_NE(call, nullptr);
    // For vectors the transform and its data are arguments 6 and 7, and they must meet the same
    // expectations as for contours.
    expect_transform(call->args[6], call->args[7], GetParam().choice, in);
}

TEST_P(VectorStub, PassesZeroExtentsThrough) {
    // As for the contours, but both component matrices have to be passed on empty, each with its
    // own record.
    for (const auto &extents : {std::make_pair(0, 5), std::make_pair(6, 0)}) {
        SCOPED_TRACE("nx " + std::to_string(extents.first) + ", ny " +
                     std::to_string(extents.second));
        zvcore::clear();
        Inputs in(extents.first, extents.second);
        const Call *call = call_with(in);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->args[3].integer, in.nx);
        EXPECT_EQ(call->args[4].integer, in.ny);
        gridcheck::expect_evaluated(call->args[1], in.u.data(), in.u, in.nx, in.ny);
        gridcheck::expect_evaluated(call->args[2], in.v.data(), in.v, in.nx, in.ny);
        expect_transform(call->args[6], call->args[7], GetParam().choice, in);
    }
}

INSTANTIATE_TEST_SUITE_P(AllVectorStubs, VectorStub, testing::ValuesIn(vector_stubs), case_name);

// -------------------------------------------------------------- edge cases

class ContourEdge : public testing::Test {
protected:
    void SetUp() override { zvcore::clear(); }
};

// The stub passes the range as it comes, in neither counting converted to
// the other; the core refuses one with an index outside the matrix (here
// 6 x 8) and reads nothing, and draws one inside it.
TEST_F(ContourEdge, RangeBoundsPassUnconvertedAndTheCoreRefusesOnesOutsideTheMatrix) {
    // Each bound is tested on its own, whatever their order. 7..6 is refused because 7 is beyond
    // nx, although counting upwards it would be empty, while 6..1 is accepted because both ends
    // lie inside. In 1..9 only the last index is wrong, one past ny.
    const struct {
        int kx, lx, ky, ly;
        const char *message;  // null: drawn
    } cases[] = {
        {0, 100, 1, 8, "zvfcont: the range 0..100, 1..8 lies outside the 6 x 8 matrix"},
        {0, -1, 9, 1, "zvfcont: the range 0..-1, 9..1 lies outside the 6 x 8 matrix"},
        {1, 6, 1, 9, "zvfcont: the range 1..6, 1..9 lies outside the 6 x 8 matrix"},
        {7, 6, 1, 8, "zvfcont: the range 7..6, 1..8 lies outside the 6 x 8 matrix"},
        {1, 6, 1, 8, nullptr},
        {6, 1, 8, 8, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.kx) + ".." + std::to_string(c.lx) + ", " +
                     std::to_string(c.ky) + ".." + std::to_string(c.ly));
        zvcore::clear();
        Inputs in(6, 8);
        in.kx = c.kx;
        in.lx = c.lx;
        in.ky = c.ky;
        in.ly = c.ly;
        stubcall::call("zvcon07_", in.contour_arguments(Choice::Shift));
        if (c.message != nullptr) {
            // The refusal must be the only entry in the log: a recorded zvfcont would mean that
            // the range was let through.
            ASSERT_EQ(zvcore::calls().size(), 1u) << "read or drawn";
            EXPECT_EQ(zvcore::calls()[0].name, "zvabort");
            EXPECT_EQ(zvcore::calls()[0].args.at(0).text, c.message);
        } else {
            const Call *call = only_call("zvfcont");
            ASSERT_NE(call, nullptr);
            // An accepted range keeps its order, so 6..1 arrives as 6 and 1 and is not sorted or
            // shifted to count from 0.
            EXPECT_EQ(call->args.at(4).integer, c.kx);
            EXPECT_EQ(call->args.at(5).integer, c.lx);
            EXPECT_EQ(call->args.at(6).integer, c.ky);
            EXPECT_EQ(call->args.at(7).integer, c.ly);
        }
    }
}

TEST_F(ContourEdge, NegativeExtentsReachTheCoreAsEmptyGrids) {
    int nx = -1, ny = -3, kx = 1, lx = 1, ky = 1, ly = 1, nlevel = 0;
    double scale = 1.0;
    // One element each: a grid of the two extents' product, 3, would overrun them.
    std::vector<double> z{1}, u{2}, v{3}, levels{4}, xg{5}, yg{6};
    // Because the two core functions have different argument lists, each row also says where the
    // transform data is found: 11 for zvfcont and 7 for zvfvect.
    struct NegativeCase {
        const char *stub;
        const char *core;
        std::vector<void *> args;
        std::size_t data_argument;
    };
    // The two-dimensional choice is used because its arrays have nx * ny elements, where two
    // negative extents multiply to a positive count.
    const NegativeCase cases[] = {
        {"zvcon27_",
         "zvfcont",
         {z.data(), &nx, &ny, &kx, &lx, &ky, &ly, levels.data(), &nlevel, xg.data(), yg.data()},
         11},
        {"zvvec27_", "zvfvect", {u.data(), v.data(), &nx, &ny, &scale, xg.data(), yg.data()}, 7},
    };
    for (const NegativeCase &c : cases) {
        SCOPED_TRACE(c.stub);
        zvcore::clear();
        stubcall::call(c.stub, c.args);
        const Call *call = only_call(c.core);
        ASSERT_NE(call, nullptr);
        // Zero reals are expected from each array, while the extents must still read -1 and -3:
        // the stub does not turn them into zeros.
        expect_coordinate_record(call->args.at(c.data_argument), xg, yg, 0, 0, -1, -3);
        EXPECT_TRUE(call->args.at(1).rows.empty()) << "nothing read through the evaluator";
    }
}

TEST_F(ContourEdge, NoLevelsPassThroughAsTheyCome) {
    Inputs in(4, 3);
    // Changed after construction, so the array still holds seven levels. The stub has to pass its
    // address with a count of 0, and the core then records no reals from it.
    in.nlevel = 0;
    stubcall::call("zvcon17_", in.contour_arguments(Choice::Grid1));
    const Call *call = zvcore::last("zvfcont");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(8).address, in.levels.data());
    EXPECT_TRUE(call->args.at(8).reals.empty());
    EXPECT_EQ(call->args.at(9).integer, 0);
}

TEST_F(ContourEdge, AffineIdentityReturnsItsInput) {
    for (const char *stub : {"zvcont7_", "zvvect7_"}) {
        SCOPED_TRACE(stub);
        zvcore::clear();
        Inputs in(4, 3);
        // With these coefficients tx = 1x + 0y + 0 and ty = 0x + 1y + 0, so the probes must equal
        // the probe points exactly.
        in.tr = {1, 0, 0, 0, 1, 0};
        const bool contour = std::string(stub) == "zvcont7_";
        stubcall::call(stub, contour ? in.contour_arguments(Choice::Affine)
                                     : in.vector_arguments(Choice::Affine));
        const Call *call = zvcore::last(contour ? "zvfcont" : "zvfvect");
        ASSERT_NE(call, nullptr);
        // The transform and its data are the last two arguments of both core functions, at 10 and
        // 11 for contours and at 6 and 7 for vectors.
        const Value &transform = call->args.at(contour ? 10 : 6);
        const Value &data = call->args.at(contour ? 11 : 7);
        EXPECT_EQ(transform.probes, probe_inputs());
        EXPECT_EQ(data.address, in.tr.data());
    }
}

// tx = (c1 x + c2 y) + c3 with every product and sum rounded on its own.
double affine_unfused(double a, double b, double c, double x, double y) {
    // Storing each step in a volatile double keeps the compiler from joining a product and a sum
    // into one fused operation, and from carrying extra precision into the next step. This gives
    // the reference the transform is held to.
    volatile double ax = a * x;
    volatile double by = b * y;
    volatile double sum = ax + by;
    volatile double result = sum + c;
    return result;
}

TEST_F(ContourEdge, AffineRoundsEveryProductAndSumOnItsOwn) {
    // Chosen so that a fused multiply-add gives a different result: at
    // (1.5, 0.5) for the first product fused, at (-0.5, 2.25) for the second.
    Inputs in(4, 3);
    in.tr = {0.1, 0.3, 0.3, 0.2, 0.6, 0.1};
    const double *c = in.tr.data();
    // Checks the premise before the stub is called. If the fused and unfused results were equal
    // for these coefficients, the comparisons below would pass for either way of computing and
    // prove nothing.
    ASSERT_NE(std::fma(c[0], 1.5, c[1] * 0.5) + c[2], affine_unfused(c[0], c[1], c[2], 1.5, 0.5));
    ASSERT_NE(std::fma(c[1], 2.25, c[0] * -0.5) + c[2],
              affine_unfused(c[0], c[1], c[2], -0.5, 2.25));

    stubcall::call("zvcont7_", in.contour_arguments(Choice::Affine));
    const Call *call = zvcore::last("zvfcont");
    ASSERT_NE(call, nullptr);
    const std::vector<double> &probes = call->args.at(10).probes;
    // Two results per point, tx then ty; this also keeps the indexing in the loop within bounds.
    ASSERT_EQ(probes.size(), 2 * zvcore::probe_points.size());
    for (std::size_t k = 0; k < zvcore::probe_points.size(); ++k) {
        const double x = zvcore::probe_points[k].first;
        const double y = zvcore::probe_points[k].second;
        SCOPED_TRACE("probe (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        // tx uses the first three coefficients and ty the last three. Equality is exact on
        // purpose, as the difference looked for may be a single rounding.
        EXPECT_EQ(probes[2 * k], affine_unfused(c[0], c[1], c[2], x, y));
        EXPECT_EQ(probes[2 * k + 1], affine_unfused(c[3], c[4], c[5], x, y));
    }
}

TEST_F(ContourEdge, ContoursAndVectorsShareTheTwoInternalTransforms) {
    Inputs in(4, 3);
    // Returns the address of the transform the stub passed, or null if the call did not reach the
    // core. The address is copied out, so it stays usable after the next use clears the log.
    const auto transform_of = [&in](const char *stub, Choice choice, bool contour) {
        zvcore::clear();
        stubcall::call(stub, contour ? in.contour_arguments(choice) : in.vector_arguments(choice));
        const Call *call = zvcore::last(contour ? "zvfcont" : "zvfvect");
        return call != nullptr ? call->args.at(contour ? 10 : 6).address : nullptr;
    };
    const void *shift = transform_of("zvcon07_", Choice::Shift, true);
    const void *affine = transform_of("zvcont7_", Choice::Affine, true);
    ASSERT_NE(shift, nullptr);
    ASSERT_NE(affine, nullptr);
    // Two different functions are expected here, so the equalities below cannot hold merely
    // because one function serves for both.
    EXPECT_NE(shift, affine);
    EXPECT_EQ(transform_of("zvvec07_", Choice::Shift, false), shift);
    EXPECT_EQ(transform_of("zvvect7_", Choice::Affine, false), affine);
    // Internal to the stub layer: handed to the core by address only.
    EXPECT_EQ(stubcall::find("zvtr_shift1"), nullptr);
    EXPECT_EQ(stubcall::find("zvtr_affine"), nullptr);
}

}  // namespace
