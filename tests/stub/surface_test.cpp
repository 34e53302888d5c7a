// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The 3-D surface stubs called as Fortran calls them: what c_zvot3dc and
// c_zvsurf3d received (x, y, the row-pointer copy of z, the counts, the
// option word with the stub's bits, the levels), how the copies were made
// and released, zvsurf3df95_'s own allocations failing at each step, and
// positions beyond 2^31.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "allocation.h"
#include "grid_checks.h"
#include "recorder.h"
#include "sparse_columns.h"
#include "stub_call.h"

namespace {

using zvcore::Call;
using zvcore::Value;

// What a stub takes after x, y, z, nx, ny and the option word, before ld.
enum class Extra { Levels, None, Flag };

struct Case {
    const char *stub;
    const char *core;
    Extra extra;
};

void PrintTo(const Case &c, std::ostream *out) { *out << c.stub; }

const Case zvot3dcf95{"zvot3dcf95_", "c_zvot3dc", Extra::Levels};
const Case zvmeshcf95{"zvmeshcf95_", "c_zvot3dc", Extra::Levels};
const Case zvmeshf95{"zvmeshf95_", "c_zvot3dc", Extra::None};
const Case zvot3df95{"zvot3df95_", "c_zvot3dc", Extra::Flag};
const Case zvsurf3df95{"zvsurf3df95_", "c_zvsurf3d", Extra::Levels};
const Case surface_stubs[] = {zvot3dcf95, zvmeshcf95, zvmeshf95, zvot3df95, zvsurf3df95};

// The inputs of one call, every value distinct so that a swapped argument
// shows.  z is a Fortran matrix with leading dimension ld: element (i, j)
// at i + ld * j.
struct Inputs {
    int nx;
    int ny;
    int ld;
    std::vector<double> x, y, z;
    std::vector<double> levels = gridcheck::ramp(3, -1.5, 0.5);
    int nlevels = 3;
    int option = 3;
    int flag = 1;

    Inputs(int nx_, int ny_, int ld_) : nx(nx_), ny(ny_), ld(ld_) {
        x = gridcheck::ramp(count(nx), 10.0, 2.0);
        y = gridcheck::ramp(count(ny), -3.0, -0.5);
        z = gridcheck::ramp(count(ld) * count(ny), 0.5, 1.0);
    }

    static std::size_t count(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

    std::vector<void *> arguments(const Case &c) {
        std::vector<void *> args{x.data(), y.data(), z.data(), &nx, &ny, &option};
        if (c.extra == Extra::Levels) args.insert(args.end(), {levels.data(), &nlevels});
        if (c.extra == Extra::Flag) args.push_back(&flag);
        args.push_back(&ld);
        return args;
    }

    void call(const Case &c) { stubcall::call(c.stub, arguments(c)); }

    // The rows a row-pointer copy of z must hold: elements i < nx only.
    std::vector<std::vector<double>> rows() const { return gridcheck::rows_of(z, nx, ny, ld); }
};

// The one core call the stub made; null (and a failure) if it made another number.
const Call *only_core_call(const Case &c) {
    EXPECT_EQ(zvcore::count(c.core), 1u);
    const Call *call = zvcore::last(c.core);
    if (call == nullptr) return nullptr;
    EXPECT_EQ(call->args.size(), 8u);
    return call->args.size() == 8u ? call : nullptr;
}

std::vector<std::string> call_names() {
    std::vector<std::string> names;
    for (const Call &call : zvcore::calls()) names.push_back(call.name);
    return names;
}

class SurfaceStub : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { zvcore::clear(); }
};

TEST_P(SurfaceStub, HandsTheCoreXYARowCopyOfTheColumnsFirstNxElementsAndTheLevels) {
    const Case &c = GetParam();
    Inputs in(5, 4, 7);
    in.call(c);

    const Call *call = only_core_call(c);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args[0].address, in.x.data());
    EXPECT_EQ(call->args[0].reals, in.x);
    EXPECT_EQ(call->args[1].address, in.y.data());
    EXPECT_EQ(call->args[1].reals, in.y);
    ASSERT_EQ(call->args[2].kind, Value::Kind::Matrix);
    EXPECT_EQ(call->args[2].rows, in.rows());
    EXPECT_EQ(call->args[3].integer, 5);
    EXPECT_EQ(call->args[4].integer, 4);
    if (c.extra == Extra::Levels) {
        EXPECT_EQ(call->args[6].address, in.levels.data());
        EXPECT_EQ(call->args[6].reals, in.levels);
        EXPECT_EQ(call->args[7].integer, 3);
    } else {
        EXPECT_NE(call->args[6].address, nullptr) << "the stub's own 0.0, never a null address";
        EXPECT_EQ(call->args[7].integer, 0);
    }
}

