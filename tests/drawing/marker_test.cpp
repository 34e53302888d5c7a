// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Markers drawn by the stand-in core: every point code shows a marker a
// reader can see, each code its own (0 and 6 are both the square), and a
// legend reads its symbol texts as DRAWING.md says.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core.h"
#include "picture.h"

namespace {

using drawing::column_of;
using drawing::open_page;
using drawing::Picture;
using drawing::row_of;

// The red pixels of a 15 x 15 square centred on (column, row), as a set.
std::set<std::pair<int, int>> red_around(const Picture &picture, int column, int row) {
    std::set<std::pair<int, int>> red;
    for (int dc = -7; dc <= 7; ++dc) {
        for (int dr = -7; dr <= 7; ++dr) {
            if (picture.red(column + dc, row + dr)) red.emplace(dc, dr);
        }
    }
    return red;
}

TEST(Markers, EveryPointCodeShowsAMarkerOfItsOwn) {
    std::vector<int> codes;
    for (int code = 0; code <= 15; ++code) codes.push_back(code);
    codes.push_back('A');
    codes.push_back(200);
    // One marker per code, each in a cell of its own.
    const std::string file = drawing::fresh_file("markers");
    open_page(file);
    for (std::size_t k = 0; k < codes.size(); ++k) {
        const double x = 0.5 + static_cast<double>(k % 9);
        const double y = k < 9 ? 7.0 : 3.0;
        c_zvpoin(1, &x, &y, codes[k]);
    }
    c_zvend();
    const Picture picture(file);
    ASSERT_EQ(picture.width(), drawing::page_width);

    std::vector<std::set<std::pair<int, int>>> drawn;
    for (std::size_t k = 0; k < codes.size(); ++k) {
        const int column = static_cast<int>(column_of(0.5 + static_cast<double>(k % 9)));
        const int row = static_cast<int>(row_of(k < 9 ? 7.0 : 3.0));
        drawn.push_back(red_around(picture, column, row));
        EXPECT_GE(drawn.back().size(), 10u) << "code " << codes[k];
    }
    // Codes 0 to 15 each draw their own shape, but for the two squares.
    for (int a = 0; a <= 15; ++a) {
        for (int b = a + 1; b <= 15; ++b) {
            if (a == 0 && b == 6) {
                EXPECT_EQ(drawn[0], drawn[6]);
            } else {
                EXPECT_NE(drawn[static_cast<std::size_t>(a)], drawn[static_cast<std::size_t>(b)])
                    << "codes " << a << " and " << b;
            }
        }
    }
}

struct SymbolCase {
    const char *name;
    const char *symbol;
    bool ring;  // the circle of code 4, otherwise the dot of code 1
};

void PrintTo(const SymbolCase &c, std::ostream *os) { *os << c.name; }

class LegendSymbol : public testing::TestWithParam<SymbolCase> {};

// One symbol entry without text in a legend at the viewport's top right
// corner, its sample a quarter of the viewport wide: the symbol's centre
// lies 80 pixels left of the sample's right end, half an entry down.
TEST_P(LegendSymbol, IsReadAsAPointCode) {
    const SymbolCase &c = GetParam();
    const std::string file = drawing::fresh_file(std::string("legend_symbol_") + c.name);
    open_page(file);
    double width = 0.0;
    double height = 0.0;
    const int entry_options[] = {8};
    const int ones[] = {1};
    const int zeros[] = {0};
    const int red[] = {2};
    const double real_zeros[] = {0.0};
    const double real_ones[] = {1.0};
    const char *const texts[] = {""};
    const char *const symbols[] = {c.symbol};
    c_zvlegend(&width, &height, 0, 0, 0.0, 0.0, 0.25, 0, 1, 1, 0, 0, 1, entry_options, 1.0, 1.0,
               2.0, 0.0, ones, texts, zeros, zeros, real_zeros, real_zeros, zeros, ones, real_zeros,
               red, real_ones, ones, symbols);
    c_zvend();
    const Picture picture(file);
    ASSERT_EQ(picture.width(), drawing::page_width);

    // A gap of one character height (3.5 mm) either side of the sample and
    // after it; entries two character heights apart.
    const double ch = 3.5 * 90.0 / 25.4;
    const double sample = 0.25 * 0.8 * drawing::page_width;
    const double right = 0.9 * drawing::page_width;
    const double x = right - 2 * ch - sample / 2;
    const double y = 0.1 * drawing::page_height + ch;
    EXPECT_EQ(picture.red(static_cast<int>(x), static_cast<int>(y)), !c.ring)
        << "the centre of the symbol";
    // The circle of a 2.5 mm marker passes through four points around it.
    const double r = 0.5 * 2.5 * 90.0 / 25.4;
    const std::pair<double, double> around[] = {{r, 0.0}, {-r, 0.0}, {0.0, r}, {0.0, -r}};
    for (const auto &[dx, dy] : around) {
        const int column = static_cast<int>(x + dx);
        const int row = static_cast<int>(y + dy);
        EXPECT_EQ(picture.red_in(column - 1, column + 1, row - 1, row + 1) > 0, c.ring)
            << "at " << dx << ", " << dy << " from the centre";
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, LegendSymbol,
                         testing::Values(SymbolCase{"number", "4", true},
                                         SymbolCase{"escaped_number", "#(4)", true},
                                         SymbolCase{"lone_escape", "#", false}),
                         [](const auto &test) { return std::string(test.param.name); });

}  // namespace
