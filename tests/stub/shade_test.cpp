// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The shade stubs called as Fortran calls them: per mapping, what c_zvshade
// and c_zvshades received (the row-pointer copy of the data, the scalars in
// order, the r flag, the transform as probed and its data), which matrices
// were allocated and released, and the edge cases of counts, allocation
// failure and positions beyond 2^31.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "grid_checks.h"
#include "recorder.h"
#include "sparse_columns.h"
#include "stub_call.h"

extern "C" void zvshade27_(const double *z, const int *nx, const int *ny, const void *defined,
                           const double *xmin, const double *xmax, const double *ymin,
                           const double *ymax, const double *shade_min, const double *shade_max,
                           const int *shade_cmap, const double *shade_colour,
                           const double *shade_width, const int *min_colour,
                           const double *min_width, const int *max_colour,
                           const double *max_width, const double *xg, const double *yg,
                           const int *ld);

namespace {

using zvcore::Call;
using zvcore::Value;

// The coordinate mapping of a stub, named by its suffix: 07_, 17_, 27_, 7_.
enum class Mapping { None, Grid1, Grid2, Affine };

struct Case {
    const char *stub;
    bool multi;  // c_zvshades; otherwise c_zvshade
    Mapping mapping;
};

void PrintTo(const Case &c, std::ostream *out) { *out << c.stub; }

const Case shade_stubs[] = {
    {"zvshade07_", false, Mapping::None},   {"zvshade17_", false, Mapping::Grid1},
    {"zvshade27_", false, Mapping::Grid2},  {"zvshade7_", false, Mapping::Affine},
    {"zvshades07_", true, Mapping::None},   {"zvshades17_", true, Mapping::Grid1},
    {"zvshades27_", true, Mapping::Grid2},  {"zvshades7_", true, Mapping::Affine},
};

// The inputs of one call, every value distinct so that a swapped argument
// shows.  The matrices are Fortran matrices with leading dimension ld > nx:
// element (i, j) at i + ld * j.
struct Inputs {
    int nx;
    int ny;
    int ld;
    std::vector<double> z, xg2, yg2;       // ld * ny reals each
    std::vector<double> xg1, yg1;          // nx and ny reals
    std::vector<double> tr{2, 0, 10, 0, 3, 20};
    std::vector<double> levels = gridcheck::ramp(4, -1.5, 0.5);
    int nlevels = 4;
    int text[80] = {0x41414141};  // the module layer's text buffer, never read
    // Single range: arguments 5 to 17; multi-range: 5 to 8 and 11 to 13.
    double reals[9] = {-1.0, 2.0, -3.0, 4.0, 0.25, 0.75, 0.125, 1.5, 2.5};
    int integers[3] = {7, 11, 13};
    int rectangular = 1;

    Inputs(int nx_, int ny_, int ld_) : nx(nx_), ny(ny_), ld(ld_) {
        const std::size_t cells = count(ld) * count(ny);
        z = gridcheck::ramp(cells, 0.5, 1.0);
        xg2 = gridcheck::ramp(cells, 100.0, 0.25);
        yg2 = gridcheck::ramp(cells, -200.0, 0.125);
        xg1 = gridcheck::ramp(count(nx), 10.0, 2.0);
        yg1 = gridcheck::ramp(count(ny), -3.0, -0.5);
    }