TEST_P(SurfaceStub, EmptyExtentsStillReachTheCore) {
    const Case &c = GetParam();
    for (const auto &[nx, ny] : {std::pair{0, 4}, std::pair{5, 0}, std::pair{0, 0}}) {
        SCOPED_TRACE("nx " + std::to_string(nx) + ", ny " + std::to_string(ny));
        zvcore::clear();
        Inputs in(nx, ny, 7);
        in.call(c);

        const Call *call = only_core_call(c);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->args[2].rows.size(), static_cast<std::size_t>(nx));
        EXPECT_EQ(call->args[3].integer, nx);
        EXPECT_EQ(call->args[4].integer, ny);
        EXPECT_EQ(zvcore::count("zvabort"), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(AllSurfaceStubs, SurfaceStub, testing::ValuesIn(surface_stubs),
                         [](const testing::TestParamInfo<Case> &param) {
                             return std::string(param.param.stub);
                         });

// The option word each stub hands the core, from the caller's option word
// and flag; the caller's own integer keeps its value.
TEST(SurfaceOptionWord, TheStubsBitsAreAddedToACopy) {
    const struct {
        const Case &stub;
        int option;
        int flag;
        long long expected;
    } cases[] = {
        {zvmeshf95, 3, 0, 259},   {zvmeshf95, 259, 0, 259}, {zvmeshcf95, 3, 0, 259},
        {zvmeshcf95, 256, 0, 256}, {zvot3df95, 5, 1, 69},    {zvot3df95, 5, 0, 5},
        {zvot3df95, 69, 0, 69},   {zvot3df95, 5, -7, 69},   {zvot3dcf95, 3, 0, 3},
        {zvot3dcf95, 256 | 64, 0, 256 | 64},                 {zvsurf3df95, 259, 0, 259},
    };
    for (const auto &r : cases) {
        SCOPED_TRACE(std::string(r.stub.stub) + " given " + std::to_string(r.option) +
                     ", flag " + std::to_string(r.flag));
        zvcore::clear();
        Inputs in(2, 3, 2);
        in.option = r.option;
        in.flag = r.flag;
        in.call(r.stub);

        const Call *call = only_core_call(r.stub);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->args[5].kind, Value::Kind::Integer);
        EXPECT_EQ(call->args[5].integer, r.expected);
        EXPECT_EQ(in.option, r.option) << "the caller's option word was written";
    }
}

// The four c_zvot3dc stubs copy through zvAlloc2dGrid and release the copy
// after the core call, with the same extents.
TEST(SurfaceCopy, TheCoresMatrixIsMadeBeforeTheCallAndReleasedAfterIt) {
    for (const Case &c : {zvot3dcf95, zvmeshcf95, zvmeshf95, zvot3df95}) {
        SCOPED_TRACE(c.stub);
        zvcore::clear();
        Inputs in(5, 4, 7);
        in.call(c);

        EXPECT_EQ(call_names(),
                  (std::vector<std::string>{"zvAlloc2dGrid", "c_zvot3dc", "zvFree2dGrid"}));
        const std::vector<Call> &log = zvcore::calls();
        ASSERT_EQ(log.size(), 3u);
        EXPECT_EQ(log[1].args[2].address, log[0].result.address);
        EXPECT_EQ(log[2].args[0].address, log[0].result.address);
        for (const Call *made_or_released : {&log[0], &log[2]}) {
            EXPECT_EQ(made_or_released->args[1].integer, 5);
            EXPECT_EQ(made_or_released->args[2].integer, 4);
        }
    }
}

// A copy the core cannot provide is reported with the stub's own name,
// and nothing is drawn.
TEST(SurfaceCopy, ARefusedMatrixIsReportedAndNotDrawn) {
    const struct {
        const Case &stub;
        const char *message;
    } cases[] = {{zvot3dcf95, "zvot3dcf95: out of memory"},
                 {zvmeshcf95, "zvmeshcf95: out of memory"},
                 {zvmeshf95, "zvmeshf95: out of memory"},
                 {zvot3df95, "zvot3df95: out of memory"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stub.stub);
        zvcore::clear();
        Inputs in(5, 4, 7);
        zvcore::refuse_grid_allocations(1);
        in.call(c.stub);

        EXPECT_EQ(call_names(), (std::vector<std::string>{"zvAlloc2dGrid", "zvabort"}));
        const Call *abort = zvcore::last("zvabort");
        ASSERT_NE(abort, nullptr);
        EXPECT_EQ(abort->args.at(0).text, c.message);
    }
}

// zvsurf3df95_ allocates its copy itself, through the stub layer's
// allocator, and leaves no block behind.
class Surf3dAllocation : public testing::Test {
protected:
    void SetUp() override {
        zvcore::clear();
        live_before_ = zvstub::testing::live_blocks();
    }
    void TearDown() override { zvstub::testing::fail_allocation(0); }

    void expect_nothing_left() const {
        EXPECT_EQ(zvstub::testing::live_blocks(), live_before_) << "blocks not released";
    }

    // "ZVSURF3D: Out of memory" reached zvabort once and nothing was drawn.
    static void expect_out_of_memory() {
        EXPECT_EQ(call_names(), std::vector<std::string>{"zvabort"});
        const Call *abort = zvcore::last("zvabort");
        ASSERT_NE(abort, nullptr);
        EXPECT_EQ(abort->args.at(0).text, "ZVSURF3D: Out of memory");
    }

    std::size_t live_before_ = 0;
};

TEST_F(Surf3dAllocation, DrawsFromItsOwnBlocksAndReleasesThemAll) {
    Inputs in(5, 4, 7);
    in.call(zvsurf3df95);

    EXPECT_EQ(call_names(), std::vector<std::string>{"c_zvsurf3d"}) << "no zvAlloc2dGrid";
    const Call *call = zvcore::last("c_zvsurf3d");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args[2].rows, in.rows());
    expect_nothing_left();
}

