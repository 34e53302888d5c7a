// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The image and gridding stubs called as Fortran calls them: what c_zvimage,
// c_zvimagefr and c_zvgriddata received (row-pointer copies, the reals in
// order, the transform as probed and its data), which matrices were made and
// released, what the gridding result holds afterwards, and the edge cases of
// counts, refused allocations and positions beyond 2^31.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core.h"
#include "grid_checks.h"
#include "recorder.h"
#include "sparse_columns.h"
#include "stub_call.h"
#include "unreadable_span.h"

namespace {

using gridcheck::rows_of;
using zvcore::Call;
using zvcore::Value;

// The coordinate choice of a stub: zvimagef95_ has none; then 07_, 17_, 27_, 7_.
enum class Choice { Plain, Identity, Grid1, Grid2, Affine };

struct Case {
    const char *stub;
    Choice choice;
    const char *failure_message;
};

void PrintTo(const Case &c, std::ostream *out) { *out << c.stub; }

const Case image_stubs[] = {
    {"zvimagef95_", Choice::Plain, "zvimagef95: out of memory"},
    {"zvimagefr07_", Choice::Identity, "zvimagefr07: out of memory"},
    {"zvimagefr17_", Choice::Grid1, "zvimagefr17: out of memory"},
    {"zvimagefr27_", Choice::Grid2, "zvimagefr27: out of memory"},
    {"zvimagefr7_", Choice::Affine, "zvimagefr7: out of memory"},
};

std::size_t count_of(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

// The inputs of one image call, every value distinct so that a swapped
// argument shows.  The data has leading dimension ld (nx for zvimagef95_,
// which takes none), the 2-D coordinates ld + 1; the coordinates are one
// larger than the data in each direction.
struct Inputs {
    int nx;
    int ny;
    int ld;
    std::vector<double> z, xg1, yg1, xg2, yg2;
    std::vector<double> tr = gridcheck::affine_coefficients;
    double reals[10] = {-1.0, 2.0, -3.0, 4.0, 0.25, 0.75, 0.125, 1.5, 2.5, 3.5};

    Inputs(int nx_, int ny_, int ld_) : nx(nx_), ny(ny_), ld(ld_) {
        z = gridcheck::ramp(count_of(ld) * count_of(ny), 0.5, 1.0);
        xg1 = gridcheck::ramp(count_of(nx + 1), 10.0, 2.0);
        yg1 = gridcheck::ramp(count_of(ny + 1), -3.0, -0.5);
        const std::size_t corners = count_of(ld + 1) * count_of(ny + 1);
        xg2 = gridcheck::ramp(corners, 100.0, 0.25);
        yg2 = gridcheck::ramp(corners, -200.0, 0.125);
    }

    std::vector<void *> arguments(const Case &c) {
        std::vector<void *> args{z.data(), &nx, &ny};
        const int nreals = c.choice == Choice::Plain ? 10 : 8;
        for (int k = 0; k < nreals; ++k) args.push_back(&reals[k]);
        switch (c.choice) {
            case Choice::Plain:
                return args;
            case Choice::Identity:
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
        args.push_back(&ld);
        return args;
    }
};

const char *core_call(const Case &c) {
    return c.choice == Choice::Plain ? "c_zvimage" : "c_zvimagefr";
}

// The one core call the stub made; null (and a failure) if it made another number.
const Call *only_core_call(const Case &c) {
    EXPECT_EQ(zvcore::count(core_call(c)), 1u);
    const Call *call = zvcore::last(core_call(c));
    if (call == nullptr) return nullptr;
    const std::size_t arity = 13;
    EXPECT_EQ(call->args.size(), arity);
    return call->args.size() == arity ? call : nullptr;
}

std::vector<std::string> call_names() {
    std::vector<std::string> names;
    for (const Call &call : zvcore::calls()) names.push_back(call.name);
    return names;
}

// The extents of each matrix made, in order, and that each was released
// once with them, in the same order.
void expect_made_and_released(const std::vector<std::pair<int, int>> &extents) {
    std::vector<const void *> made, released;
    std::vector<std::pair<int, int>> made_extents, released_extents;
    for (const Call &call : zvcore::calls()) {
        const std::pair<int, int> nx_ny{static_cast<int>(call.args.at(1).integer),
                                        static_cast<int>(call.args.at(2).integer)};
        if (call.name == "zvAlloc2dGrid") {
            made.push_back(call.result.address);
            made_extents.push_back(nx_ny);
        } else if (call.name == "zvFree2dGrid") {
            released.push_back(call.args.at(0).address);
            released_extents.push_back(nx_ny);
        }
    }
    EXPECT_EQ(made_extents, extents);
    EXPECT_EQ(released_extents, extents);
    EXPECT_EQ(released, made);
}

// Data, then for choice 2 the two coordinate matrices, one larger each way.
std::vector<std::pair<int, int>> matrices_of(const Case &c, int nx, int ny) {
    std::vector<std::pair<int, int>> extents{{nx, ny}};
    if (c.choice == Choice::Grid2) extents.insert(extents.end(), 2, {nx + 1, ny + 1});
    return extents;
}

class ImageStub : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { zvcore::clear(); }
};

TEST_P(ImageStub, AllocatesCopiesCallsAndReleasesInThatOrder) {
    const Case &c = GetParam();
    Inputs in(5, 4, c.choice == Choice::Plain ? 5 : 7);
    stubcall::call(c.stub, in.arguments(c));

    const std::vector<std::pair<int, int>> extents = matrices_of(c, 5, 4);
    std::vector<std::string> expected(extents.size(), "zvAlloc2dGrid");
    expected.push_back(core_call(c));
    expected.insert(expected.end(), extents.size(), "zvFree2dGrid");
    EXPECT_EQ(call_names(), expected);
    expect_made_and_released(extents);
}

// With ld = 7 > nx = 5 only the first five reals of each column are read;
// zvimagef95_ has no ld and reads with nx.
TEST_P(ImageStub, HandsTheCoreARowPointerCopyAndTheRealsInOrder) {
    const Case &c = GetParam();
    const int ld = c.choice == Choice::Plain ? 5 : 7;
    Inputs in(5, 4, ld);
    stubcall::call(c.stub, in.arguments(c));

    const Call *call = only_core_call(c);
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(call->args[0].kind, Value::Kind::Matrix);
    EXPECT_EQ(call->args[0].address, zvcore::calls().front().result.address)
        << "the data matrix is the first one made";
    EXPECT_EQ(call->args[0].rows, rows_of(in.z, 5, 4, ld));
    EXPECT_EQ(call->args[1].integer, 5);
    EXPECT_EQ(call->args[2].integer, 4);
    const std::size_t nreals = c.choice == Choice::Plain ? 10 : 8;
    std::vector<double> reals;
    for (std::size_t k = 0; k < nreals; ++k) reals.push_back(call->args[3 + k].real);
    EXPECT_EQ(reals, std::vector<double>(in.reals, in.reals + nreals));
}

// The four stubs that draw through a transform.
class ImageTransformStub : public ImageStub {};

TEST_P(ImageTransformStub, PassesTheTransformOfItsChoiceWithItsData) {
    const Case &c = GetParam();
    Inputs in(5, 4, 7);
    stubcall::call(c.stub, in.arguments(c));

    const Call *call = only_core_call(c);
    ASSERT_NE(call, nullptr);
    const Value &transform = call->args[11];
    const Value &data = call->args[12];
    switch (c.choice) {
        case Choice::Plain:
            break;
        case Choice::Identity:
            EXPECT_EQ(transform.function, "zvtr0") << "not the index shift of the contours";
            EXPECT_EQ(data.kind, Value::Kind::Address);
            EXPECT_EQ(data.address, nullptr);
            break;
        case Choice::Grid1:
            EXPECT_EQ(transform.function, "zvtr1");
            ASSERT_EQ(data.fields.size(), 4u);
            EXPECT_EQ(data.fields[0].address, in.xg1.data());
            EXPECT_EQ(data.fields[0].reals, in.xg1) << "nx + 1 corners";
            EXPECT_EQ(data.fields[1].address, in.yg1.data());
            EXPECT_EQ(data.fields[1].reals, in.yg1) << "ny + 1 corners";
            EXPECT_EQ(data.fields[2].integer, 6);
            EXPECT_EQ(data.fields[3].integer, 5);
            break;
        case Choice::Grid2: {
            EXPECT_EQ(transform.function, "zvtr2");
            ASSERT_EQ(data.fields.size(), 4u);
            // The corner copies are the second and third matrices made, read
            // with leading dimension ld + 1.
            const std::vector<Call> &log = zvcore::calls();
            EXPECT_EQ(data.fields[0].address, log.at(1).result.address);
            EXPECT_EQ(data.fields[0].rows, rows_of(in.xg2, 6, 5, 8));
            EXPECT_EQ(data.fields[1].address, log.at(2).result.address);
            EXPECT_EQ(data.fields[1].rows, rows_of(in.yg2, 6, 5, 8));
            EXPECT_EQ(data.fields[2].integer, 6);
            EXPECT_EQ(data.fields[3].integer, 5);
            break;
        }
        case Choice::Affine:
            gridcheck::expect_affine(transform, data, in.tr.data());
            break;
    }
}

TEST_P(ImageStub, EmptyExtentsStillCallTheCoreAndReleaseWhatWasMade) {
    const Case &c = GetParam();
    for (const auto &[nx, ny] : {std::pair{0, 4}, std::pair{5, 0}, std::pair{-2, 3}}) {
        SCOPED_TRACE("nx " + std::to_string(nx) + ", ny " + std::to_string(ny));
        zvcore::clear();
        Inputs in(nx, ny, c.choice == Choice::Plain ? nx : 7);
        stubcall::call(c.stub, in.arguments(c));

        const Call *call = only_core_call(c);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->args[1].integer, nx);
        EXPECT_EQ(call->args[2].integer, ny);
        expect_made_and_released(matrices_of(c, nx, ny));
    }
}

// Refusing each matrix in turn: the stub asks for no further one, reports
// its own name through zvabort, releases the matrices it got, in order,
// and does not draw.
TEST_P(ImageStub, ARefusedMatrixIsReportedReleasedAndNotDrawn) {
    const Case &c = GetParam();
    const std::vector<std::pair<int, int>> extents = matrices_of(c, 5, 4);
    for (std::size_t refused = 0; refused < extents.size(); ++refused) {
        SCOPED_TRACE("matrix " + std::to_string(refused) + " refused");
        zvcore::clear();
        Inputs in(5, 4, c.choice == Choice::Plain ? 5 : 7);
        zvcore::refuse_grid_allocations(1, static_cast<int>(refused));
        stubcall::call(c.stub, in.arguments(c));

        std::vector<std::string> expected(refused + 1, "zvAlloc2dGrid");
        expected.push_back("zvabort");
        expected.insert(expected.end(), refused, "zvFree2dGrid");
        EXPECT_EQ(call_names(), expected);
        const Call *abort = zvcore::last("zvabort");
        ASSERT_NE(abort, nullptr);
        EXPECT_EQ(abort->args.at(0).text, c.failure_message);
        const std::vector<Call> &log = zvcore::calls();
        for (std::size_t k = 0; k < refused; ++k) {
            EXPECT_EQ(log.at(refused + 2 + k).args.at(0).address, log.at(k).result.address);
        }
    }
}

std::string stub_name(const testing::TestParamInfo<Case> &param) { return param.param.stub; }

INSTANTIATE_TEST_SUITE_P(AllImageStubs, ImageStub, testing::ValuesIn(image_stubs), stub_name);
INSTANTIATE_TEST_SUITE_P(TransformStubs, ImageTransformStub,
                         testing::ValuesIn(std::begin(image_stubs) + 1, std::end(image_stubs)),
                         stub_name);

// nx = 2, ny = 3, ld = 2: corner (i, j), for i to 2 and j to 3, is read
// from position i + 3 j.
TEST(ImageCorners, Choice2ReadsTheCornersWithLeadingDimensionLdPlusOne) {
    zvcore::clear();
    Inputs in(2, 3, 2);
    for (std::size_t k = 0; k < in.xg2.size(); ++k) {
        in.xg2[k] = static_cast<double>(k);
        in.yg2[k] = -static_cast<double>(k);
    }
    stubcall::call("zvimagefr27_", in.arguments(image_stubs[3]));

    const Call *call = zvcore::last("c_zvimagefr");
    ASSERT_NE(call, nullptr);
    const Value &corners = call->args.at(12);
    ASSERT_EQ(corners.fields.size(), 4u);
    const std::vector<std::vector<double>> x{{0, 3, 6, 9}, {1, 4, 7, 10}, {2, 5, 8, 11}};
    EXPECT_EQ(corners.fields[0].rows, x);
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(corners.fields[1].rows.at(i).at(j), -x[i][j]);
        }
    }
}

