// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Array adaptation, shown on zvline: counts from the first array's extent,
// contiguous arrays in place, strided sections as contiguous copies that the
// caller gets back untouched.
#include <gtest/gtest.h>

#include <vector>

#include "drivers.h"
#include "recorder.h"

namespace {

// SetUp empties the recorder before each test, so what line() finds was logged by the test itself.
class ZvLine : public testing::Test {
protected:
    void SetUp() override { zvcore::clear(); }

    // Throws because ASSERT macros need a function returning void; googletest reports the
    // exception as a failure of the running test.
    static const zvcore::Call &line() {
        const zvcore::Call *call = zvcore::last("c_zvline");
        if (call == nullptr) throw std::runtime_error("c_zvline was not called");
        return *call;
    }
};

TEST_F(ZvLine, StridedSectionReachesTheCoreAsAContiguousCopy) {
    std::vector<double> a = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<double> b = {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10};
    const std::vector<double> a_before = a;
    const std::vector<double> b_before = b;

    // Ten elements taken in steps of 2 leave elements 1, 3, 5, 7 and 9, so the count must be 5,
    // not 10. The opposite signs of a and b would show the two arrays swapped.
    drive_zvline_strided(a.data(), b.data(), 10, 2);

    const zvcore::Call &call = line();
    EXPECT_EQ(call.args.at(0).integer, 5);
    EXPECT_EQ(call.args.at(1).reals, (std::vector<double>{1, 3, 5, 7, 9}));
    EXPECT_EQ(call.args.at(2).reals, (std::vector<double>{-1, -3, -5, -7, -9}));
    // Equal values alone would not tell a copy from the caller's storage; the addresses do.
    EXPECT_NE(call.args.at(1).address, a.data());
    EXPECT_NE(call.args.at(2).address, b.data());
    EXPECT_EQ(a, a_before);
    EXPECT_EQ(b, b_before);
}

TEST_F(ZvLine, ContiguousArraysArePassedInPlace) {
    std::vector<double> x = {0.5, 1.5, 2.5};
    std::vector<double> y = {4, 5, 6};

    drive_zvline_whole(x.data(), 3, y.data(), 3);

    const zvcore::Call &call = line();
    EXPECT_EQ(call.args.at(0).integer, 3);
    EXPECT_EQ(call.args.at(1).address, x.data());
    EXPECT_EQ(call.args.at(2).address, y.data());
    EXPECT_EQ(call.args.at(1).reals, x);
}

TEST_F(ZvLine, CountComesFromTheExtentWhateverTheLowerBound) {
    // Each pair of bounds spans four elements, such as -5 to -2. A count taken from the upper
    // bound would be right only for lower bound 1.
    for (const int lower : {0, -5, 1, 7}) {
        SCOPED_TRACE(lower);
        // SetUp runs once per test, not per round; without this, line() could return the call of
        // the round before.
        zvcore::clear();
        std::vector<double> x = {1, 2, 3, 4};
        std::vector<double> y = {5, 6, 7, 8};

        drive_zvline_bounds(x.data(), y.data(), lower, lower + 3);

        const zvcore::Call &call = line();
        EXPECT_EQ(call.args.at(0).integer, 4);
        EXPECT_EQ(call.args.at(1).address, x.data());
        EXPECT_EQ(call.args.at(2).reals, y);
    }
}

TEST_F(ZvLine, EmptyArrayGivesZeroAndTheStubIsStillCalled) {
    double x[1] = {42};
    double y[1] = {43};

    // An upper bound below the lower one, here 3 to 2, is a zero-sized array in Fortran.
    drive_zvline_bounds(x, y, 3, 2);

    ASSERT_EQ(zvcore::count("c_zvline"), 1u);
    EXPECT_EQ(line().args.at(0).integer, 0);
    EXPECT_EQ(x[0], 42);
}

TEST_F(ZvLine, LongerSecondArrayContributesItsFirstElementsOnly) {
    std::vector<double> x = {1, 2};
    std::vector<double> y = {10, 20, 30, 40, 50};

    drive_zvline_whole(x.data(), 2, y.data(), 5);

    const zvcore::Call &call = line();
    EXPECT_EQ(call.args.at(0).integer, 2);
    EXPECT_EQ(call.args.at(2).reals, (std::vector<double>{10, 20}));
}

TEST(LogicalConversion, AnyNonZeroStorageIsTrue) {
    // 2 has its lowest bit clear, 256 its lowest byte, and 1 << 31 sets the top bit alone, so a
    // conversion that looks at only part of the storage fails.
    const struct {
        int bits;
        int expected;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {-1, 1}, {256, 1}, {1 << 31, 1}};
    for (const auto &c : cases) {
        int result = -1;
        drive_convert_to_int_(&c.bits, &result);
        EXPECT_EQ(result, c.expected) << "storage " << c.bits;
    }
}

TEST(LogicalConversion, IntegerBecomesTheCompilersTrueOrFalse) {
    const struct {
        int value;
        int storage;
    } cases[] = {{0, 0}, {1, 1}, {-7, 1}, {1000, 1}};
    for (const auto &c : cases) {
        // Starts at a value no case expects, so a result left unwritten fails.
        int storage = -1;
        drive_convert_to_log_(&c.value, &storage);
        EXPECT_EQ(storage, c.storage) << "integer " << c.value;
    }
}

}  // namespace
