// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The line through zero of a box: the x options' one is the line y = 0,
// drawn when y = 0 lies in the window, the y options' one the line x = 0,
// drawn when x = 0 does; whether the axis' own range holds 0 does not matter.
// Lines along the page's rows and columns are crisp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "core.h"
#include "picture.h"

namespace {

using drawing::page_height;
using drawing::page_width;
using drawing::Picture;

struct ZeroLineCase {
    const char *name;
    const char *xoptions;
    const char *yoptions;
    double window[4];
    bool horizontal;  // which line the case looks for
    bool drawn;
};

void PrintTo(const ZeroLineCase &c, std::ostream *os) { *os << c.name; }

class ZeroLine : public testing::TestWithParam<ZeroLineCase> {};

// The viewport is 0.1 to 0.9 of the page; the windows put world 0 in its
// middle, or just outside it, where a line drawn in error would still be
// on the page.
TEST_P(ZeroLine, FollowsTheOtherAxisRange) {
    const ZeroLineCase &c = GetParam();
    const std::string file = drawing::fresh_file(std::string("zero_line_") + c.name);
    c_zvsdev("png");
    c_zvsfnam(file.c_str());
    c_zvinit();
    c_zvadv(0);
    c_zvvpor(0.1, 0.9, 0.1, 0.9);
    c_zvwind(c.window[0], c.window[1], c.window[2], c.window[3]);
    c_zvcol0(2);
    c_zvbox(c.xoptions, 0.0, 0, c.yoptions, 0.0, 0);
    c_zvend();
    const Picture picture(file);
    ASSERT_EQ(picture.width(), page_width);

    const int middle_column = page_width / 2;
    const int middle_row = page_height / 2;
    const int line_pixels = c.horizontal ? picture.red_in(page_width / 5, page_width * 4 / 5,
                                                          middle_row - 1, middle_row + 1)
                                         : picture.red_in(middle_column - 1, middle_column + 1,
                                                          page_height / 5, page_height * 4 / 5);
    if (c.drawn) {
        EXPECT_GT(line_pixels, 100);
    } else {
        EXPECT_EQ(line_pixels, 0);
    }
    // Nothing of a box without edges lies outside the viewport.
    const int outside = picture.red_in(0, page_width, 0, page_height) -
                        picture.red_in(page_width / 10 - 1, page_width * 9 / 10 + 1,
                                       page_height / 10 - 1, page_height * 9 / 10 + 1);
    EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ZeroLine,
    testing::Values(
        ZeroLineCase{"x_axis_y_window_holds_zero", "a", "", {1.0, 11.0, -5.0, 5.0}, true, true},
        ZeroLineCase{"x_axis_y_window_without_zero", "a", "", {-5.0, 5.0, 1.0, 11.0}, true, false},
        ZeroLineCase{"y_axis_x_window_holds_zero", "", "a", {-5.0, 5.0, 1.0, 11.0}, false, true},
        ZeroLineCase{
            "y_axis_x_window_without_zero", "", "a", {1.0, 11.0, -5.0, 5.0}, false, false}),
    [](const auto &test) { return std::string(test.param.name); });

// The brightest channel of a pixel: 0 for black, 255 for white.
int brightness(std::uint32_t pixel) {
    return std::max({static_cast<int>(pixel >> 16), static_cast<int>((pixel >> 8) & 0xff),
                     static_cast<int>(pixel & 0xff)});
}

// A black frame round the viewport (its edges on whole pixels: rows 60 and
// 540, columns 80 and 720) and a line of width 1 across its middle (row 300):
// a 1-pixel line laid on a pixel boundary smears into two grey rows unless
// it is moved onto one row.  Across each line the darkest pixel is black.
TEST(AxisParallelLines, AreOnePixelRowOrColumnOfFullColour) {
    const std::string file = drawing::fresh_file("crisp_lines");
    c_zvsdev("png");
    c_zvsfnam(file.c_str());
    c_zvinit();
    c_zvadv(0);
    c_zvvpor(0.1, 0.9, 0.1, 0.9);
    c_zvwind(0.0, 10.0, 0.0, 10.0);
    c_zvcol0(1);
    c_zvbox("bc", 0.0, 0, "bc", 0.0, 0);
    const double x[] = {0.0, 10.0};
    const double y[] = {5.0, 5.0};
    c_zvline(2, x, y);
    c_zvend();
    const Picture picture(file);
    ASSERT_EQ(picture.width(), page_width);

    struct Across {
        const char *line;
        bool row;  // a horizontal line, crossed down a column
        int at;    // its row or column
    };
    const Across lines[] = {{"top edge", true, 60},
                            {"bottom edge", true, 540},
                            {"left edge", false, 80},
                            {"right edge", false, 720},
                            {"middle line", true, 300}};
    for (const Across &l : lines) {
        int darkest = 255;
        for (int offset = -3; offset <= 3; ++offset) {
            const std::uint32_t p = l.row ? picture.pixel(page_width / 3, l.at + offset)
                                          : picture.pixel(l.at + offset, page_height / 3);
            darkest = std::min(darkest, brightness(p));
        }
        EXPECT_LT(darkest, 30) << l.line;
    }
}

}  // namespace
