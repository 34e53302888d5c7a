// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Colour bars drawn by the stand-in core, called as the colour-bar stub
// calls it: where the bar goes, how it shows an image's range, and which
// numbers its axis writes on which side.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core.h"
#include "picture.h"

namespace {

using drawing::column_of;
using drawing::Picture;
using drawing::row_of;

// Map 1 from blue (0) to red (1).
void blue_to_red() {
    const int r[] = {0, 255};
    const int g[] = {0, 0};
    const int b[] = {255, 0};
    c_zvscmap1(r, g, b, 2);
}

// A bar of one group of values, with the given option, position and first
// axis, x_length by y_length of the viewport (0.05 by 0.8 unless given),
// 0.02 of the viewport in x and 0.1 in y from its place.
void bar(int option, int position, const std::vector<double> &values, const char *axis, double tick,
         double x_length = 0.05, double y_length = 0.8) {
    double width = 0.0;
    double height = 0.0;
    const int text_options[] = {0};
    const char *const texts[] = {"unit"};
    const char *const axes[] = {axis};
    const double ticks[] = {tick};
    const int sub_ticks[] = {0};
    const int counts[] = {static_cast<int>(values.size())};
    const double *const groups[] = {values.data()};
    c_zvcolorbar(&width, &height, option, position, 0.02, 0.1, x_length, y_length, 0, 1, 1, 0.0,
                 0.0, 0, 0.0, 1, text_options, texts, 1, axes, ticks, sub_ticks, counts, groups);
}

// Strongly blue, red or anything between: a colour of the map, not ink.
bool of_the_map(const Picture &picture, int column, int row) {
    const std::uint32_t p = picture.pixel(column, row);
    const int r = static_cast<int>((p >> 16) & 0xff);
    const int g = static_cast<int>((p >> 8) & 0xff);
    const int b = static_cast<int>(p & 0xff);
    return g < 40 && r + b > 200;
}

int map_pixels_in(const Picture &picture, int left, int right, int top, int bottom) {
    int count = 0;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column)
            count += of_the_map(picture, column, row) ? 1 : 0;
    }
    return count;
}

// After a standard environment the room right of the viewport is narrow;
// the bar still goes there and not over the plot, and stays on the page.
TEST(ColourBar, StaysBesideTheViewportOfAStandardEnvironment) {
    const std::string file = drawing::fresh_file("colour_bar_beside");
    drawing::open_page(file);
    blue_to_red();
    c_zvenv(0.0, 10.0, 0.0, 10.0, 0, -2);
    bar(0, 0, {-15.0, -10.0, -5.0, 0.0, 5.0, 10.0, 15.0}, "bcvtm", 0.0);
    c_zvend();
    const Picture picture(file);
    ASSERT_EQ(picture.width(), drawing::page_width);

    // The standard viewport leaves 3 character heights (3.5 mm each) on the right.
    const int viewport_right = drawing::page_width - static_cast<int>(3 * 3.5 * 90 / 25.4) - 1;
    EXPECT_EQ(map_pixels_in(picture, 0, viewport_right, 0, drawing::page_height), 0);
    EXPECT_GT(map_pixels_in(picture, viewport_right, drawing::page_width, 0, drawing::page_height),
              100);
}

// Where a bar goes by its position, beside the viewport (which spans
// columns 80 to 720 and rows 60 to 540) or inside it: every pixel of the
// map's colours lies in the box the position names, in device pixels.
struct Placement {
    const char *name;
    int option;
    int position;
    double x_length;
    double y_length;
    int left;
    int right;
    int top;
    int bottom;
};

void PrintTo(const Placement &p, std::ostream *os) { *os << p.name; }

class ColourBarPlacement : public testing::TestWithParam<Placement> {};

TEST_P(ColourBarPlacement, PutsTheBarWhereItsPositionSays) {
    const Placement &p = GetParam();
    const std::string file = drawing::fresh_file(std::string("colour_bar_") + p.name);
    drawing::open_page(file);
    blue_to_red();
    bar(p.option, p.position, {0.0, 0.5, 1.0}, "bc", 0.0, p.x_length, p.y_length);
    c_zvend();
    const Picture picture(file);
    ASSERT_EQ(picture.width(), drawing::page_width);

    const int all = map_pixels_in(picture, 0, drawing::page_width, 0, drawing::page_height);
    EXPECT_GT(all, 1000);
    EXPECT_EQ(map_pixels_in(picture, p.left, p.right, p.top, p.bottom), all);
}

constexpr int across = 2048;  // the bar grows to the right
constexpr int at_left = 1;
constexpr int at_top = 4;
constexpr int at_bottom = 8;
constexpr int inside = 16;