// nx = 0 and ld = 2^20 - 1: the corners are one row of 4096 with leading
// dimension 2^20, reaching 2^32 reals (32 GiB) in, beyond what 4-byte
// positions reach.
TEST(ImageLargeIndex, ReadsEveryCornerColumnAtItsOwnPosition) {
    const SparseColumns corners;
    if (corners.z == nullptr) GTEST_SKIP() << "no 32 GiB sparse mapping on this machine";
    Inputs in(0, 0, 0);  // the scalars only
    in.ny = SparseColumns::ny - 1;
    in.ld = SparseColumns::ld - 1;
    std::vector<void *> args = in.arguments(image_stubs[3]);
    args[11] = corners.z;
    args[12] = corners.z;
    zvcore::clear();

    stubcall::call("zvimagefr27_", args);

    const Call *call = zvcore::last("c_zvimagefr");
    ASSERT_NE(call, nullptr);
    const Value &grid = call->args.at(12);
    ASSERT_EQ(grid.fields.size(), 4u);
    ASSERT_EQ(grid.fields[0].rows.size(), 1u);
    EXPECT_EQ(grid.fields[0].rows[0], corners.row);
    EXPECT_EQ(grid.fields[1].rows, grid.fields[0].rows);
}

// An extent whose corner count, one more, the core's int cannot hold: the
// stub refuses the call before it reads or allocates anything (the arrays
// lie where nothing may be read).
TEST(ImageCorners, ACornerCountBeyondTheCoresIntegersIsRefused) {
    const UnreadableSpan nowhere(1 << 16);
    ASSERT_NE(nowhere.start(), nullptr);
    constexpr int most = std::numeric_limits<int>::max();
    const struct {
        const Case &stub;
        int nx, ny, ld;
        const char *message;
    } cases[] = {
        {image_stubs[2], most, 1, 1,
         "zvimagefr17: nx is 2147483647; nx + 1 is more than the core can count"},
        {image_stubs[2], 1, most, 1,
         "zvimagefr17: ny is 2147483647; ny + 1 is more than the core can count"},
        {image_stubs[3], most, 1, most,
         "zvimagefr27: nx is 2147483647; nx + 1 is more than the core can count"},
        {image_stubs[3], 1, most, 1,
         "zvimagefr27: ny is 2147483647; ny + 1 is more than the core can count"},
        {image_stubs[3], 1, 1, most,
         "zvimagefr27: ld is 2147483647; ld + 1 is more than the core can count"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        Inputs in(0, 0, 0);
        in.nx = c.nx;
        in.ny = c.ny;
        in.ld = c.ld;
        std::vector<void *> args = in.arguments(c.stub);
        args[0] = args[11] = args[12] = nowhere.start();
        zvcore::clear();
        stubcall::call(c.stub.stub, args);

        EXPECT_EQ(call_names(), std::vector<std::string>{"zvabort"});
        EXPECT_EQ(zvcore::last("zvabort")->args.at(0).text, c.message);
    }
}

// The inputs of one gridding call: four points, a grid of gx x gy, and a
// result prefilled with NaN so that an element left unwritten shows.
struct Gridding {
    std::vector<double> x = gridcheck::ramp(4, 0.5, 1.0);
    std::vector<double> y = gridcheck::ramp(4, -1.0, 0.25);
    std::vector<double> z = gridcheck::ramp(4, 10.0, 5.0);
    int npts = 4;
    int gx;
    int gy;
    std::vector<double> xg, yg, result;
    int type = 3;
    double parameter = 0.75;

    Gridding(int gx_, int gy_) : gx(gx_), gy(gy_) {
        xg = gridcheck::ramp(count_of(gx), 0.0, 0.5);
        yg = gridcheck::ramp(count_of(gy), 1.0, 0.5);
        result.assign(count_of(gx) * count_of(gy) + 1, std::nan(""));
    }

    void call() {
        stubcall::call("zvgriddataf95_", {x.data(), y.data(), z.data(), &npts, xg.data(), &gx,
                                          yg.data(), &gy, result.data(), &type, &parameter});
    }
};

class GriddingStub : public testing::Test {
protected:
    void SetUp() override { zvcore::clear(); }
};

TEST_F(GriddingStub, PassesThePointsAndGridInPlaceAndAFreshMatrix) {
    Gridding in(5, 3);
    in.call();

    EXPECT_EQ(call_names(),
              (std::vector<std::string>{"zvAlloc2dGrid", "c_zvgriddata", "zvFree2dGrid"}));
    expect_made_and_released({{5, 3}});
    const Call *call = zvcore::last("c_zvgriddata");
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(call->args.size(), 11u);
    EXPECT_EQ(call->args[0].address, in.x.data());
    EXPECT_EQ(call->args[0].reals, in.x);
    EXPECT_EQ(call->args[1].address, in.y.data());
    EXPECT_EQ(call->args[2].address, in.z.data());
    EXPECT_EQ(call->args[2].reals, in.z);
    EXPECT_EQ(call->args[3].integer, 4);
    EXPECT_EQ(call->args[4].address, in.xg.data());
    EXPECT_EQ(call->args[4].reals, in.xg);
    EXPECT_EQ(call->args[5].integer, 5);
    EXPECT_EQ(call->args[6].address, in.yg.data());
    EXPECT_EQ(call->args[6].reals, in.yg);
    EXPECT_EQ(call->args[7].integer, 3);
    EXPECT_EQ(call->args[8].address, zvcore::calls().front().result.address);
    EXPECT_EQ(call->args[9].integer, 3);
    EXPECT_EQ(call->args[10].real, 0.75);
}

// With result[i][j] = 100 i + j from the stand-in, every element of the
// caller's matrix is overwritten, in Fortran order, and nothing past it.
TEST_F(GriddingStub, OverwritesEveryElementOfTheResultInFortranOrder) {
    Gridding in(5, 3);
    gridcheck::reply_hundreds_to_gridding(5, 3);
    in.call();

    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(in.result[static_cast<std::size_t>(i + 5 * j)], 100.0 * i + j)
                << "element (" << i << ", " << j << ")";
        }
    }
    EXPECT_TRUE(std::isnan(in.result.back())) << "the real past the matrix";
}

