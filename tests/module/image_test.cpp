// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The image and gridding procedures called from Fortran: which stub each
// calls, with which addresses (contiguous arrays in place, the scalars at
// the caller's own addresses, counts and leading dimension from the data),
// how strided, empty and read-only sections come through, and how the
// gridding result reaches the caller's matrix or section.
#include <gtest/gtest.h>

#include <cmath>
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

// Stand in front of the stub library's image and gridding stubs: the module
// library finds these first.
extern "C" {
// Notes the symbol and its addresses in last_stub and passes the call on, which is why the tests
// find it in the core's record too. The string has to match the function's own name. Thirteen
// arguments: data, two extents and ten reals.
void zvimagef95_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9, A a10, A a11, A a12, A a13) {
    forward("zvimagef95_", a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}
// Twelve arguments: data, two extents, eight reals and the leading dimension. This form has no
// coordinates.
void zvimagefr07_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9, A a10, A a11, A a12) {
    forward("zvimagefr07_", a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}
// Two coordinate arrays come between the eight reals and the leading dimension, making fourteen.
void zvimagefr17_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9, A a10, A a11, A a12, A a13,
                  A a14) {
    forward("zvimagefr17_", a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13,
            a14);
}
void zvimagefr27_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9, A a10, A a11, A a12, A a13,
                  A a14) {
    forward("zvimagefr27_", a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13,
            a14);
}
// One coefficient array in place of two coordinate arrays, hence thirteen: the same number as
// zvimagef95_, but with another meaning from the twelfth on.
void zvimagefr7_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9, A a10, A a11, A a12, A a13) {
    forward("zvimagefr7_", a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}
void zvgriddataf95_(A a1, A a2, A a3, A a4, A a5, A a6, A a7, A a8, A a9, A a10, A a11) {
    forward("zvgriddataf95_", a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

// procedure is the number from the table below. reals points to ten consecutive values; the forms
// with a transform use the first eight.
void drive_zvimage(int procedure, const double *z, int nx, int ny, const double *xg1,
                   const double *yg1, const double *xg2, const double *yg2, const double *tr,
                   const double *reals);
// Passes rows first, first + step, ... of mx x ny data and of (mx + 1) x (ny + 1) corners. first
// counts from 1.
void drive_zvimagefr_rows(const double *z, const double *xg, const double *yg, int mx, int ny,
                          int first, int step);
void drive_zvgriddata(const double *x, const double *y, const double *z, int npts, const double *xg,
                      int gx, const double *yg, int gy, double *zg, const int *type,
                      const double *data);
// Has no option or parameter argument, unlike the driver above, and takes every second element of
// x and every second column of zg.
void drive_zvgriddata_columns(const double *x, const double *y, const double *z, int npts,
                              const double *xg, int gx, const double *yg, int gy, double *zg);
}

namespace {

using gridcheck::rows_of;
using stubspy::last_stub;
using zvcore::Call;
using zvcore::Value;

// Plain stands for zvimage, which has no transform and no leading dimension; the other four are
// forms of zvimagefr.
enum class Choice { Plain, Identity, Grid1, Grid2, Affine };

struct Case {
    const char *procedure;
    // Ties the row to a branch of the Fortran driver, so the numbering has to change in both
    // places together.
    int number;  // as drive_zvimage takes it
    const char *stub;
    Choice choice;
};

// Has to stay in the namespace of Case, where GoogleTest looks it up; failures then show the
// procedure instead of bytes.
void PrintTo(const Case &c, std::ostream *out) { *out << c.procedure; }

const Case procedures[] = {
    {"zvimagefr_0", 0, "zvimagefr07_", Choice::Identity},
    {"zvimagefr_1", 1, "zvimagefr17_", Choice::Grid1},
    {"zvimagefr_2", 2, "zvimagefr27_", Choice::Grid2},
    {"zvimagefr_tr", 3, "zvimagefr7_", Choice::Affine},
    {"zvimage", 4, "zvimagef95_", Choice::Plain},
};

// The arrays and reals of one image call, every value distinct: a 4 x 3
// data matrix and its corners, one more each way.
struct Arrays {
    static constexpr int nx = 4;
    static constexpr int ny = 3;
    std::vector<double> z = gridcheck::ramp(nx * ny, 0.5, 1.0);
    // Corners bound the cells, so Grid1 needs 5 and 4 of them for 4 x 3 data, and Grid2 a full 5 x
    // 4 matrix, 20 values for each coordinate.
    std::vector<double> xg1 = gridcheck::ramp(nx + 1, 10.0, 2.0);
    std::vector<double> yg1 = gridcheck::ramp(ny + 1, -3.0, -0.5);
    std::vector<double> xg2 = gridcheck::ramp((nx + 1) * (ny + 1), 100.0, 0.25);
    std::vector<double> yg2 = gridcheck::ramp((nx + 1) * (ny + 1), -200.0, 0.125);
    std::vector<double> tr{2, 0, 10, 0, 3, 20};
    // Kept in one array so that the expected address of the k-th real is simply &reals[k].
    double reals[10] = {-1.0, 2.0, -3.0, 4.0, 0.25, 0.75, 0.125, 1.5, 2.5, 3.5};

    void call(const Case &c) const {
        drive_zvimage(c.number, z.data(), nx, ny, xg1.data(), yg1.data(), xg2.data(), yg2.data(),
                      tr.data(), reals);
    }
};

class ImageProcedure : public testing::TestWithParam<Case> {
protected:
    // last_stub outlives a test. Without this, a driver that reached no stub could be judged by
    // the call of the test before.
    void SetUp() override { stubspy::forget_calls(); }
};

TEST_P(ImageProcedure, HandsItsStubTheCallersStorageInPlace) {
    const Case &c = GetParam();
    const Arrays in;
    in.call(c);

    ASSERT_EQ(last_stub.name, c.stub);
    const std::vector<const void *> &got = last_stub.args;
    // Expected argument counts follow from these three numbers: 3 + 10 = 13 for Plain, 3 + 8 + 1 =
    // 12 for Identity, 14 for the two grids and 13 for Affine.
    const std::size_t nreals = c.choice == Choice::Plain ? 10 : 8;
    const std::size_t coordinates = c.choice == Choice::Grid1 || c.choice == Choice::Grid2 ? 2
                                    : c.choice == Choice::Affine                           ? 1
                                                                                           : 0;
    const std::size_t ld = c.choice == Choice::Plain ? 0 : 1;
    ASSERT_EQ(got.size(), 3 + nreals + coordinates + ld);
    EXPECT_EQ(got[0], in.z.data()) << "contiguous data in place, whatever its bounds";
    // integers is looked up by argument position, counted from 0, and holds the value behind the
    // address. Extents are compared by value since they come from the array's shape, not from a
    // variable of the caller.
    EXPECT_EQ(last_stub.integers.at(1), Arrays::nx);
    EXPECT_EQ(last_stub.integers.at(2), Arrays::ny);
    for (std::size_t k = 0; k < nreals; ++k) {
        // Comparing addresses rather than values shows that each scalar is the caller's own
        // variable. The message counts from 1, so got[3] is reported as stub argument 4.
        EXPECT_EQ(got[3 + k], &in.reals[k]) << "stub argument " << 4 + k;
    }
    // Coordinates or coefficients, where there are any, start right behind the reals: at index 11
    // for the forms that have them.
    const std::size_t after = 3 + nreals;
    switch (c.choice) {
        case Choice::Plain:
        case Choice::Identity:
            break;
        case Choice::Grid1:
            EXPECT_EQ(got[after], in.xg1.data());
            EXPECT_EQ(got[after + 1], in.yg1.data());
            break;
        case Choice::Grid2:
            EXPECT_EQ(got[after], in.xg2.data());
            EXPECT_EQ(got[after + 1], in.yg2.data());
            break;
        case Choice::Affine:
            EXPECT_EQ(got[after], in.tr.data()) << "the coefficients at the caller's address";
            break;
    }
    if (ld != 0) {
        // The leading dimension is the last argument wherever it exists, so its position is 11, 12
        // or 13 depending on the form.
        EXPECT_EQ(last_stub.integers.at(last_stub.args.size() - 1), Arrays::nx)
            << "the leading dimension is nx";
    }
}

// Looks at the far end of the same call: the stub test above checks addresses, this one the
// row-pointer matrix that the core was handed.
TEST_P(ImageProcedure, TheCoreDrawsTheCallersMatrix) {
    const Case &c = GetParam();
    const Arrays in;
    in.call(c);

    const Call *call = zvcore::last(c.choice == Choice::Plain ? "c_zvimage" : "c_zvimagefr");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(0).rows, rows_of(in.z, Arrays::nx, Arrays::ny, Arrays::nx));
    if (c.choice == Choice::Grid2) {
        const Value &corners = call->args.at(12);
        ASSERT_EQ(corners.fields.size(), 4u);
        // Corners are stored with a leading dimension of nx + 1 = 5, although the stub is told 4,
        // the one of the data. Using 4 here would shift each column after the first.
        EXPECT_EQ(corners.fields[0].rows,
                  rows_of(in.xg2, Arrays::nx + 1, Arrays::ny + 1, Arrays::nx + 1));
        EXPECT_EQ(corners.fields[1].rows,
                  rows_of(in.yg2, Arrays::nx + 1, Arrays::ny + 1, Arrays::nx + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(All, ImageProcedure, testing::ValuesIn(procedures),
                         [](const testing::TestParamInfo<Case> &param) {
                             return std::string(param.param.procedure);
                         });

class ImageSections : public testing::Test {
protected:
    void SetUp() override { stubspy::forget_calls(); }
};

TEST_F(ImageSections, StridedSectionsReachTheStubAsContiguousCopiesAndComeBackUnchanged) {
    // Every second row of an 8 x 3 matrix, and of its 9 x 4 corners: a
    // 4 x 3 image with 5 x 4 corners.
    constexpr int mx = 8;
    constexpr int ny = 3;
    const std::vector<double> z = gridcheck::ramp(mx * ny, 1.0, 1.0);
    const std::vector<double> xg = gridcheck::ramp((mx + 1) * (ny + 1), 100.0, 0.5);
    const std::vector<double> yg = gridcheck::ramp((mx + 1) * (ny + 1), -100.0, -0.5);
    const auto z_before = z, xg_before = xg, yg_before = yg;
    // Rows 0, 2, ... of a (counted from 0) as a row-pointer matrix.
    const auto every_second_row = [](const std::vector<double> &a, int rows, int columns) {
        std::vector<std::vector<double>> got;
        for (int i = 0; i < rows; i += 2) {
            got.emplace_back();
            for (int j = 0; j < columns; ++j) got.back().push_back(a[i + rows * j]);
        }
        return got;
    };

    drive_zvimagefr_rows(z.data(), xg.data(), yg.data(), mx, ny, 1, 2);

    ASSERT_EQ(last_stub.name, "zvimagefr27_");
    ASSERT_EQ(last_stub.args.size(), 14u);
    // A stride of 2 can't be described by a leading dimension alone, so the data must have been
    // packed into other storage.
    EXPECT_NE(last_stub.args[0], z.data());
    EXPECT_EQ(last_stub.integers.at(1), mx / 2);
    // The packed copy has 4 rows, so a leading dimension of 8, right for the caller's matrix,
    // would read past its columns.
    EXPECT_EQ(last_stub.integers.at(13), mx / 2) << "ld is the section's first extent";
    const Call *call = zvcore::last("c_zvimagefr");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(0).rows, every_second_row(z, mx, ny));
    const Value &corners = call->args.at(12);
    ASSERT_EQ(corners.fields.size(), 4u);
    EXPECT_EQ(corners.fields[0].rows, every_second_row(xg, mx + 1, ny + 1));
    EXPECT_EQ(corners.fields[1].rows, every_second_row(yg, mx + 1, ny + 1));
    EXPECT_EQ(z, z_before);
    EXPECT_EQ(xg, xg_before);
    EXPECT_EQ(yg, yg_before);
}

TEST_F(ImageSections, AnEmptySectionStillReachesTheCore) {
    constexpr int mx = 4;
    constexpr int ny = 3;
    const std::vector<double> z = gridcheck::ramp(mx * ny, 1.0, 1.0);
    const std::vector<double> corners = gridcheck::ramp((mx + 1) * (ny + 1), 1.0, 1.0);

    // Rows from mx + 1 on: none of the data, the last row of the corners.
    drive_zvimagefr_rows(z.data(), corners.data(), corners.data(), mx, ny, mx + 1, 1);

    // With first = 5, z has no rows left and the corners have exactly one, so the corner count is
    // still nx + 1 with nx = 0.
    ASSERT_EQ(last_stub.args.size(), 14u);
    EXPECT_EQ(last_stub.integers.at(1), 0);
    EXPECT_EQ(last_stub.integers.at(2), ny);
    EXPECT_EQ(last_stub.integers.at(13), 0) << "ld = nx = 0";
    const Call *call = zvcore::last("c_zvimagefr");
    ASSERT_NE(call, nullptr);
    // Checked in the core's record as well, because a stub or wrapper returning early on zero
    // extents would leave no such call.
    EXPECT_EQ(call->args.at(1).integer, 0);
    EXPECT_EQ(call->args.at(2).integer, ny);
}

TEST_F(ImageSections, SectionsOfReadOnlyStorageAreReadNotWrittenBack) {
    // Every second row of a 4 x 3 matrix and of its 5 x 4 corners, in a page
    // the program may only read: writing a copy back would end the program.
    constexpr int mx = 4;
    constexpr int ny = 3;
    const ReadOnlyPage page;
    // Must stop the test on null, as the pointers below are computed from it.
    ASSERT_NE(page.reals, nullptr);
    const double *z = page.reals;
    // The page is carved up without gaps: 12 reals for z, then 20 for xg, then 20 for yg. The
    // reals count up from 1, so xg begins with 13.
    const double *xg = z + mx * ny;
    const double *yg = xg + (mx + 1) * (ny + 1);

    drive_zvimagefr_rows(z, xg, yg, mx, ny, 1, 2);

    const Call *call = zvcore::last("c_zvimagefr");
    ASSERT_NE(call, nullptr);
    // Rows 1 and 3 of z. Neighbours in a row are 4 apart in storage, hence 1, 5, 9 and 3, 7, 11.
    EXPECT_EQ(call->args.at(0).rows,
              (std::vector<std::vector<double>>{{1.0, 5.0, 9.0}, {3.0, 7.0, 11.0}}));
    ASSERT_EQ(call->args.at(12).fields.size(), 4u);
    // Rows 1, 3 and 5 of xg, whose columns are 5 long: the first row is 13, 18, 23, 28.
    EXPECT_EQ(call->args.at(12).fields[0].rows,
              (std::vector<std::vector<double>>{
                  {13.0, 18.0, 23.0, 28.0}, {15.0, 20.0, 25.0, 30.0}, {17.0, 22.0, 27.0, 32.0}}));
}

// The points and grid of one gridding call: three points (y and z one
// longer, which the count ignores), a grid of gx x gy, the option and its
// parameter.
struct Points {
    std::vector<double> x = gridcheck::ramp(3, 0.5, 1.0);
    std::vector<double> y = gridcheck::ramp(4, -1.0, 0.25);
    std::vector<double> z = gridcheck::ramp(4, 10.0, 5.0);
    std::vector<double> xg, yg;
    int type = 2;
    double data = 0.25;

    // gx and gy may be zero, which leaves the matching coordinate vector empty; the three points
    // are the same for any grid.
    Points(int gx, int gy)
        : xg(gridcheck::ramp(static_cast<std::size_t>(gx), 0.0, 0.5)),
          yg(gridcheck::ramp(static_cast<std::size_t>(gy), 1.0, 0.5)) {}
};

class Gridding : public testing::Test {
protected:
    void SetUp() override { stubspy::forget_calls(); }
};

TEST_F(Gridding, HandsTheStubTheCallersStorageAndTheCountsOfXAndTheGrid) {
    const Points in(5, 3);
    // NaN compares unequal to everything, itself included, so an element the call leaves unwritten
    // fails the comparison below.
    std::vector<double> zg(15, std::nan(""));
    // Sets the answer the core will give, so it must come before the driver call. Element (i, j)
    // of the grid becomes 100 i + j.
    gridcheck::reply_hundreds_to_gridding(5, 3);
    drive_zvgriddata(in.x.data(), in.y.data(), in.z.data(), 3, in.xg.data(), 5, in.yg.data(), 3,
                     zg.data(), &in.type, &in.data);

    ASSERT_EQ(last_stub.name, "zvgriddataf95_");
    const std::vector<const void *> &got = last_stub.args;
    ASSERT_EQ(got.size(), 11u);
    EXPECT_EQ(got[0], in.x.data());
    EXPECT_EQ(got[1], in.y.data());
    EXPECT_EQ(got[2], in.z.data());
    EXPECT_EQ(last_stub.integers.at(3), 3) << "the points counted from x alone";
    EXPECT_EQ(got[4], in.xg.data());
    EXPECT_EQ(last_stub.integers.at(5), 5);
    EXPECT_EQ(got[6], in.yg.data());
    EXPECT_EQ(last_stub.integers.at(7), 3);
    EXPECT_EQ(got[8], zg.data()) << "the contiguous result in place";
    EXPECT_EQ(got[9], &in.type);
    EXPECT_EQ(got[10], &in.data);
    for (int i = 0; i < 5; ++i) {
        // zg is column-major with 5 rows, while the reply is given by row and column: zg[2 + 5 *
        // 1] must hold 201. A transposed result would put 102 there.
        for (int j = 0; j < 3; ++j) EXPECT_EQ(zg[i + 5 * j], 100.0 * i + j);
    }
}

TEST_F(Gridding, EverySecondColumnOfALargerMatrixGetsTheResultAndTheOthersKeepTheirs) {
    constexpr int gx = 4;
    constexpr int gy = 3;
    const Points in(gx, gy);
    // Six values, of which the driver takes the first, third and fifth; that is why the core must
    // receive 0.5, 2.5, 4.5.
    const std::vector<double> x = gridcheck::ramp(6, 0.5, 1.0);
    const auto x_before = x;
    // Six stored columns of 4 for a 4 x 3 result. The start values run from -1000 to -1023, so
    // none can be mistaken for a result, which is never negative.
    std::vector<double> zg = gridcheck::ramp(gx * 2 * gy, -1000.0, -1.0);
    const auto zg_before = zg;
    gridcheck::reply_hundreds_to_gridding(gx, gy);

    drive_zvgriddata_columns(x.data(), in.y.data(), in.z.data(), 3, in.xg.data(), gx, in.yg.data(),
                             gy, zg.data());

    ASSERT_EQ(last_stub.args.size(), 11u);
    EXPECT_NE(last_stub.args[8], zg.data()) << "a contiguous temporary";
    EXPECT_EQ(last_stub.integers.at(3), 3);
    const Call *call = zvcore::last("c_zvgriddata");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(0).reals, (std::vector<double>{0.5, 2.5, 4.5}));
    // The driver passes neither option nor parameter; 1 and 0.5 are what the core has to receive
    // in that case.
    EXPECT_EQ(call->args.at(9).integer, 1);
    EXPECT_EQ(call->args.at(10).real, 0.5);
    for (int column = 0; column < 2 * gy; ++column) {
        for (int i = 0; i < gx; ++i) {
            const std::size_t k = static_cast<std::size_t>(i + gx * column);
            // Stored column 4 is result column 2, so its element 3 must be 302. Odd columns keep
            // their start value, such as -1005 for element 1 of column 1; losing it would mean the
            // temporary was copied back over the gaps.
            const double expected = column % 2 == 0 ? 100.0 * i + column / 2 : zg_before[k];
            EXPECT_EQ(zg[k], expected) << "element " << i << " of column " << column;
        }
    }
    EXPECT_EQ(x, x_before) << "the points are not written back";
}

TEST_F(Gridding, AnEmptyGridWritesNothing) {
    // gy = 0 leaves yg empty. zg still gets 5 elements, so that a stray write would land in
    // storage the test can inspect.
    const Points in(5, 0);
    std::vector<double> zg(5, std::nan(""));
    drive_zvgriddata(in.x.data(), in.y.data(), in.z.data(), 3, in.xg.data(), 5, in.yg.data(), 0,
                     zg.data(), &in.type, &in.data);

    ASSERT_EQ(last_stub.args.size(), 11u);
    EXPECT_EQ(last_stub.integers.at(5), 5);
    EXPECT_EQ(last_stub.integers.at(7), 0);
    const Call *call = zvcore::last("c_zvgriddata");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(7).integer, 0);
    // Equality can't be used here, since NaN is not equal to itself.
    for (double element : zg) EXPECT_TRUE(std::isnan(element));
}

}  // namespace
