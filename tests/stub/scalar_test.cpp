// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Every scalar stub called as Fortran calls it, with a distinct value per
// argument: the core function it reaches and what that function received.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "letter_table.h"
#include "recorder.h"
#include "stub_call.h"

namespace {

// The stubs that only read scalars and forward one call: the rows of the
// call table (tests/checked/call_table.txt) for the stubs of scalar.cpp, and
// for a twin (a second trailing underscore) its sibling's row.  Their
// letters are read from their signatures (letter_table.h).
std::vector<letters::Stub> scalar_stubs() {
    std::vector<letters::Stub> rows;
    for (const letters::Stub &row : letters::call_table_rows)
        if (letters::source_of(row.stub) == "scalar") rows.push_back(row);
    for (const letters::StubSignature &twin : letters::stub_signatures) {
        const std::string name = twin.stub;
        if (twin.source != std::string("scalar") || name.size() < 2 ||
            name.compare(name.size() - 2, 2, "__") != 0)
            continue;
        for (const letters::Stub &row : letters::call_table_rows)
            if (name.compare(0, name.size() - 1, row.stub) == 0)
                rows.push_back({twin.stub, row.core, row.received});
    }
    return rows;
}

class ScalarStub : public testing::TestWithParam<letters::Stub> {
protected:
    void SetUp() override { zvcore::clear(); }
};

TEST_P(ScalarStub, ReachesItsCoreFunctionWithEachArgumentInOrder) {
    letters::expect_forwarded(GetParam());
}

INSTANTIATE_TEST_SUITE_P(AllScalarStubs, ScalarStub, testing::ValuesIn(scalar_stubs()),
                         letters::stub_name);

TEST(ScalarStubTable, CoversEveryScalarStubOnce) { letters::expect_covers(scalar_stubs(), "scalar"); }

class ScalarEdge : public testing::Test {
protected:
    void SetUp() override { zvcore::clear(); }
};

// On every byte order: the byte at the integer's address is its high-order
// one on a big-endian processor.
TEST_F(ScalarEdge, EscapeCharacterIsTheLowByteOfTheInteger) {
    for (int escape : {289, 0x12345621, -223}) {  // 0x121, ..., 0xffffff21: '!' each
        SCOPED_TRACE(escape);
        zvcore::clear();
        stubcall::call("zvsesc_", {&escape});
        ASSERT_NE(zvcore::last("c_zvsesc"), nullptr);
        EXPECT_EQ(zvcore::last("c_zvsesc")->args.at(0).integer, 33);
    }
}

TEST_F(ScalarEdge, ResultsComeBackBitForBit) {
    double weird;
#if defined(__i386__)
    // 32-bit x86 returns a double in an x87 register, and loading a
    // signalling NaN there makes it quiet: the calling convention carries
    // only a quiet one, payload and all.
    const std::uint64_t bits = 0x7ffc000000000abcULL;
#else
    const std::uint64_t bits = 0x7ff4000000000abcULL;  // a signalling NaN with a payload
#endif
    std::memcpy(&weird, &bits, sizeof weird);
    zvcore::set_result("c_zvrandd", weird);
    const double got = stubcall::call<double>("zvranddf95_", {});
    std::uint64_t got_bits;
    std::memcpy(&got_bits, &got, sizeof got_bits);
    EXPECT_EQ(got_bits, bits);

    zvcore::set_result("zvGetCursor", -123456789);
    int cursor[8] = {};
    EXPECT_EQ(stubcall::call<int>("zvgetcursor_", {cursor}), -123456789);
    EXPECT_EQ(zvcore::last("zvGetCursor")->args.at(0).address, cursor);
}

TEST_F(ScalarEdge, OnlyTheListedNamesHaveTwins) {
    EXPECT_NE(stubcall::find("zvcalc_world__"), nullptr);
    EXPECT_NE(stubcall::find("zvcalc_world__"), stubcall::find("zvcalc_world_"));
    EXPECT_EQ(stubcall::find("zvgcmap1_range__"), nullptr);
    EXPECT_EQ(stubcall::find("zvscmap1_range__"), nullptr);
}

TEST_F(ScalarEdge, TwinWritesTheSameOutputsAsItsSibling) {
    zvcore::set_outputs("c_zvcalc_world", {0.5, -2.0, 7});
    for (const char *name : {"zvcalc_world_", "zvcalc_world__"}) {
        SCOPED_TRACE(name);
        double rx = 0.25, ry = 0.75, wx = 0, wy = 0;
        int window = 0;
        stubcall::call(name, {&rx, &ry, &wx, &wy, &window});
        EXPECT_EQ(wx, 0.5);
        EXPECT_EQ(wy, -2.0);
        EXPECT_EQ(window, 7);
        EXPECT_EQ(zvcore::last("c_zvcalc_world")->args.at(0).real, 0.25);
    }
    EXPECT_EQ(zvcore::count("c_zvcalc_world"), 2u);
}

TEST_F(ScalarEdge, DefaultArrowIsTwoNullArraysAndZeros) {
    // Whatever the program passes, nothing is read.
    stubcall::call("zvsvect2_", {nullptr, reinterpret_cast<void *>(0x10)});
    const zvcore::Call *call = zvcore::last("c_zvsvect");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(0).address, nullptr);
    EXPECT_EQ(call->args.at(1).address, nullptr);
    EXPECT_EQ(call->args.at(2).integer, 0);
    EXPECT_EQ(call->args.at(3).integer, 0);
}