// Without replies the stand-in grids for real: each node takes the points'
// values weighted by the inverse square of their distances, a node on a
// point that point's value; a point whose value is NaN is left out.
TEST_F(GriddingStub, TheStandInGridsByInverseDistance) {
    const double x[] = {0.0, 1.0, 0.5};
    const double y[] = {0.0, 0.0, 0.0};
    const double z[] = {1.0, 3.0, std::nan("")};
    const double xg[] = {0.0, 0.5, 1.0, 2.0};
    const double yg[] = {0.0};
    double values[4] = {};
    double *rows[4] = {&values[0], &values[1], &values[2], &values[3]};
    c_zvgriddata(x, y, z, 3, xg, 4, yg, 1, rows, 1, 0.0);

    EXPECT_EQ(values[0], 1.0);
    EXPECT_DOUBLE_EQ(values[1], 2.0);
    EXPECT_EQ(values[2], 3.0);
    EXPECT_DOUBLE_EQ(values[3], (1.0 / 4 + 3.0) / (1.0 / 4 + 1.0));
}

TEST_F(GriddingStub, EmptyGridsStillCallTheCoreAndWriteNothing) {
    for (const auto &[gx, gy] : {std::pair{0, 3}, std::pair{5, 0}, std::pair{-1, 2}}) {
        SCOPED_TRACE("gx " + std::to_string(gx) + ", gy " + std::to_string(gy));
        zvcore::clear();
        Gridding in(gx, gy);
        in.call();

        const Call *call = zvcore::last("c_zvgriddata");
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->args.at(5).integer, gx);
        EXPECT_EQ(call->args.at(7).integer, gy);
        expect_made_and_released({{gx, gy}});
        for (double element : in.result) EXPECT_TRUE(std::isnan(element));
    }
}

TEST_F(GriddingStub, ARefusedResultMatrixIsReportedAndNeitherGriddedNorCopiedBack) {
    Gridding in(5, 3);
    zvcore::refuse_grid_allocations(1);
    in.call();

    EXPECT_EQ(call_names(), (std::vector<std::string>{"zvAlloc2dGrid", "zvabort"}));
    EXPECT_EQ(zvcore::last("zvabort")->args.at(0).text, "zvgriddataf95: out of memory");
    for (double element : in.result) EXPECT_TRUE(std::isnan(element));
}

}  // namespace
