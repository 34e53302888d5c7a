// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The map procedures: the forms with a map form register it before the call
// and leave it registered, the forms without one clear it, and the map text
// travels in buffer 1.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "map_drivers.h"
#include "recorder.h"
#include "text_buffers.h"

namespace {

using Points = std::vector<std::vector<double>>;

// The core's own points after the drivers' map form: x doubled, y + 100.
Points moved_points() {
    // The recorder's points are copied here, so the scaling below changes only the expectation.
    // The x values come first and the y values second, the order in which the core's rows for
    // argument 0 are compared.
    Points points = {zvcore::map_points_x, zvcore::map_points_y};
    for (double &x : points[0]) x *= 2;
    for (double &y : points[1]) y += 100;
    return points;
}

class MapProcedures : public testing::Test {
protected:
    // The map-form slot outlives the core's log, so it is emptied too.
    void SetUp() override {
        zvcore::clear();
        zvclearmapformc_();
    }

    // A missing call throws, which fails the running test before a null pointer could be
    // dereferenced; a gtest ASSERT cannot be used in a function that returns a value.
    static const zvcore::Call &last_call(const char *core_function) {
        const zvcore::Call *call = zvcore::last(core_function);
        if (call == nullptr) throw std::runtime_error(std::string(core_function) + " not called");
        return *call;
    }

    // The length travels beside the characters, so trailing blanks count: "coastlines  " goes out
    // as 12 characters.
    static void map1(const std::string &name) {
        drive_zvmap1(name.data(), static_cast<int>(name.size()));
    }
    static void map2(const std::string &name) {
        drive_zvmap2(name.data(), static_cast<int>(name.size()));
    }
};

// The two trailing blanks must be gone when the text reaches the core: 12 characters in, 10 out.
TEST_F(MapProcedures, MapWithAFormLetsTheFortranProcedureRewriteTheCoresPoints) {
    map1("coastlines  ");

    const zvcore::Call &call = last_call("c_zvmap");
    ASSERT_EQ(call.args.size(), 6u);
    EXPECT_NE(call.args[0].address, nullptr);
    EXPECT_EQ(call.args[0].rows, moved_points());
    EXPECT_EQ(call.args[1].text, "coastlines");
    EXPECT_EQ(call.args[1].address, integer_variable(1));
    // Arguments 0 and 1 are the form and the text, so the driver's reals 1 to 4 sit at indices 2
    // to 5.
    for (int i = 2; i < 6; ++i) EXPECT_EQ(call.args[i].real, i - 1) << "argument " << i;
}

// The order matters: map1 has to fill the slot first, or the null address would only show the
// empty slot that SetUp left.
TEST_F(MapProcedures, MapWithoutAFormClearsTheOneRegisteredBefore) {
    map1("coastlines");
    map2("coastlines");

    ASSERT_EQ(zvcore::count("c_zvmap"), 2u);
    const zvcore::Call &call = last_call("c_zvmap");
    EXPECT_EQ(call.args[0].address, nullptr);
    EXPECT_TRUE(call.args[0].rows.empty());
    EXPECT_EQ(call.args[1].text, "coastlines");
}

TEST_F(MapProcedures, BlankMapTextArrivesEmptyThroughBufferOne) {
    map2("    ");

    const zvcore::Call &call = last_call("c_zvmap");
    EXPECT_EQ(call.args[1].text, "");
    EXPECT_EQ(call.args[1].address, integer_variable(1));
    // A text trimmed to nothing is a NUL in the first byte, with blanks up to the end of the
    // buffer.
    const std::string empty_text = std::string(1, '\0') + std::string(text_buffer_length - 1, ' ');
    EXPECT_EQ(bytes_of(character_variable(1)), empty_text);
    EXPECT_EQ(bytes_of(integer_variable(1)), empty_text);
}

TEST_F(MapProcedures, MeridiansFormStaysRegisteredForADirectStubCall) {
    drive_zvmeridians1();
    EXPECT_EQ(last_call("c_zvmeridians").args[0].rows, moved_points());

    // The values 7 to 12 differ from the driver's 1 to 6, so the call checked below cannot be
    // mistaken for the driver's own; index i holds i + 6.
    const double dlong = 7, dlat = 8, minlong = 9, maxlong = 10, minlat = 11, maxlat = 12;
    zvmeridians7_(&dlong, &dlat, &minlong, &maxlong, &minlat, &maxlat);

    ASSERT_EQ(zvcore::count("c_zvmeridians"), 2u);
    const zvcore::Call &call = last_call("c_zvmeridians");
    EXPECT_EQ(call.args[0].rows, moved_points());
    for (int i = 1; i < 7; ++i) EXPECT_EQ(call.args[i].real, i + 6) << "argument " << i;
}

TEST_F(MapProcedures, MeridiansWithoutAFormClearTheOneRegisteredBefore) {
    drive_zvmeridians1();
    drive_zvmeridians2();

    const zvcore::Call &call = last_call("c_zvmeridians");
    EXPECT_EQ(call.args[0].address, nullptr);
    for (int i = 1; i < 7; ++i) EXPECT_EQ(call.args[i].real, i) << "argument " << i;
}

}  // namespace