TEST_F(ScalarEdge, ZeroCountPassesThroughAndLeavesTheArraysAlone) {
    int n = 0;
    double x[3] = {1, 2, 3};
    double y[3] = {4, 5, 6};
    stubcall::call("zvlinef95_", {&n, x, y});
    const zvcore::Call *call = zvcore::last("c_zvline");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(0).integer, 0);
    EXPECT_EQ(call->args.at(1).address, x);
    EXPECT_EQ(call->args.at(2).address, y);
    EXPECT_TRUE(call->args.at(1).reals.empty());
    EXPECT_EQ(x[2], 3);
    EXPECT_EQ(y[0], 4);
}

TEST_F(ScalarEdge, NegativeCountsAndNullArraysGoToTheCoreAsTheyCome) {
    int n = -4;
    stubcall::call("zvlinef95_", {&n, nullptr, nullptr});
    const zvcore::Call *call = zvcore::last("c_zvline");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(0).integer, -4);
    EXPECT_EQ(call->args.at(1).address, nullptr);
    EXPECT_EQ(call->args.at(2).address, nullptr);
}

TEST_F(ScalarEdge, CountOfIntMinReachesTheCoreWithNoFlagsBetweenPoints) {
    // The flag arrays hold one flag fewer than the count; at INT_MIN that is none.
    int n = INT_MIN, itype = 1, counter_clockwise = 0;
    double x[1] = {1}, y[1] = {2}, z[1] = {3}, alpha[1] = {0.5};
    int flags[1] = {7};
    struct FlagCase {
        const char *stub;
        const char *core;
        std::vector<void *> args;
        std::size_t count_argument;
        std::size_t flags_argument;
    };
    const FlagCase cases[] = {
        {"zvpoly3f95_", "c_zvpoly3", {&n, x, y, z, flags, &counter_clockwise}, 0, 4},
        {"zvscmap1lf95_", "c_zvscmap1l", {&itype, &n, x, y, z, alpha, flags}, 1, 6},
        {"zvscmap1laf95_", "c_zvscmap1la", {&itype, &n, x, y, z, alpha, alpha, flags}, 1, 7},
    };
    for (const FlagCase &c : cases) {
        SCOPED_TRACE(c.stub);
        zvcore::clear();
        stubcall::call(c.stub, c.args);
        const zvcore::Call *call = zvcore::last(c.core);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->args.at(c.count_argument).integer, INT_MIN);
        EXPECT_EQ(call->args.at(c.flags_argument).address, flags);
        EXPECT_TRUE(call->args.at(c.flags_argument).integers.empty());
    }
}

TEST_F(ScalarEdge, ArraysReachTheCoreAtTheCallersAddressWithTheirContents) {
    int n = 3;
    double x[3] = {1.5, 2.5, 3.5};
    double y[3] = {-1, -2, -3};
    int code = 9;
    stubcall::call("zvpoinf95_", {&n, x, y, &code});
    const zvcore::Call *call = zvcore::last("c_zvpoin");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args.at(1).reals, (std::vector<double>{1.5, 2.5, 3.5}));
    EXPECT_EQ(call->args.at(2).reals, (std::vector<double>{-1, -2, -3}));
    EXPECT_EQ(call->args.at(3).integer, 9);
}

TEST_F(ScalarEdge, GettersHandTheCoreTheCallersOwnOutputs) {
    zvcore::set_outputs("c_zvgpage", {72.5, 96.0, 800, 600, 10, 20});
    double xdpi = 0, ydpi = 0;
    int length[2] = {}, offset[2] = {};
    stubcall::call("zvgpage_", {&xdpi, &ydpi, &length[0], &length[1], &offset[0], &offset[1]});
    EXPECT_EQ(xdpi, 72.5);
    EXPECT_EQ(ydpi, 96.0);
    EXPECT_EQ(length[0], 800);
    EXPECT_EQ(length[1], 600);
    EXPECT_EQ(offset[0], 10);
    EXPECT_EQ(offset[1], 20);
}

}  // namespace