    static std::size_t count(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

    std::vector<void *> arguments(const Case &c) {
        std::vector<void *> args{z.data(), &nx, &ny, text};
        if (c.multi) {
            args.insert(args.end(), {&reals[0], &reals[1], &reals[2], &reals[3], levels.data(),
                                     &nlevels, &reals[4], &integers[0], &reals[5]});
        } else {
            args.insert(args.end(), {&reals[0], &reals[1], &reals[2], &reals[3], &reals[4],
                                     &reals[5], &integers[0], &reals[6], &reals[7], &integers[1],
                                     &reals[8], &integers[2], &reals[0]});
        }
        switch (c.mapping) {
            case Mapping::None:
                break;
            case Mapping::Grid1:
                args.insert(args.end(), {xg1.data(), yg1.data()});
                break;
            case Mapping::Grid2:
                args.insert(args.end(), {xg2.data(), yg2.data()});
                break;
            case Mapping::Affine:
                args.push_back(tr.data());
                break;
        }
        args.push_back(&ld);
        if (c.multi) args.push_back(&rectangular);
        return args;
    }

    // The rows a row-pointer copy of the Fortran matrix m must hold.
    std::vector<std::vector<double>> rows_of(const std::vector<double> &m) const {
        std::vector<std::vector<double>> rows;
        for (int i = 0; i < nx; ++i) {
            std::vector<double> row;
            for (int j = 0; j < ny; ++j) row.push_back(m[static_cast<std::size_t>(i + ld * j)]);
            rows.push_back(row);
        }
        return rows;
    }
};

const char *core_call(const Case &c) { return c.multi ? "c_zvshades" : "c_zvshade"; }

// The one core call the stub made; null (and a failure) if it made another number.
const Call *only_core_call(const Case &c) {
    EXPECT_EQ(zvcore::count(core_call(c)), 1u);
    const Call *call = zvcore::last(core_call(c));
    if (call == nullptr) return nullptr;
    const std::size_t arity = c.multi ? 17 : 21;
    EXPECT_EQ(call->args.size(), arity);
    return call->args.size() == arity ? call : nullptr;
}

// The names of the calls in the log, in order.
std::vector<std::string> call_names() {
    std::vector<std::string> names;
    for (const Call &call : zvcore::calls()) names.push_back(call.name);
    return names;
}

// Every matrix zvAlloc2dGrid made was released once, with the same extents,
// in the order made, and after the core call.
void expect_released_in_order(int matrices, int nx, int ny) {
    std::vector<const void *> made, released;
    for (const Call &call : zvcore::calls()) {
        if (call.name == "zvAlloc2dGrid") {
            made.push_back(call.result.address);
            EXPECT_EQ(call.args.at(1).integer, nx);
            EXPECT_EQ(call.args.at(2).integer, ny);
        } else if (call.name == "zvFree2dGrid") {
            released.push_back(call.args.at(0).address);
            EXPECT_EQ(call.args.at(1).integer, nx);
            EXPECT_EQ(call.args.at(2).integer, ny);
        }
    }
    EXPECT_EQ(made.size(), static_cast<std::size_t>(matrices));
    EXPECT_EQ(released, made);
}

class ShadeStub : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { zvcore::clear(); }
};

TEST_P(ShadeStub, AllocatesCopiesCallsAndReleasesInThatOrder) {
    const Case &c = GetParam();
    Inputs in(5, 4, 7);
    stubcall::call(c.stub, in.arguments(c));

    const int matrices = c.mapping == Mapping::Grid2 ? 3 : 1;
    std::vector<std::string> expected(static_cast<std::size_t>(matrices), "zvAlloc2dGrid");
    expected.push_back(core_call(c));
    expected.insert(expected.end(), static_cast<std::size_t>(matrices), "zvFree2dGrid");
    EXPECT_EQ(call_names(), expected);
    expect_released_in_order(matrices, 5, 4);
}

TEST_P(ShadeStub, HandsTheCoreARowPointerCopyOfTheColumnsFirstNxElements) {
    const Case &c = GetParam();
    Inputs in(5, 4, 7);
    stubcall::call(c.stub, in.arguments(c));

    const Call *call = only_core_call(c);
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(call->args[0].kind, Value::Kind::Matrix);
    EXPECT_EQ(call->args[0].address, zvcore::calls().front().result.address)
        << "the data matrix is the first one made";
    EXPECT_EQ(call->args[0].rows, in.rows_of(in.z));
    EXPECT_EQ(call->args[1].integer, 5);
    EXPECT_EQ(call->args[2].integer, 4);
    EXPECT_EQ(call->args[3].kind, Value::Kind::Address);
    EXPECT_EQ(call->args[3].address, nullptr) << "position 4 is null whatever the stub got";
}

TEST_P(ShadeStub, PassesTheScalarsInTheirOrderAndTheFillRoutine) {
    const Case &c = GetParam();
    Inputs in(5, 4, 7);
    stubcall::call(c.stub, in.arguments(c));

    const Call *call = only_core_call(c);
    ASSERT_NE(call, nullptr);
    const auto real_at = [call](std::size_t k) { return call->args[k].real; };
    const auto integer_at = [call](std::size_t k) { return call->args[k].integer; };
    const double *r = in.reals;
    if (c.multi) {
        EXPECT_EQ((std::vector<double>{real_at(4), real_at(5), real_at(6), real_at(7)}),
                  (std::vector<double>{r[0], r[1], r[2], r[3]}));
        EXPECT_EQ(call->args[8].address, in.levels.data());
        EXPECT_EQ(call->args[8].reals, in.levels);
        EXPECT_EQ(integer_at(9), 4);
        EXPECT_EQ(real_at(10), r[4]);
        EXPECT_EQ(integer_at(11), in.integers[0]);
        EXPECT_EQ(real_at(12), r[5]);
        EXPECT_EQ(call->args[13].function, "c_zvfill");
    } else {
        const std::vector<double> reals = {real_at(4), real_at(5), real_at(6),  real_at(7),
                                           real_at(8), real_at(9), real_at(11), real_at(12),
                                           real_at(14), real_at(16)};
        EXPECT_EQ(reals, (std::vector<double>{r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8],
                                              r[0]}));
        EXPECT_EQ((std::vector<long long>{integer_at(10), integer_at(13), integer_at(15)}),
                  (std::vector<long long>{7, 11, 13}));
        EXPECT_EQ(call->args[17].function, "c_zvfill");
    }
}