INSTANTIATE_TEST_SUITE_P(Positions, ColourBarPlacement,
                         testing::Values(
                             // 0.02 right of the viewport, from 0.1 above its foot.
                             Placement{"right", 0, 0, 0.05, 0.8, 720, 800, 60, 540},
                             Placement{"left", 0, at_left, 0.05, 0.8, 0, 80, 60, 540},
                             // 0.1 of its height under the viewport would reach past the page:
                             // it moves up, but not onto the viewport.
                             Placement{"bottom", across, at_bottom, 0.8, 0.05, 80, 720, 540, 600},
                             Placement{"top_inside", across, at_top | inside, 0.8, 0.05, 80, 720,
                                       60, 540}),
                         [](const auto &test) { return std::string(test.param.name); });

// Given only its lowest and highest value, an image bar runs through map 1:
// blue at its foot, red at its head, and purple halfway.
TEST(ColourBar, OfAnImageIsAGradientFromItsTwoValues) {
    const std::string file = drawing::fresh_file("colour_bar_image");
    drawing::open_page(file);
    blue_to_red();
    constexpr int image = 16;
    bar(image, 0, {0.0, 1.0}, "bc", 0.0);
    c_zvend();
    const Picture picture(file);
    ASSERT_EQ(picture.width(), drawing::page_width);

    // The bar spans the viewport fractions 0.1 to 0.9 in height, and its
    // middle lies 0.045 of the viewport right of it.
    const int column = static_cast<int>(column_of(10.0 + 10.0 * 0.045));
    const auto red_of = [&](double fraction) {
        return (picture.pixel(column, static_cast<int>(row_of(10.0 * fraction))) >> 16) & 0xff;
    };
    EXPECT_LT(red_of(0.12), 20u);
    EXPECT_GT(red_of(0.5), 100u);
    EXPECT_LT(red_of(0.5), 155u);
    EXPECT_GT(red_of(0.88), 235u);
}

// The numbers of the bar's axis: at the ticks the axis options choose,
// through the program's label procedure like any axis' numbers (which may
// be asked for a number more than once).
std::set<double> asked;
void note_value(int, double value, char *label, int length, void *) {
    asked.insert(value);
    std::snprintf(label, static_cast<std::size_t>(length) + 1, "%g", value);
}

struct Ticks {
    const char *name;
    const char *axis;
    double tick;
    std::vector<double> numbers;
};

void PrintTo(const Ticks &t, std::ostream *os) { *os << t.name; }

class ColourBarTicks : public testing::TestWithParam<Ticks> {};

TEST_P(ColourBarTicks, AreNumberedAsTheAxisOptionsAsk) {
    const std::string file = drawing::fresh_file("colour_bar_ticks");
    drawing::open_page(file);
    blue_to_red();
    asked.clear();
    c_zvslabelfunc(note_value, nullptr);
    bar(0, 0, {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}, GetParam().axis,
        GetParam().tick);
    c_zvslabelfunc(nullptr, nullptr);
    c_zvend();

    ASSERT_EQ(asked.size(), GetParam().numbers.size());
    std::size_t k = 0;
    for (double value : asked) {
        EXPECT_NEAR(value, GetParam().numbers[k], 1e-12) << "number " << k;
        ++k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, ColourBarTicks,
    testing::Values(Ticks{"chosen", "bcvtm", 0.0, {0.0, 0.2, 0.4, 0.6, 0.8, 1.0}},
                    Ticks{"given", "bcvtm", 0.25, {0.0, 0.25, 0.5, 0.75, 1.0}},
                    Ticks{"without_n_or_m", "bct", 0.0, {}}),
    [](const auto &test) { return std::string(test.param.name); });

// Numbers at the far side (m) are written right of the bar, at the near
// side (n) left of it, and nowhere else.
TEST(ColourBar, WritesItsNumbersOnTheSidesItsOptionsName) {
    const auto ink = [](const char *axis, const std::string &name) {
        const std::string file = drawing::fresh_file(name);
        drawing::open_page(file);
        blue_to_red();
        c_zvvpor(0.1, 0.7, 0.1, 0.9);
        bar(0, 0, {0.0, 0.5, 1.0}, axis, 0.0);
        c_zvend();
        const Picture picture(file);
        // The bar's edges: 0.02 and 0.07 of the viewport right of it.
        const int left = static_cast<int>(drawing::page_width * (0.7 + 0.6 * 0.02));
        const int right = static_cast<int>(drawing::page_width * (0.7 + 0.6 * 0.07));
        int before = 0;
        int after = 0;
        // Rows from just under the bar's text to just past its foot.
        for (int row = 104; row < 502; ++row) {
            for (int column = 0; column < drawing::page_width; ++column) {
                const std::uint32_t p = picture.pixel(column, row);
                if (((p >> 8) & 0xff) > 128) continue;  // the page, or the map's colours
                if (of_the_map(picture, column, row)) continue;
                if (column < left - 2 && column > left - 60) ++before;
                if (column > right + 2 && column < right + 60) ++after;
            }
        }
        return std::pair<int, int>{before, after};
    };
    const auto far = ink("bcvtm", "colour_bar_far");
    const auto near = ink("bcvtn", "colour_bar_near");
    EXPECT_EQ(far.first, 0);
    EXPECT_GT(far.second, 50);
    EXPECT_GT(near.first, 50);
    EXPECT_EQ(near.second, 0);
}

}  // namespace
