// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Shaded ranges drawn by the stand-in core, called as the shade stubs call
// it: two ranges that meet along a diagonal, both red, leave no lighter seam
// of the white page between them.
#include <gtest/gtest.h>

#include <string>

#include "core.h"
#include "picture.h"

namespace {

using drawing::column_of;
using drawing::Picture;
using drawing::row_of;

TEST(Shades, NeighbouringRangesMeetWithoutASeam) {
    const std::string file = drawing::fresh_file("shades_seam");
    drawing::open_page(file);
    const int r[] = {255, 255};
    const int g[] = {0, 0};
    const int b[] = {0, 0};
    c_zvscmap1(r, g, b, 2);
    // z = i + j over 2 x 2 points: the levels 0, 1, 2 split the square along
    // its falling diagonal.
    double **z = nullptr;
    zvAlloc2dGrid(&z, 2, 2);
    z[0][0] = 0.0;
    z[1][0] = 1.0;
    z[0][1] = 1.0;
    z[1][1] = 2.0;
    const double levels[] = {0.0, 1.0, 2.0};
    c_zvshades(z, 2, 2, nullptr, 0.0, 10.0, 0.0, 10.0, levels, 3, 1.0, 0, 0.0, c_zvfill, 1,
               nullptr, nullptr);
    zvFree2dGrid(z, 2, 2);
    c_zvend();
    const Picture picture(file);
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

}  // namespace
