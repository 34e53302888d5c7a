// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Arrays too short for a call, or of the wrong shape, one table per family:
// such an array makes the procedure report through zvabort, naming itself
// and the argument, and return without any call of the core; a 1-D array as
// long as needed, or longer, and a 2-D one of the shape needed go through to
// the core as before.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "recorder.h"

extern "C" {
void drive_short_simple(const char *name, int name_length, int short_argument, int length);
void drive_short_contour(const char *name, int name_length, int short_argument, int length);
void drive_short_griddata(int short_argument, int length, double *result);
void drive_short_legend(const char *name, int name_length, int short_argument, int length,
                        double *width, double *height);
}

namespace {

// Array argument short_argument (counted among the procedure's array
// arguments, 0 for none) has length elements; message is what zvabort
// receives, or null when the call goes through to core_function.
struct ShortCase {
    const char *procedure;
    int short_argument;
    int length;
    const char *core_function;
    const char *message;
};

void PrintTo(const ShortCase &c, std::ostream *out) {
    *out << c.procedure << " with array " << c.short_argument << " of " << c.length;
}

using Driver = void (*)(const char *, int, int, int);

// A refused call reaches the core only as the message; one that goes
// through makes its own call once (beside the row-pointer matrices of the
// shades), and no message.
void expect_outcome(const ShortCase &c) {
    if (c.message != nullptr) {
        ASSERT_EQ(zvcore::calls().size(), 1u) << "the stub was called";
        EXPECT_EQ(zvcore::calls()[0].name, "zvabort");
        EXPECT_EQ(zvcore::calls()[0].args.at(0).text, c.message);
    } else {
        EXPECT_EQ(zvcore::count("zvabort"), 0u);
        EXPECT_EQ(zvcore::count(c.core_function), 1u);
    }
}

void run(Driver driver, const ShortCase &c) {
    zvcore::clear();
    driver(c.procedure, static_cast<int>(std::strlen(c.procedure)), c.short_argument, c.length);
    expect_outcome(c);
}

// Every array has 10 elements but the shortened one.
const ShortCase simple_cases[] = {
    {"zvline", 2, 5, "c_zvline", "zvline: y has 5 elements, x has 10"},
    {"zvline", 2, 10, "c_zvline", nullptr},
    {"zvline", 2, 15, "c_zvline", nullptr},
    {"zvline", 1, 3, "c_zvline", nullptr},  // x gives the count: 3 of y's 10
    {"zvline3", 2, 9, "c_zvline3", "zvline3: y has 9 elements, x has 10"},
    {"zvline3", 3, 1, "c_zvline3", "zvline3: z has 1 element, x has 10"},
    {"zvline3", 3, 12, "c_zvline3", nullptr},
    {"zvfill", 2, 0, "c_zvfill", "zvfill: y has 0 elements, x has 10"},
    {"zvfill", 0, 0, "c_zvfill", nullptr},
    {"zvfill3", 3, 9, "c_zvfill3", "zvfill3: z has 9 elements, x has 10"},
    {"zvfill3", 0, 0, "c_zvfill3", nullptr},
    {"zvgradient", 2, 9, "c_zvgradient", "zvgradient: y has 9 elements, x has 10"},
    {"zvgradient", 0, 0, "c_zvgradient", nullptr},
    {"zverrx", 2, 9, "c_zverrx", "zverrx: xmax has 9 elements, xmin has 10"},
    {"zverrx", 3, 9, "c_zverrx", "zverrx: y has 9 elements, xmin has 10"},
    {"zverrx", 0, 0, "c_zverrx", nullptr},
    {"zverry", 2, 9, "c_zverry", "zverry: ymin has 9 elements, x has 10"},
    {"zverry", 3, 9, "c_zverry", "zverry: ymax has 9 elements, x has 10"},
    {"zverry", 0, 0, "c_zverry", nullptr},
    {"zvpoin", 2, 9, "c_zvpoin", "zvpoin: y has 9 elements, x has 10"},
    {"zvpoin", 0, 0, "c_zvpoin", nullptr},
    {"zvpoin3", 2, 9, "c_zvpoin3", "zvpoin3: y has 9 elements, x has 10"},
    {"zvpoin3", 3, 9, "c_zvpoin3", "zvpoin3: z has 9 elements, x has 10"},
    {"zvpoin3", 0, 0, "c_zvpoin3", nullptr},
    {"zvsym", 2, 9, "c_zvsym", "zvsym: y has 9 elements, x has 10"},
    {"zvsym", 0, 0, "c_zvsym", nullptr},
    {"zvbin", 2, 9, "c_zvbin", "zvbin: y has 9 elements, x has 10"},
    {"zvbin", 0, 0, "c_zvbin", nullptr},
    // The core reads one draw flag per side, n - 1 = 9 of them.
    {"zvpoly3", 2, 9, "c_zvpoly3", "zvpoly3: y has 9 elements, x has 10"},
    {"zvpoly3", 3, 9, "c_zvpoly3", "zvpoly3: z has 9 elements, x has 10"},
    {"zvpoly3", 4, 8, "c_zvpoly3", "zvpoly3: draw has 8 elements, x needs 9"},
    {"zvpoly3", 4, 0, "c_zvpoly3", "zvpoly3: draw has 0 elements, x needs 9"},
    {"zvpoly3", 4, 9, "c_zvpoly3", nullptr},
    {"zvpoly3", 4, 10, "c_zvpoly3", nullptr},
    {"zvsvect1", 2, 9, "c_zvsvect", "zvsvect1: arrowy has 9 elements, arrowx has 10"},
    {"zvsvect1", 0, 0, "c_zvsvect", nullptr},
    {"zvstring", 2, 9, "c_zvstring", "zvstring: y has 9 elements, x has 10"},
    {"zvstring", 0, 0, "c_zvstring", nullptr},
    {"zvstring3", 2, 9, "c_zvstring3", "zvstring3: y has 9 elements, x has 10"},
    {"zvstring3", 3, 9, "c_zvstring3", "zvstring3: z has 9 elements, x has 10"},
    {"zvstring3", 0, 0, "c_zvstring3", nullptr},
};

class SimpleArrays : public testing::TestWithParam<ShortCase> {};

TEST_P(SimpleArrays, RefuseShorterArraysOnly) { run(drive_short_simple, GetParam()); }

INSTANTIATE_TEST_SUITE_P(ShortArrays, SimpleArrays, testing::ValuesIn(simple_cases));

// The count comes from r, or from intensity; the core reads one
// alternative-hue flag of zvscmap1l and zvscmap1la per interval, 9.
const ShortCase colour_map_cases[] = {
    {"zvscmap0", 2, 9, "c_zvscmap0", "zvscmap0: g has 9 elements, r has 10"},
    {"zvscmap0", 3, 9, "c_zvscmap0", "zvscmap0: b has 9 elements, r has 10"},
    {"zvscmap0", 3, 11, "c_zvscmap0", nullptr},
    {"zvscmap0a", 4, 9, "c_zvscmap0a", "zvscmap0a: alpha has 9 elements, r has 10"},
    {"zvscmap0a", 0, 0, "c_zvscmap0a", nullptr},
    {"zvscmap1", 2, 9, "c_zvscmap1", "zvscmap1: g has 9 elements, r has 10"},
    {"zvscmap1", 0, 0, "c_zvscmap1", nullptr},
    {"zvscmap1a", 3, 9, "c_zvscmap1a", "zvscmap1a: b has 9 elements, r has 10"},
    {"zvscmap1a", 4, 9, "c_zvscmap1a", "zvscmap1a: alpha has 9 elements, r has 10"},
    {"zvscmap1a", 0, 0, "c_zvscmap1a", nullptr},
    {"zvscmap1l", 2, 9, "c_zvscmap1l", "zvscmap1l: coord1 has 9 elements, intensity has 10"},
    {"zvscmap1l", 4, 9, "c_zvscmap1l", "zvscmap1l: coord3 has 9 elements, intensity has 10"},
    {"zvscmap1l", 5, 8, "c_zvscmap1l", "zvscmap1l: alt_hue_path has 8 elements, intensity needs 9"},
    {"zvscmap1l", 5, 9, "c_zvscmap1l", nullptr},
    {"zvscmap1l", 0, 0, "c_zvscmap1l", nullptr},
    {"zvscmap1l2", 3, 9, "c_zvscmap1l", "zvscmap1l2: coord2 has 9 elements, intensity has 10"},
    {"zvscmap1l2", 0, 0, "c_zvscmap1l", nullptr},
    {"zvscmap1la", 5, 9, "c_zvscmap1la", "zvscmap1la: alpha has 9 elements, intensity has 10"},
    {"zvscmap1la", 6, 1, "c_zvscmap1la",
     "zvscmap1la: alt_hue_path has 1 element, intensity needs 9"},
    {"zvscmap1la", 6, 12, "c_zvscmap1la", nullptr},
    {"zvscmap1la", 0, 0, "c_zvscmap1la", nullptr},
    {"zvscmap1la2", 2, 9, "c_zvscmap1la", "zvscmap1la2: coord1 has 9 elements, intensity has 10"},
    {"zvscmap1la2", 5, 9, "c_zvscmap1la", "zvscmap1la2: alpha has 9 elements, intensity has 10"},
    {"zvscmap1la2", 0, 0, "c_zvscmap1la", nullptr},
};

class ColourMaps : public testing::TestWithParam<ShortCase> {};

TEST_P(ColourMaps, RefuseShorterArraysOnly) { run(drive_short_simple, GetParam()); }

INSTANTIATE_TEST_SUITE_P(ShortArrays, ColourMaps, testing::ValuesIn(colour_map_cases));

// z and u are 4 x 3: 1-D coordinates need 4 and 3 elements, 2-D ones the
// shape (4, 3), the second component 12 elements.
const ShortCase contour_cases[] = {
    {"zvcontour_1", 3, 3, "zvfcont", "zvcontour_1: xg has 3 elements, z has 4 rows"},
    {"zvcontour_1", 4, 2, "zvfcont", "zvcontour_1: yg has 2 elements, z has 3 columns"},
    {"zvcontour_1", 3, 5, "zvfcont", nullptr},
    {"zvcontour_1", 0, 0, "zvfcont", nullptr},
    {"zvcontour_2", 3, 11, "zvfcont", "zvcontour_2: xg has shape (11, 1), z has (4, 3)"},
    // As many elements as z, in another shape: read as (4, 3) they would
    // put the coordinates in the wrong places.
    {"zvcontour_2", 4, 12, "zvfcont", "zvcontour_2: yg has shape (12, 1), z has (4, 3)"},
    {"zvcontour_2", 3, 14, "zvfcont", "zvcontour_2: xg has shape (14, 1), z has (4, 3)"},
    {"zvcontour_2", 0, 0, "zvfcont", nullptr},
    {"zvcontour_1_all", 3, 3, "zvfcont", "zvcontour_1_all: xg has 3 elements, z has 4 rows"},
    {"zvcontour_1_all", 0, 0, "zvfcont", nullptr},
    {"zvcontour_2_all", 4, 0, "zvfcont", "zvcontour_2_all: yg has shape (0, 1), z has (4, 3)"},
    {"zvcontour_2_all", 3, 12, "zvfcont", "zvcontour_2_all: xg has shape (12, 1), z has (4, 3)"},
    {"zvcontour_2_all", 0, 0, "zvfcont", nullptr},
    {"zvvectors_0", 2, 11, "zvfvect", "zvvectors_0: v has 11 elements, u has 12"},
    {"zvvectors_0", 2, 14, "zvfvect", nullptr},
    {"zvvectors_0", 0, 0, "zvfvect", nullptr},
    {"zvvectors_1", 3, 3, "zvfvect", "zvvectors_1: xg has 3 elements, u has 4 rows"},
    {"zvvectors_1", 4, 2, "zvfvect", "zvvectors_1: yg has 2 elements, u has 3 columns"},
    {"zvvectors_1", 0, 0, "zvfvect", nullptr},
    {"zvvectors_2", 2, 11, "zvfvect", "zvvectors_2: v has 11 elements, u has 12"},
    {"zvvectors_2", 3, 11, "zvfvect", "zvvectors_2: xg has shape (11, 1), u has (4, 3)"},
    {"zvvectors_2", 4, 12, "zvfvect", "zvvectors_2: yg has shape (12, 1), u has (4, 3)"},
    {"zvvectors_2", 0, 0, "zvfvect", nullptr},
    {"zvvectors_tr", 2, 6, "zvfvect", "zvvectors_tr: v has 6 elements, u has 12"},
    {"zvvectors_tr", 0, 0, "zvfvect", nullptr},
};

class ContoursAndVectors : public testing::TestWithParam<ShortCase> {};

TEST_P(ContoursAndVectors, RefuseShorterArraysOnly) { run(drive_short_contour, GetParam()); }

INSTANTIATE_TEST_SUITE_P(ShortArrays, ContoursAndVectors, testing::ValuesIn(contour_cases));

const ShortCase shade_cases[] = {
    {"zvshade_single_1", 3, 3, "c_zvshade", "zvshade_single_1: xg has 3 elements, z has 4 rows"},
    {"zvshade_single_1", 4, 2, "c_zvshade", "zvshade_single_1: yg has 2 elements, z has 3 columns"},
    {"zvshade_single_1", 4, 7, "c_zvshade", nullptr},
    {"zvshade_single_1", 0, 0, "c_zvshade", nullptr},
    {"zvshade_single_2", 3, 11, "c_zvshade",
     "zvshade_single_2: xg has shape (11, 1), z has (4, 3)"},
    {"zvshade_single_2", 4, 12, "c_zvshade",
     "zvshade_single_2: yg has shape (12, 1), z has (4, 3)"},
    {"zvshade_single_2", 0, 0, "c_zvshade", nullptr},
    {"zvshades_multiple_1", 4, 2, "c_zvshades",
     "zvshades_multiple_1: yg has 2 elements, z has 3 columns"},
    {"zvshades_multiple_1", 0, 0, "c_zvshades", nullptr},
    {"zvshades_multiple_1r", 3, 3, "c_zvshades",
     "zvshades_multiple_1r: xg has 3 elements, z has 4 rows"},
    {"zvshades_multiple_1r", 0, 0, "c_zvshades", nullptr},
    {"zvshades_multiple_2", 4, 11, "c_zvshades",
     "zvshades_multiple_2: yg has shape (11, 1), z has (4, 3)"},
    {"zvshades_multiple_2", 4, 12, "c_zvshades",
     "zvshades_multiple_2: yg has shape (12, 1), z has (4, 3)"},
    {"zvshades_multiple_2", 4, 13, "c_zvshades",
     "zvshades_multiple_2: yg has shape (13, 1), z has (4, 3)"},
    {"zvshades_multiple_2", 0, 0, "c_zvshades", nullptr},
    {"zvshades_multiple_2r", 3, 12, "c_zvshades",
     "zvshades_multiple_2r: xg has shape (12, 1), z has (4, 3)"},
    {"zvshades_multiple_2r", 0, 0, "c_zvshades", nullptr},
};

class Shades : public testing::TestWithParam<ShortCase> {};

TEST_P(Shades, RefuseShorterArraysOnly) { run(drive_short_contour, GetParam()); }

INSTANTIATE_TEST_SUITE_P(ShortArrays, Shades, testing::ValuesIn(shade_cases));

// Image coordinates are the corners of the cells: one more than the data's
// 4 x 3 in each direction, (5, 4) for 2-D ones.
const ShortCase image_cases[] = {
    {"zvimagefr_1", 3, 4, "c_zvimagefr", "zvimagefr_1: xg has 4 elements, needs 5"},
    {"zvimagefr_1", 4, 3, "c_zvimagefr", "zvimagefr_1: yg has 3 elements, needs 4"},
    {"zvimagefr_1", 4, 6, "c_zvimagefr", nullptr},
    {"zvimagefr_1", 0, 0, "c_zvimagefr", nullptr},
    {"zvimagefr_2", 3, 19, "c_zvimagefr", "zvimagefr_2: xg has shape (19, 1), needs (5, 4)"},
    {"zvimagefr_2", 4, 12, "c_zvimagefr", "zvimagefr_2: yg has shape (12, 1), needs (5, 4)"},
    {"zvimagefr_2", 4, 20, "c_zvimagefr", "zvimagefr_2: yg has shape (20, 1), needs (5, 4)"},
    {"zvimagefr_2", 0, 0, "c_zvimagefr", nullptr},
};

class Images : public testing::TestWithParam<ShortCase> {};

TEST_P(Images, RefuseShorterArraysOnly) { run(drive_short_contour, GetParam()); }

INSTANTIATE_TEST_SUITE_P(ShortArrays, Images, testing::ValuesIn(image_cases));

// 10 points onto a grid of 4 x 3, which zg must match; zg is written only
// when the call goes through.
const ShortCase griddata_cases[] = {
    {"zvgriddata", 2, 9, "c_zvgriddata", "zvgriddata: y has 9 elements, x has 10"},
    {"zvgriddata", 3, 9, "c_zvgriddata", "zvgriddata: z has 9 elements, x has 10"},
    {"zvgriddata", 6, 11, "c_zvgriddata",
     "zvgriddata: zg has shape (11, 1), xg and yg need (4, 3)"},
    // The right size in the wrong shape would put the values in the wrong
    // places, and a larger zg would be left partly unwritten.
    {"zvgriddata", 6, 12, "c_zvgriddata",
     "zvgriddata: zg has shape (12, 1), xg and yg need (4, 3)"},
    {"zvgriddata", 6, 13, "c_zvgriddata",
     "zvgriddata: zg has shape (13, 1), xg and yg need (4, 3)"},
    {"zvgriddata", 3, 15, "c_zvgriddata", nullptr},
    {"zvgriddata", 0, 0, "c_zvgriddata", nullptr},
};

class Gridding : public testing::TestWithParam<ShortCase> {};

TEST_P(Gridding, RefuseShorterArraysOnly) {
    const ShortCase &c = GetParam();
    zvcore::clear();
    double result[12];
    drive_short_griddata(c.short_argument, c.length, result);
    expect_outcome(c);
    const bool written = result[0] != -1.0;
    EXPECT_EQ(written, c.message == nullptr);
}

INSTANTIATE_TEST_SUITE_P(ShortArrays, Gridding, testing::ValuesIn(griddata_cases));

// Every legend array holds nlegend, 3, elements; the colour bar has 2
// labels, 2 axes and values for n_values (4, 3) read with 2 rows (array 8
// is values with 3 rows).
const ShortCase legend_cases[] = {
    {"zvlegend_1", 1, 2, "c_zvlegend", "zvlegend_1: entry_options has 2 elements, nlegend is 3"},
    {"zvlegend_1", 3, 2, "c_zvlegend", "zvlegend_1: text has 2 elements, nlegend is 3"},
    {"zvlegend_1", 7, 2, "c_zvlegend", "zvlegend_1: box_line_widths has 2 elements, nlegend is 3"},
    {"zvlegend_1", 13, 2, "c_zvlegend", "zvlegend_1: symbol_numbers has 2 elements, nlegend is 3"},
    {"zvlegend_1", 14, 2, "c_zvlegend", "zvlegend_1: symbols has 2 elements, nlegend is 3"},
    {"zvlegend_1", 14, 5, "c_zvlegend", nullptr},
    {"zvlegend_1", 0, 0, "c_zvlegend", nullptr},
    // The entry count is the smaller of entry_options and text, so neither
    // of those is ever short; the message names the one that gave it.
    {"zvlegend_2", 1, 2, "c_zvlegend", nullptr},
    {"zvlegend_2", 2, 2, "c_zvlegend",
     "zvlegend_2: text_colours has 2 elements, entry_options has 3"},
    {"zvlegend_2", 3, 2, "c_zvlegend", nullptr},
    {"zvlegend_2", 14, 2, "c_zvlegend", "zvlegend_2: symbols has 2 elements, entry_options has 3"},
    {"zvlegend_2", 0, 0, "c_zvlegend", nullptr},
    {"zvcolorbar_1", 1, 1, "c_zvcolorbar", "zvcolorbar_1: label_opts has 1 element, n_labels is 2"},
    {"zvcolorbar_1", 2, 1, "c_zvcolorbar", "zvcolorbar_1: labels has 1 element, n_labels is 2"},
    {"zvcolorbar_1", 3, 1, "c_zvcolorbar", "zvcolorbar_1: axis_opts has 1 element, n_axes is 2"},
    {"zvcolorbar_1", 4, 1, "c_zvcolorbar", "zvcolorbar_1: ticks has 1 element, n_axes is 2"},
    {"zvcolorbar_1", 5, 1, "c_zvcolorbar", "zvcolorbar_1: sub_ticks has 1 element, n_axes is 2"},
    {"zvcolorbar_1", 6, 1, "c_zvcolorbar", "zvcolorbar_1: n_values has 1 element, n_axes is 2"},
    // Row 1 holds 4 values: values needs 2 rows and at least 4 columns.
    {"zvcolorbar_1", 7, 6, "c_zvcolorbar",
     "zvcolorbar_1: values has shape (2, 3), n_axes and n_values need (2, 4 or more)"},
    {"zvcolorbar_1", 7, 12, "c_zvcolorbar", nullptr},
    // 3 rows for 2 axes: the core would take columns for rows.
    {"zvcolorbar_1", 8, 12, "c_zvcolorbar",
     "zvcolorbar_1: values has shape (3, 4), n_axes and n_values need (2, 4 or more)"},
    {"zvcolorbar_1", 0, 0, "c_zvcolorbar", nullptr},
    {"zvcolorbar_2", 2, 1, "c_zvcolorbar", "zvcolorbar_2: labels has 1 element, label_opts has 2"},
    {"zvcolorbar_2", 4, 1, "c_zvcolorbar", "zvcolorbar_2: ticks has 1 element, axis_opts has 2"},
    {"zvcolorbar_2", 7, 6, "c_zvcolorbar",
     "zvcolorbar_2: values has shape (2, 3), n_axes and n_values need (2, 4 or more)"},
    {"zvcolorbar_2", 8, 9, "c_zvcolorbar",
     "zvcolorbar_2: values has shape (3, 3), n_axes and n_values need (2, 4 or more)"},
    {"zvcolorbar_2", 0, 0, "c_zvcolorbar", nullptr},
};

class LegendsAndColourBars : public testing::TestWithParam<ShortCase> {};

// A refused legend or colour bar also leaves its size outputs alone.
TEST_P(LegendsAndColourBars, RefuseShorterArraysOnly) {
    const ShortCase &c = GetParam();
    zvcore::clear();
    double width = 0, height = 0;
    drive_short_legend(c.procedure, static_cast<int>(std::strlen(c.procedure)), c.short_argument,
                       c.length, &width, &height);
    expect_outcome(c);
    if (c.message != nullptr) {
        EXPECT_EQ(width, -1.0);
        EXPECT_EQ(height, -1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(ShortArrays, LegendsAndColourBars, testing::ValuesIn(legend_cases));

}  // namespace