TEST_P(ShadeStub, PassesTheTransformOfItsMappingWithItsData) {
    const Case &c = GetParam();
    Inputs in(5, 4, 7);
    stubcall::call(c.stub, in.arguments(c));

    const Call *call = only_core_call(c);
    ASSERT_NE(call, nullptr);
    const Value &transform = call->args[c.multi ? 15 : 19];
    const Value &data = call->args[c.multi ? 16 : 20];
    switch (c.mapping) {
        case Mapping::None:
            EXPECT_EQ(transform.address, nullptr);
            EXPECT_EQ(data.kind, Value::Kind::Address);
            EXPECT_EQ(data.address, nullptr);
            break;
        case Mapping::Grid1:
            EXPECT_EQ(transform.function, "zvtr1");
            ASSERT_EQ(data.fields.size(), 4u);
            EXPECT_EQ(data.fields[0].address, in.xg1.data());
            EXPECT_EQ(data.fields[0].reals, in.xg1);
            EXPECT_EQ(data.fields[1].address, in.yg1.data());
            EXPECT_EQ(data.fields[1].reals, in.yg1);
            EXPECT_EQ(data.fields[2].integer, 5);
            EXPECT_EQ(data.fields[3].integer, 4);
            break;
        case Mapping::Grid2: {
            EXPECT_EQ(transform.function, "zvtr2");
            ASSERT_EQ(data.fields.size(), 4u);
            // The coordinate copies are the second and third matrices made,
            // read with the data's leading dimension.
            const std::vector<Call> &log = zvcore::calls();
            EXPECT_EQ(data.fields[0].address, log.at(1).result.address);
            EXPECT_EQ(data.fields[0].rows, in.rows_of(in.xg2));
            EXPECT_EQ(data.fields[1].address, log.at(2).result.address);
            EXPECT_EQ(data.fields[1].rows, in.rows_of(in.yg2));
            EXPECT_EQ(data.fields[2].integer, 5);
            EXPECT_EQ(data.fields[3].integer, 4);
            // zvtr2 at grid position (1, 1) reads element (1, 1) of the copies.
            ASSERT_GE(transform.probes.size(), 4u);
            EXPECT_EQ(transform.probes[2], in.xg2[1 + 7]);
            EXPECT_EQ(transform.probes[3], in.yg2[1 + 7]);
            break;
        }
        case Mapping::Affine:
            EXPECT_EQ(transform.function, "") << "the stub layer's own zvtr_affine";
            // (2, 0, 10, 0, 3, 20): tx = 2x + 10, ty = 3y + 20.
            EXPECT_EQ(transform.probes, (std::vector<double>{10, 20, 12, 23, 9, 26.75, 13, 21.5}));
            EXPECT_EQ(data.kind, Value::Kind::Address);
            EXPECT_EQ(data.address, in.tr.data()) << "the caller's coefficients, not a copy";
            break;
    }
}

TEST_P(ShadeStub, EmptyExtentsStillCallTheCoreAndReleaseWhatWasMade) {
    const Case &c = GetParam();
    for (const auto &[nx, ny] : {std::pair{0, 4}, std::pair{5, 0}, std::pair{-2, 3}}) {
        SCOPED_TRACE("nx " + std::to_string(nx) + ", ny " + std::to_string(ny));
        zvcore::clear();
        Inputs in(nx, ny, 7);
        stubcall::call(c.stub, in.arguments(c));

        const Call *call = only_core_call(c);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->args[1].integer, nx);
        EXPECT_EQ(call->args[2].integer, ny);
        expect_released_in_order(c.mapping == Mapping::Grid2 ? 3 : 1, nx, ny);
    }
}

INSTANTIATE_TEST_SUITE_P(AllShadeStubs, ShadeStub, testing::ValuesIn(shade_stubs),
                         [](const testing::TestParamInfo<Case> &param) {
                             return std::string(param.param.stub);
                         });

