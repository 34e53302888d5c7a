// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// 3-D plots drawn by the stand-in core, called as the surface stubs call it.
// Every scene puts the box 0..1 by 0..1 by 0..1 (unless it says otherwise)
// on a base of 1.2 by 1 and a height of 0.8, seen from 30 degrees above and
// turned 50 degrees, into the window -1..1 by -1..1 of the viewport 0.1..0.9
// by 0.1..0.9 of the page.  Where a point must land is worked out here from
// the projection that DRAWING.md writes down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core.h"
#include "picture.h"

namespace {

using drawing::page_height;
using drawing::page_width;
using drawing::Picture;

constexpr double pi = 3.14159265358979323846;
constexpr double alt = 30.0;
constexpr double az = 50.0;
constexpr double base_x = 1.2;
constexpr double base_y = 1.0;
constexpr double height = 0.8;

struct Pixel {
    double column;
    double row;
};

// The page position of (x, y, z) in a box whose heights run from zmin to zmax.
Pixel projected(double x, double y, double z, double zmin = 0.0, double zmax = 1.0) {
    const double u = base_x * (x - 0.5);
    const double v = base_y * (y - 0.5);
    const double w = height * (z - zmin) / (zmax - zmin);
    const double a = az * pi / 180.0;
    const double e = alt * pi / 180.0;
    const double wx = u * std::cos(a) + v * std::sin(a);
    const double wy = w * std::cos(e) + (-u * std::sin(a) + v * std::cos(a)) * std::sin(e);
    return {page_width * (0.1 + 0.8 * (wx + 1.0) / 2.0),
            page_height * (1.0 - (0.1 + 0.8 * (wy + 1.0) / 2.0))};
}

// A grid of n by n points over 0..1 both ways with z[i][j] = height_at(x, y).
class Grid {
public:
    Grid(int n, const std::function<double(double, double)> &height_at) : n_(n) {
        for (int k = 0; k < n; ++k) axis_.push_back(static_cast<double>(k) / (n - 1));
        zvAlloc2dGrid(&z_, n, n);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) z_[i][j] = height_at(axis_[i], axis_[j]);
        }
    }
    ~Grid() { zvFree2dGrid(z_, n_, n_); }
    Grid(const Grid &) = delete;
    Grid &operator=(const Grid &) = delete;

    // A surface (surface = true, c_zvsurf3d) or lines over it (c_zvot3dc).
    void draw(bool surface, int option, const std::vector<double> &levels) const {
        const int count = static_cast<int>(levels.size());
        const double none = 0.0;
        const double *at = levels.empty() ? &none : levels.data();
        if (surface) {
            c_zvsurf3d(axis_.data(), axis_.data(), z_, n_, n_, option, at, count);
        } else {
            c_zvot3dc(axis_.data(), axis_.data(), z_, n_, n_, option, at, count);
        }
    }

private:
    int n_;
    std::vector<double> axis_;
    double **z_ = nullptr;
};

// Opens the page, sets the 3-D view and map 1 (from map1_low at 0 to red at
// 1), draws, and reads the page back.
Picture draw_scene(const std::string &name, const std::function<void()> &plot,
                   bool map1_low_blue = false, double zmin = 0.0, double zmax = 1.0) {
    const std::string file = drawing::fresh_file(name);
    c_zvsdev("png");
    c_zvsfnam(file.c_str());
    c_zvinit();
    c_zvvpor(0.1, 0.9, 0.1, 0.9);
    c_zvwind(-1.0, 1.0, -1.0, 1.0);
    c_zvw3d(base_x, base_y, height, 0.0, 1.0, 0.0, 1.0, zmin, zmax, alt, az);
    const int r[] = {map1_low_blue ? 0 : 255, 255};
    const int g[] = {0, 0};
    const int b[] = {map1_low_blue ? 255 : 0, 0};
    c_zvscmap1(r, g, b, 2);
    c_zvcol0(2);
    plot();
    c_zvend();
    return Picture(file);
}

int rounded(double value) { return static_cast<int>(std::lround(value)); }

// The plane z = x coloured by height in a map 1 that is red throughout: just
// inside each projected corner the page is red, just outside it is white.
TEST(Surface3d, TiltedPlaneCornersLandAtTheirProjectedPixels) {
    const Grid plane(2, [](double x, double) { return x; });
    const Picture picture = draw_scene("surface_plane", [&plane] { plane.draw(true, 4, {}); });
    ASSERT_EQ(picture.width(), page_width);

    const Pixel corners[] = {projected(0, 0, 0), projected(1, 0, 1), projected(1, 1, 1),
                             projected(0, 1, 0)};
    Pixel centre{0.0, 0.0};
    for (const Pixel &p : corners) {
        centre.column += p.column / 4;
        centre.row += p.row / 4;
    }
    for (const Pixel &p : corners) {
        const double dc = centre.column - p.column;
        const double dr = centre.row - p.row;
        const double step = 5.0 / std::hypot(dc, dr);
        const int in_column = rounded(p.column + step * dc);
        const int in_row = rounded(p.row + step * dr);
        const int out_column = rounded(p.column - step * dc);
        const int out_row = rounded(p.row - step * dr);
        EXPECT_TRUE(picture.red(in_column, in_row))
            << "inside the corner at " << p.column << ", " << p.row;
        EXPECT_TRUE(picture.white(out_column, out_row))
            << "outside the corner at " << p.column << ", " << p.row;
    }
}

