// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Maps drawn by the stand-in core: meridians go through the program's map
// form point by point, so they curve where it bends them, and a map of
// outlines, which the stand-in has no data for, says so once.
#include <gtest/gtest.h>

#include <string>

#include "core.h"
#include "picture.h"

namespace {

using drawing::column_of;
using drawing::open_page;
using drawing::Picture;
using drawing::row_of;

// Bends every line of constant x into a parabola: x + 0.04 y^2.
void bend(int n, double *x, double *y) {
    for (int k = 0; k < n; ++k) x[k] += 0.04 * y[k] * y[k];
}

bool red_near(const Picture &picture, double x, double y) {
    const int column = static_cast<int>(column_of(x));
    const int row = static_cast<int>(row_of(y));
    return picture.red_in(column - 1, column + 2, row - 1, row + 2) > 0;
}

// The meridian of longitude 5 from latitude 0 to 10 through the form runs
// from (5, 0) through (6, 5) to (9, 10), not along the chord through (7, 5).
TEST(Maps, MeridiansCurveThroughTheMapForm) {
    const std::string file = drawing::fresh_file("meridians");
    open_page(file);
    c_zvmeridians(bend, 5.0, 0.0, 4.0, 6.0, 0.0, 10.0);
    c_zvend();
    const Picture picture(file);
    ASSERT_EQ(picture.width(), drawing::page_width);

    EXPECT_TRUE(red_near(picture, 6.0, 5.0));
    EXPECT_TRUE(red_near(picture, 5.0 + 0.04 * 64, 8.0));
    EXPECT_FALSE(red_near(picture, 7.0, 5.0));
}

// Latitude lines across the range, every dlat: with the form left out they
// are straight and level.
TEST(Maps, ParallelsSpanTheRangeOfLongitude) {
    const std::string file = drawing::fresh_file("parallels");
    open_page(file);
    c_zvmeridians(nullptr, 0.0, 4.0, 2.0, 8.0, 1.0, 9.0);
    c_zvend();
    const Picture picture(file);
    ASSERT_EQ(picture.width(), drawing::page_width);

    for (double latitude : {4.0, 8.0}) {
        EXPECT_TRUE(red_near(picture, 2.5, latitude)) << latitude;
        EXPECT_TRUE(red_near(picture, 7.5, latitude)) << latitude;
        EXPECT_FALSE(red_near(picture, 9.0, latitude)) << latitude;
    }
    EXPECT_FALSE(red_near(picture, 5.0, 6.0)) << "between the parallels";
}

// Two maps: the frame of each range through the form, and one line on
// standard error.
TEST(Maps, OutlinesAreAFrameAndOneNoteOnStandardError) {
    const std::string file = drawing::fresh_file("map_frame");
    open_page(file);
    testing::internal::CaptureStderr();
    c_zvmap(bend, "globe", 1.0, 3.0, 0.0, 10.0);
    c_zvmap(nullptr, "usa", 6.0, 8.0, 2.0, 4.0);
    const std::string said = testing::internal::GetCapturedStderr();
    c_zvend();
    const Picture picture(file);
    ASSERT_EQ(picture.width(), drawing::page_width);

    EXPECT_EQ(said, "zevrix: map outlines are not drawn\n");
    // The bent frame's left side passes x = 1 + 0.04 * 25 at y = 5.
    EXPECT_TRUE(red_near(picture, 2.0, 5.0));
    EXPECT_FALSE(red_near(picture, 1.0, 5.0));
    EXPECT_TRUE(red_near(picture, 7.0, 2.0));
    EXPECT_TRUE(red_near(picture, 8.0, 3.0));
    EXPECT_FALSE(red_near(picture, 7.0, 3.0)) << "inside the frame";
}

}  // namespace