// The r flag each stub hands the core: fixed by the single-range stubs,
// passed on unchanged by the multi-range ones.
TEST(ShadeRectangularFlag, FixedOrPassedOnUnchanged) {
    const struct {
        int stub;       // index into shade_stubs
        int argument;   // the multi-range stubs' last argument
        long long expected;
    } cases[] = {
        {0, 0, 1}, {1, 0, 1}, {2, 0, 0}, {3, 0, 1},  // zvshade07_ 17_ 27_ 7_
        {4, 5, 5}, {4, 0, 0}, {4, -3, -3},           // zvshades07_
        {5, 1, 1}, {6, 0, 0}, {6, 1, 1}, {7, 9, 9},  // zvshades17_ 27_ 7_
    };
    for (const auto &r : cases) {
        const Case &c = shade_stubs[r.stub];
        SCOPED_TRACE(std::string(c.stub) + " given " + std::to_string(r.argument));
        zvcore::clear();
        Inputs in(3, 2, 3);
        in.rectangular = r.argument;
        stubcall::call(c.stub, in.arguments(c));
        const Call *call = only_core_call(c);
        ASSERT_NE(call, nullptr);
        const Value &flag = call->args[c.multi ? 14 : 18];
        EXPECT_EQ(flag.kind, Value::Kind::Integer);
        EXPECT_EQ(flag.integer, r.expected);
    }
}

// Refusing each of zvshade27_'s three matrices in turn (data, then x and y
// coordinates): the stub asks for no further one, reports its own name
// through zvabort, releases the matrices it got, in order, and does not
// draw.
TEST(ShadeAllocation, ARefusedMatrixIsReportedReleasedAndNotDrawn) {
    for (int refused = 0; refused < 3; ++refused) {
        SCOPED_TRACE("matrix " + std::to_string(refused) + " refused");
        Inputs in(5, 4, 7);
        const double *r = in.reals;
        const int *k = in.integers;
        zvcore::clear();
        zvcore::refuse_grid_allocations(1, refused);
        zvshade27_(in.z.data(), &in.nx, &in.ny, in.text, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5],
                   &k[0], &r[6], &r[7], &k[1], &r[8], &k[2], &r[0], in.xg2.data(), in.yg2.data(),
                   &in.ld);

        std::vector<std::string> expected(refused + 1, "zvAlloc2dGrid");
        expected.push_back("zvabort");
        expected.insert(expected.end(), refused, "zvFree2dGrid");
        EXPECT_EQ(call_names(), expected);
        const std::vector<Call> &log = zvcore::calls();
        ASSERT_EQ(log.size(), expected.size());
        EXPECT_EQ(log[refused].result.address, nullptr) << "the refused matrix";
        EXPECT_EQ(log[refused + 1].args.at(0).text, "zvshade27: out of memory");
        for (int made = 0; made < refused; ++made) {
            EXPECT_EQ(log[refused + 2 + made].args.at(0).address, log[made].result.address);
        }
    }
}

// Every stub is refused in its own name, as a program calls it, when the
// core cannot provide its data matrix.
TEST(ShadeAllocation, EachStubIsRefusedInItsOwnName) {
    const struct {
        int stub;  // index into shade_stubs
        const char *message;
    } cases[] = {
        {0, "zvshade07: out of memory"},  {1, "zvshade17: out of memory"},
        {2, "zvshade27: out of memory"},  {3, "zvshade7: out of memory"},
        {4, "zvshades07: out of memory"}, {5, "zvshades17: out of memory"},
        {6, "zvshades27: out of memory"}, {7, "zvshades7: out of memory"},
    };
    for (const auto &r : cases) {
        const Case &c = shade_stubs[r.stub];
        SCOPED_TRACE(c.stub);
        zvcore::clear();
        Inputs in(5, 4, 7);
        zvcore::refuse_grid_allocations(1);
        stubcall::call(c.stub, in.arguments(c));
        zvcore::refuse_grid_allocations(0);
        ASSERT_EQ(zvcore::count("zvabort"), 1u);
        EXPECT_EQ(zvcore::last("zvabort")->args.at(0).text, r.message);
        EXPECT_EQ(zvcore::count(c.multi ? "c_zvshades" : "c_zvshade"), 0u);
    }
}

// Columns 2^20 reals apart, the last one 2^32 reals in: beyond what 4-byte
// positions reach.
TEST(ShadeLargeIndex, ReadsEveryColumnAtItsOwnPosition) {
    const SparseColumns matrix;
    if (matrix.z == nullptr) GTEST_SKIP() << "no 32 GiB sparse mapping on this machine";
    Inputs in(SparseColumns::nx, 0, 0);  // the scalars only
    in.ny = SparseColumns::ny;
    in.ld = SparseColumns::ld;
    std::vector<void *> args = in.arguments(shade_stubs[0]);
    args[0] = matrix.z;
    zvcore::clear();

    stubcall::call("zvshade07_", args);

    const Call *call = zvcore::last("c_zvshade");
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(call->args.at(0).rows.size(), 1u);
    EXPECT_EQ(call->args.at(0).rows[0], matrix.row);
}

}  // namespace