// A narrow peak near the front corner (1, 0), coloured from blue on the
// ground to red at the top.  The page point of the peak's axis at half its
// height shows the peak's front slope; drawn near to far, the blue ground
// behind it would cover it.
TEST(Surface3d, APeakInFrontHidesTheGroundBehindIt) {
    const Grid ground(41, [](double x, double y) {
        const double dx = x - 0.75;
        const double dy = y - 0.25;
        return std::exp(-(dx * dx + dy * dy) / (2 * 0.06 * 0.06));
    });
    const Picture picture = draw_scene(
        "surface_peak", [&ground] { ground.draw(true, 4, {}); }, true);
    ASSERT_EQ(picture.width(), page_width);

    const Pixel p = projected(0.75, 0.25, 0.5);
    const std::uint32_t colour = picture.pixel(rounded(p.column), rounded(p.row));
    EXPECT_FALSE(picture.blue(rounded(p.column), rounded(p.row)))
        << "the ground behind the peak shows through: " << std::hex << colour;
    EXPECT_GT(static_cast<int>(colour >> 16), 90) << std::hex << colour;
    // The ground itself is blue where nothing stands in front of it.
    const Pixel open = projected(0.8, 0.8, 0.0);
    EXPECT_TRUE(picture.blue(rounded(open.column), rounded(open.row)));
}

// A gentle dome, grey (no colour bit), with the contour at the height where
// it is a ring of radius 0.3 about the centre.  Every cell's fill must leave
// the pieces of contour of the cells drawn before it whole: at every point
// along the ring's projected path there is red.
TEST(Surface3d, AContourOnTheSurfaceIsAWholeRing) {
    const double radius = 0.3;
    const auto dome = [](double x, double y) {
        return 1.0 - 0.5 * ((x - 0.5) * (x - 0.5) + (y - 0.5) * (y - 0.5));
    };
    const double level = dome(0.5 + radius, 0.5);
    const Grid grid(21, dome);
    const Picture picture =
        draw_scene("surface_ring", [&grid, level] { grid.draw(true, 0x20, {level}); });
    ASSERT_EQ(picture.width(), page_width);

    int missing = 0;
    int gaps = 0;
    bool in_gap = false;
    constexpr int samples = 720;
    for (int k = 0; k < samples; ++k) {
        const double t = 2.0 * pi * k / samples;
        const Pixel p = projected(0.5 + radius * std::cos(t), 0.5 + radius * std::sin(t), level);
        const int column = rounded(p.column);
        const int row = rounded(p.row);
        const bool red = picture.red_in(column - 1, column + 2, row - 1, row + 2) > 0;
        missing += red ? 0 : 1;
        gaps += !red && !in_gap ? 1 : 0;
        in_gap = !red;
    }
    EXPECT_EQ(missing, 0) << "of " << samples << " points along the ring, in " << gaps << " gaps";
}

struct TitleCase {
    const char *name;
    const char *xoptions;
    const char *yoptions;
    double from[2];  // the axis' edge of the base, from (x, y) to (x, y)
    double to[2];
};

void PrintTo(const TitleCase &c, std::ostream *os) { *os << c.name; }

class Box3Title : public testing::TestWithParam<TitleCase> {};

