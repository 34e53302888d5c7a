// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// A map form that calls the binding while the core is inside zvmap1 or
// zvmeridians1.  Calls that would fill a text buffer, change a slot or hand
// the core a matrix are refused, each through one zvabort, and leave the
// outer call as it was: its text, and its map form, which runs to its end.
// Calls of plain scalars and simple arrays go through, and one refused for
// its own reason says so, once, with the outer call's text left intact.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "map_drivers.h"
#include "recorder.h"

extern "C" void drive_reentering_map_form(int outer, int inner);

namespace {

struct ReentryCase {
    int outer;            // 1 zvmap1, 2 zvmeridians1
    int inner;            // the call the map form makes, see reentry_drivers.f90
    const char *message;  // null when the inner call is allowed and sound
};

void PrintTo(const ReentryCase &c, std::ostream *out) {
    *out << (c.outer == 1 ? "zvmap1" : "zvmeridians1") << " with inner call " << c.inner;
}

const ReentryCase reentry_cases[] = {
    {1, 1, "zvmap2: called from inside zvmap1's map form"},
    {1, 2, "zvlab: called from inside zvmap1's map form"},
    {1, 3, "zvmeridians2: called from inside zvmap1's map form"},
    {1, 4, "zvcontour_0_all: called from inside zvmap1's map form"},
    {1, 5, "zvabort: called from inside zvmap1's map form"},
    {1, 9, "zvparseopts: called from inside zvmap1's map form"},
    {2, 1, "zvmap2: called from inside zvmeridians1's map form"},
    {2, 2, "zvlab: called from inside zvmeridians1's map form"},
    {1, 6, nullptr},
    {1, 7, nullptr},
    {1, 8, "zvline: y has 1 element, x has 2"},
    {2, 8, "zvline: y has 1 element, x has 2"},
};

class ReentryFromAMapForm : public testing::TestWithParam<ReentryCase> {
protected:
    void SetUp() override {
        zvcore::clear();
        zvclearmapformc_();
    }
};

TEST_P(ReentryFromAMapForm, IsRefusedUnlessItTouchesNoSharedState) {
    const ReentryCase &c = GetParam();
    drive_reentering_map_form(c.outer, c.inner);

    const char *outer_core_call = c.outer == 1 ? "c_zvmap" : "c_zvmeridians";
    const zvcore::Call *outer = zvcore::last(outer_core_call);
    ASSERT_NE(outer, nullptr);
    // The map form ran to its end: the core's points came back moved.
    std::vector<std::vector<double>> moved = {zvcore::map_points_x, zvcore::map_points_y};
    for (double &x : moved[0]) x *= 2;
    for (double &y : moved[1]) y += 100;
    EXPECT_EQ(outer->args.at(0).rows, moved);
    if (c.outer == 1) {
        EXPECT_EQ(outer->args.at(1).text, "outer");
    }
    if (c.message != nullptr) {
        ASSERT_EQ(zvcore::count("zvabort"), 1u);
        EXPECT_EQ(zvcore::last("zvabort")->args.at(0).text, c.message);
        EXPECT_EQ(zvcore::calls().size(), 2u) << "the inner call reached the core";
    } else {
        EXPECT_EQ(zvcore::count("zvabort"), 0u);
    }
    // The slot is as the outer call left it: a further zvmeridians7 still
    // hands the core the map form.
    zvcore::clear();
    const double reals[6] = {1, 2, 3, 4, 5, 6};
    zvmeridians7_(&reals[0], &reals[1], &reals[2], &reals[3], &reals[4], &reals[5]);
    const zvcore::Call *after = zvcore::last("c_zvmeridians");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->args.at(0).address, nullptr) << "the map form was cleared";
}

INSTANTIATE_TEST_SUITE_P(Calls, ReentryFromAMapForm, testing::ValuesIn(reentry_cases));

}  // namespace
