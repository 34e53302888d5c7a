// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Shaded ranges drawn by the stand-in core, called as the shade stubs call
// it: two ranges that meet along a diagonal, both red, leave no lighter seam
// of the white page between them; a saddle is shaded as its contours divide
// it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core.h"
#include "picture.h"

namespace {

using drawing::column_of;
using drawing::Picture;
using drawing::row_of;

// The 2 x 2 points z00, z10, z01, z11 ([i][j]) over the window, shaded in
// two ranges, from the lowest value to middle and from there to the
// highest, map 1 running from the colour first to last (0xRRGGBB).
Picture shade_square(const std::string &name, double z00, double z10, double z01, double z11,
                     double middle, std::uint32_t first, std::uint32_t last) {
    const std::string file = drawing::fresh_file(name);
    drawing::open_page(file);
    const int r[] = {static_cast<int>(first >> 16), static_cast<int>(last >> 16)};
    const int g[] = {static_cast<int>((first >> 8) & 0xff), static_cast<int>((last >> 8) & 0xff)};
    const int b[] = {static_cast<int>(first & 0xff), static_cast<int>(last & 0xff)};
    c_zvscmap1(r, g, b, 2);
    double **z = nullptr;
    zvAlloc2dGrid(&z, 2, 2);
    z[0][0] = z00;
    z[1][0] = z10;
    z[0][1] = z01;
    z[1][1] = z11;
    const double levels[] = {std::min({z00, z10, z01, z11}), middle,
                             std::max({z00, z10, z01, z11})};
    c_zvshades(z, 2, 2, nullptr, 0.0, 10.0, 0.0, 10.0, levels, 3, 1.0, 0, 0.0, c_zvfill, 1, nullptr,
               nullptr);
    zvFree2dGrid(z, 2, 2);
    c_zvend();
    return Picture(file);
}

TEST(Shades, NeighbouringRangesMeetWithoutASeam) {
    // z = i + j over 2 x 2 points: the levels 0, 1, 2 split the square along
    // its falling diagonal.
    const Picture picture =
        shade_square("shades_seam", 0.0, 1.0, 1.0, 2.0, 1.0, 0xff0000, 0xff0000);
    ASSERT_EQ(picture.width(), drawing::page_width);

    // Every pixel on and beside the diagonal, inside the square, is fully red.
    int lighter = 0;
    for (double t = 0.5; t <= 9.5; t += 0.05) {
        const int column = static_cast<int>(column_of(t));
        const int row = static_cast<int>(row_of(10.0 - t));
        for (int dc = -2; dc <= 2; ++dc) {
            const std::uint32_t p = picture.pixel(column + dc, row);
            lighter += ((p >> 8) & 0xff) > 20 || (p & 0xff) > 20 ? 1 : 0;
        }
    }
    EXPECT_EQ(lighter, 0) << "pixels along the boundary lighter than red";
}

// A saddle: the corners (0, 0) and (1, 1) at 1, the other two at 0, the
// mean 0.5.  The contour at 0.6 keeps the two high corners apart, as the
// mean lies below it; the range above 0.6 (red) must not join them across
// the centre, where the range below (blue) holds.
TEST(Shades, ASaddleIsShadedAsItsContoursDivideIt) {
    const Picture picture =
        shade_square("shades_saddle", 1.0, 0.0, 0.0, 1.0, 0.6, 0x0000ff, 0xff0000);
    ASSERT_EQ(picture.width(), drawing::page_width);

    // Along the rising diagonal the value falls from 1 at a corner to 0.5 at
    // the centre, crossing 0.6 four fifths of the way in.
    for (double t : {0.2, 0.6}) {
        for (double along : {t, 10.0 - t}) {
            const int column = static_cast<int>(column_of(along));
            const int row = static_cast<int>(row_of(along));
            EXPECT_TRUE(picture.red(column, row)) << "at " << along;
        }
    }
    for (double along : {4.4, 4.7, 5.0, 5.3, 5.6}) {
        const int column = static_cast<int>(column_of(along));
        const int row = static_cast<int>(row_of(along));
        EXPECT_TRUE(picture.blue(column, row)) << "at " << along;
    }
}

}  // namespace