// The axis drawn with its numeric labels only, then with its title as well:
// the title is what the second page has and the first has not.  Measured
// across the axis' edge on the page, away from the base, every pixel of the
// title lies beyond every pixel of the labels.
TEST_P(Box3Title, LiesBeyondTheTickLabels) {
    const TitleCase &c = GetParam();
    const auto page_with = [&c](const std::string &extra) {
        const std::string x = c.xoptions[0] != '\0' ? c.xoptions + extra : "";
        const std::string y = c.yoptions[0] != '\0' ? c.yoptions + extra : "";
        return draw_scene(std::string("box3_") + c.name + extra, [&x, &y] {
            c_zvbox3(x.c_str(), "x title", 0.0, 0, y.c_str(), "y title", 0.0, 0, "", "", 0.0, 0);
        });
    };
    const Picture labels = page_with("");
    const Picture titled = page_with("u");
    ASSERT_EQ(labels.width(), page_width);

    const Pixel a = projected(c.from[0], c.from[1], 0.0);
    const Pixel b = projected(c.to[0], c.to[1], 0.0);
    const Pixel centre = projected(0.5, 0.5, 0.0);
    // The unit normal of the edge on the page, pointing away from the base.
    double nx = -(b.row - a.row);
    double ny = b.column - a.column;
    const double length = std::hypot(nx, ny);
    nx /= length;
    ny /= length;
    if (nx * (a.column - centre.column) + ny * (a.row - centre.row) < 0.0) {
        nx = -nx;
        ny = -ny;
    }
    const auto beyond_edge = [&](int column, int row) {
        return nx * (column - a.column) + ny * (row - a.row);
    };
    double farthest_label = -INFINITY;
    double nearest_title = INFINITY;
    int title_pixels = 0;
    for (int row = 0; row < page_height; ++row) {
        for (int column = 0; column < page_width; ++column) {
            if (!labels.white(column, row)) {
                farthest_label = std::max(farthest_label, beyond_edge(column, row));
            } else if (!titled.white(column, row)) {
                nearest_title = std::min(nearest_title, beyond_edge(column, row));
                ++title_pixels;
            }
        }
    }
    ASSERT_GT(title_pixels, 20) << "no title drawn";
    EXPECT_GT(nearest_title, farthest_label);
}

INSTANTIATE_TEST_SUITE_P(Axes, Box3Title,
                         testing::Values(TitleCase{"x", "n", "", {0.0, 0.0}, {1.0, 0.0}},
                                         TitleCase{"y", "", "n", {1.0, 0.0}, {1.0, 1.0}}),
                         [](const auto &test) { return std::string(test.param.name); });

struct OptionCase {
    const char *name;
    bool surface;  // c_zvsurf3d, otherwise c_zvot3dc
    int grid;      // points each way
    double (*height_at)(double, double);
    int with_bit;
    int without_bit;
    std::vector<double> levels;
    double probe[3];  // x, y, z
    double zmin;
};

void PrintTo(const OptionCase &c, std::ostream *os) { *os << c.name; }

double plane_along_x(double x, double) { return x; }
double flat(double, double) { return 0.5; }

class OptionBit : public testing::TestWithParam<OptionCase> {};

// The red pen (or, for the colour bit, map 1 in red) shows at the probe
// with the bit set and not without it.
TEST_P(OptionBit, ChangesThePicture) {
    const OptionCase &c = GetParam();
    const Grid grid(c.grid, c.height_at);
    const auto picture_of = [&](int option, const std::string &name) {
        return draw_scene(
            name, [&] { grid.draw(c.surface, option, c.levels); }, false, c.zmin, 1.0);
    };
    const Picture with = picture_of(c.with_bit, std::string("option_with_") + c.name);
    const Picture without = picture_of(c.without_bit, std::string("option_without_") + c.name);
    ASSERT_EQ(with.width(), page_width);

    const Pixel p = projected(c.probe[0], c.probe[1], c.probe[2], c.zmin, 1.0);
    const int column = rounded(p.column);
    const int row = rounded(p.row);
    EXPECT_GT(with.red_in(column - 1, column + 2, row - 1, row + 2), 0);
    EXPECT_EQ(without.red_in(column - 1, column + 2, row - 1, row + 2), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bits, OptionBit,
    testing::Values(
        // The centre of the plane z = x.
        OptionCase{"colour_by_height", true, 2, plane_along_x, 4, 0, {}, {0.5, 0.5, 0.5}, 0.0},
        // Lines along x through y = 0.5, or along y only, over a flat grid.
        OptionCase{"lines_along_x", false, 3, flat, 1, 2, {}, {0.25, 0.5, 0.5}, 0.0},
        // The mesh adds the lines along y to those along x.
        OptionCase{"mesh", false, 3, flat, 0x101, 1, {}, {0.5, 0.25, 0.5}, 0.0},
        // The side's edge down the front corner (1, 0), half way to the base.
        OptionCase{"sides", false, 3, flat, 0x43, 3, {}, {1.0, 0.0, 0.25}, 0.0},
        // The contour x = 0.5 on the base, in front of the surface above it.
        OptionCase{"base_contours", true, 2, plane_along_x, 8, 0, {0.5}, {0.5, 0.05, -1.0}, -1.0},
        // The same contour on the surface itself.
        OptionCase{
            "surface_contours", true, 2, plane_along_x, 0x20, 0, {0.5}, {0.5, 0.5, 0.5}, 0.0},
        // The edge between two cells of the surface.
        OptionCase{"faceted", true, 3, flat, 0x80, 0, {}, {0.5, 0.25, 0.5}, 0.0}),
    [](const auto &test) { return std::string(test.param.name); });

}  // namespace