// Counts that need no reals: the core is called even when the allocator
// serves a zero-length request as null.
TEST_F(Surf3dAllocation, EmptyCountsDrawWhateverTheAllocatorGivesForNothing) {
    const struct {
        int nx, ny;
        std::size_t failing;  // the allocation made to fail, 0 for none
    } cases[] = {{0, 4, 0}, {0, 4, 1}, {0, -3, 0}, {3, 0, 0}, {3, 0, 2}, {3, 0, 4}};
    for (const auto &r : cases) {
        SCOPED_TRACE("nx " + std::to_string(r.nx) + ", ny " + std::to_string(r.ny) +
                     ", failing " + std::to_string(r.failing));
        zvcore::clear();
        Inputs in(r.nx, r.ny, 3);
        zvstub::testing::fail_allocation(r.failing);
        in.call(zvsurf3df95);
        zvstub::testing::fail_allocation(0);

        EXPECT_EQ(call_names(), std::vector<std::string>{"c_zvsurf3d"});
        const Call *call = zvcore::last("c_zvsurf3d");
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->args[3].integer, r.nx);
        EXPECT_EQ(call->args[4].integer, r.ny);
        EXPECT_EQ(call->args[2].rows.size(), static_cast<std::size_t>(r.nx));
        expect_nothing_left();
    }
}

// A negative count asks for more than any allocator has: it fails like an
// allocation, without a request reaching the allocator (under the sanitizer
// such a request would end the program).  The test makes the next request
// fail: a well-shaped call after the negative one still meets that refusal.
TEST_F(Surf3dAllocation, NegativeCountsAreOutOfMemoryWithoutARequest) {
    for (const auto &[nx, ny] : {std::pair{-1, 4}, std::pair{-2147483647 - 1, 4},
                                 std::pair{3, -1}, std::pair{-5, -5}}) {
        SCOPED_TRACE("nx " + std::to_string(nx) + ", ny " + std::to_string(ny));
        zvcore::clear();
        Inputs in(nx, ny, 3);
        zvstub::testing::fail_allocation(1);
        in.call(zvsurf3df95);

        expect_out_of_memory();
        expect_nothing_left();

        zvcore::clear();
        Inputs well_shaped(2, 2, 2);
        well_shaped.call(zvsurf3df95);
        zvstub::testing::fail_allocation(0);
        expect_out_of_memory();
    }
}

// nx = 5: allocation 1 is the row array, allocation 2 + k is row k.
TEST_F(Surf3dAllocation, AFailedBlockReleasesEverythingBeforeItAndDrawsNothing) {
    for (std::size_t failing : {1u, 2u, 4u, 6u}) {
        SCOPED_TRACE(failing == 1 ? std::string("the row array")
                                  : "row " + std::to_string(failing - 2));
        zvcore::clear();
        Inputs in(5, 4, 7);
        zvstub::testing::fail_allocation(failing);
        in.call(zvsurf3df95);
        zvstub::testing::fail_allocation(0);

        expect_out_of_memory();
        expect_nothing_left();
    }
}

// Columns 2^20 reals apart, the last one 2^32 reals in: beyond what 4-byte
// positions reach.
TEST(SurfaceLargeIndex, EveryColumnIsReadAtItsOwnPosition) {
    const SparseColumns matrix;
    if (matrix.z == nullptr) GTEST_SKIP() << "no 32 GiB sparse mapping on this machine";
    for (const Case &c : {zvot3dcf95, zvsurf3df95}) {
        SCOPED_TRACE(c.stub);
        zvcore::clear();
        Inputs in(SparseColumns::nx, SparseColumns::ny, 0);  // x, y and the scalars
        in.ld = SparseColumns::ld;
        std::vector<void *> args = in.arguments(c);
        args[2] = matrix.z;
        stubcall::call(c.stub, args);

        const Call *call = zvcore::last(c.core);
        ASSERT_NE(call, nullptr);
        ASSERT_EQ(call->args.at(2).rows.size(), 1u);
        EXPECT_EQ(call->args.at(2).rows[0], matrix.row);
    }
}

}  // namespace
