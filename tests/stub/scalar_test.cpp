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

// The stubs that only read scalars and forward one call, their letters
// read from their signatures (letter_table.h).
const letters::Stub scalar_stubs[] = {
    {"zvbop_", "c_zvbop"},
    {"zvclear_", "c_zvclear"},
    {"zvend_", "c_zvend"},
    {"zvend1_", "c_zvend1"},
    {"zveop_", "c_zveop"},
    {"zvfamadv_", "c_zvfamadv"},
    {"zvflush_", "c_zvflush"},
    {"zvgra_", "c_zvgra"},
    {"zvinit_", "c_zvinit"},
    {"zvranddf95_", "c_zvrandd"},
    {"zvreplot_", "c_zvreplot"},
    {"zvtext_", "c_zvtext"},
    {"zvvsta_", "c_zvvsta"},
    {"zvadv_", "c_zvadv"},
    {"zvcol0_", "c_zvcol0"},
    {"zvfont_", "c_zvfont"},
    {"zvfontld_", "c_zvfontld"},
    {"zvlsty_", "c_zvlsty"},
    {"zvpsty_", "c_zvpsty"},
    {"zvscmap0n_", "c_zvscmap0n"},
    {"zvscmap1n_", "c_zvscmap1n"},
    {"zvscolor_", "c_zvscolor"},
    {"zvscompression_", "c_zvscompression"},
    {"zvseed_", "c_zvseed"},
    {"zvsesc_", "c_zvsesc", "c"},
    {"zvsfci_", "c_zvsfci"},
    {"zvsori_", "c_zvsori"},
    {"zvspausef95_", "c_zvspause"},
    {"zvsstrm_", "c_zvsstrm"},
    {"zvstripd_", "c_zvstripd"},
    {"zvcol1_", "c_zvcol1"},
    {"zvsdiori_", "c_zvsdiori"},
    {"zvvasp_", "c_zvvasp"},
    {"zvwidth_", "c_zvwidth"},
    {"zvgcompression_", "c_zvgcompression"},
    {"zvgdiori_", "c_zvgdiori"},
    {"zvgetcursor_", "zvGetCursor"},
    {"zvgfci_", "c_zvgfci"},
    {"zvglevel_", "c_zvglevel"},
    {"zvgstrm_", "c_zvgstrm"},
    {"zvmkstrm_", "c_zvmkstrm"},
    {"zvcpstrmf95_", "c_zvcpstrm"},
    {"zvprec_", "c_zvprec"},
    {"zvssub_", "c_zvssub"},
    {"zvstar_", "c_zvstar"},
    {"zvsxax_", "c_zvsxax"},
    {"zvsyax_", "c_zvsyax"},
    {"zvszax_", "c_zvszax"},
    {"zvxormodf95_", "c_zvxormod"},
    {"zvschr_", "c_zvschr"},
    {"zvscmap1_range_", "c_zvscmap1_range"},
    {"zvsmaj_", "c_zvsmaj"},
    {"zvsmin_", "c_zvsmin"},
    {"zvssym_", "c_zvssym"},
    {"zvgchr_", "c_zvgchr"},
    {"zvgcmap1_range_", "c_zvgcmap1_range"},
    {"zvgxax_", "c_zvgxax"},
    {"zvgyax_", "c_zvgyax"},
    {"zvgzax_", "c_zvgzax"},
    {"zvscolbg_", "c_zvscolbg"},
    {"zvsfam_", "c_zvsfam"},
    {"zvsfont_", "c_zvsfont"},
    {"zvsmem_", "c_zvsmem"},
    {"zvsmema_", "c_zvsmema"},
    {"zvfillf95_", "c_zvfill"},
    {"zvlinef95_", "c_zvline"},
    {"zvpat_", "c_zvpat"},
    {"zvstyl_", "c_zvstyl"},
    {"zvlightsource_", "c_zvlightsource"},
    {"zvgcolbg_", "c_zvgcolbg"},
    {"zvgfam_", "c_zvgfam"},
    {"zvgfont_", "c_zvgfont"},
    {"zvscol0_", "c_zvscol0"},
    {"zvscolbga_", "c_zvscolbga"},
    {"zvstripa_", "c_zvstripa"},
    {"zvbinf95_", "c_zvbin"},
    {"zvpoinf95_", "c_zvpoin"},
    {"zvsymf95_", "c_zvsym"},
    {"zvgradientf95_", "c_zvgradient"},
    {"zverrxf95_", "c_zverrx"},
    {"zverryf95_", "c_zverry"},
    {"zvfill3f95_", "c_zvfill3"},
    {"zvgcol0_", "c_zvgcol0"},
    {"zvline3f95_", "c_zvline3"},
    {"zvsvect1f95_", "c_zvsvect"},
    {"zvscmap0f95_", "c_zvscmap0"},
    {"zvscmap1f95_", "c_zvscmap1"},
    {"zvjoin_", "c_zvjoin"},
    {"zvsdidev_", "c_zvsdidev"},
    {"zvsdiplt_", "c_zvsdiplt"},
    {"zvsdiplz_", "c_zvsdiplz"},
    {"zvsvpa_", "c_zvsvpa"},
    {"zvvpor_", "c_zvvpor"},
    {"zvwind_", "c_zvwind"},
    {"zvgcolbga_", "c_zvgcolbga"},
    {"zvgdidev_", "c_zvgdidev"},
    {"zvgdiplt_", "c_zvgdiplt"},
    {"zvgspa_", "c_zvgspa"},
    {"zvgvpd_", "c_zvgvpd"},
    {"zvgvpw_", "c_zvgvpw"},
    {"zvscol0a_", "c_zvscol0a"},
    {"zvpath_", "c_zvpath"},
    {"zvpoin3f95_", "c_zvpoin3"},
    {"zvgcol0a_", "c_zvgcol0a"},
    {"zvvpas_", "c_zvvpas"},
    {"zvcalc_world_", "c_zvcalc_world"},
    {"zvcalc_world__", "c_zvcalc_world"},
    {"zvscmap0af95_", "c_zvscmap0a"},
    {"zvscmap1af95_", "c_zvscmap1a"},
    {"zvsdimap_", "c_zvsdimap"},
    {"zvspage_", "c_zvspage"},
    {"zvenv_", "c_zvenv"},
    {"zvenv0_", "c_zvenv0"},
    {"zvhistf95_", "c_zvhist"},
    {"zvpoly3f95_", "c_zvpoly3"},
    {"zvhlsrgb_", "c_zvhlsrgb"},
    {"zvrgbhls_", "c_zvrgbhls"},
    {"zvgpage_", "c_zvgpage"},
    {"zvscmap1l2f95_", "c_zvscmap1l", "IIAAAAN"},
    {"zvctime_", "c_zvctime"},
    {"zvscmap1lf95_", "c_zvscmap1l"},
    {"zvbtime_", "c_zvbtime"},
    {"zvscmap1la2f95_", "c_zvscmap1la", "IIAAAAAN"},
    {"zvarc_", "c_zvarc"},
    {"zvscmap1laf95_", "c_zvscmap1la"},
    {"zvconfigtime_", "c_zvconfigtime"},
    {"zvw3d_", "c_zvw3d"},
    {"zvsvect2_", "c_zvsvect", "NN00"},
};

class ScalarStub : public testing::TestWithParam<letters::Stub> {
protected:
    void SetUp() override { zvcore::clear(); }
};

TEST_P(ScalarStub, ReachesItsCoreFunctionWithEachArgumentInOrder) {
    letters::expect_forwarded(GetParam());
}

INSTANTIATE_TEST_SUITE_P(AllScalarStubs, ScalarStub, testing::ValuesIn(scalar_stubs),
                         letters::stub_name);

TEST(ScalarStubTable, CoversEveryScalarStubOnce) { letters::expect_covers(scalar_stubs, "scalar"); }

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
