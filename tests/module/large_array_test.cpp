// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Counts and products of extents beyond the core's 4-byte integers.  The
// arrays lie in address space that nothing may read, so a call that is not
// refused before it reads them fails the test with a segmentation fault; a
// refused one reaches the core only as its message.  A default integer
// would cut each of these counts: 2^32 + 3 to 3, 2^31 + 1 to -2147483647,
// 65536 x 65536 to 0.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "recorder.h"
#include "unreadable_span.h"

extern "C" void drive_large(const char *name, int name_length, void *span, long long elements,
                            long long rows, long long columns);

namespace {

struct LargeCase {
    const char *procedure;
    long long elements;       // of the 1-D arrays
    long long rows, columns;  // of the matrix
    const char *message;
};

void PrintTo(const LargeCase &c, std::ostream *out) {
    *out << c.procedure << " with " << c.elements << " elements, " << c.rows << " x " << c.columns;
}

constexpr long long two_to_31 = 1LL << 31;
constexpr long long two_to_32 = 1LL << 32;

const LargeCase large_cases[] = {
    {"zvline", two_to_32 + 3, 1, 1,
     "zvline: x has 4294967299 elements; at most 2147483647 can be drawn"},
    {"zvline", two_to_31 + 1, 1, 1,
     "zvline: x has 2147483649 elements; at most 2147483647 can be drawn"},
    {"zvline", two_to_31, 1, 1,
     "zvline: x has 2147483648 elements; at most 2147483647 can be drawn"},
    {"zvpoly3", two_to_31, 1, 1,
     "zvpoly3: x has 2147483648 elements; at most 2147483647 can be drawn"},
    {"zvscmap1l", two_to_32 + 1, 1, 1,
     "zvscmap1l: intensity has 4294967297 elements; at most 2147483647 can be drawn"},
    {"zvstring", two_to_32, 1, 1,
     "zvstring: x has 4294967296 elements; at most 2147483647 can be drawn"},
    {"zvcontour_0", 1, two_to_31, 1,
     "zvcontour_0_all: z has 2147483648 rows; at most 2147483647 can be drawn"},
    {"zvcontour_0", 1, 1, two_to_32 + 2,
     "zvcontour_0_all: z has 4294967298 columns; at most 2147483647 can be drawn"},
    // The size of z, 2^32, is 0 in a default integer: a 1 x 1 xg would pass.
    {"zvcontour_2", 1, 65536, 65536, "zvcontour_2_all: xg has shape (1, 1), z has (65536, 65536)"},
    {"zvshades_multiple_2", 1, 65536, 65536,
     "zvshades_multiple_2: xg has shape (1, 1), z has (65536, 65536)"},
    // nx + 1 corners must fit the core's integers too.
    {"zvimagefr_1", two_to_31, two_to_31 - 1, 1,
     "zvimagefr_1: idata has 2147483647 rows; at most 2147483646 can be drawn"},
    // (nx + 1) (ny + 1) = 2^32 corners.
    {"zvimagefr_2", 1, 65535, 65535, "zvimagefr_2: xg has shape (1, 1), needs (65536, 65536)"},
    // gx gy = 2^32: the stub would write 2^32 values into a 1 x 1 zg.
    {"zvgriddata", 65536, 1, 1, "zvgriddata: zg has shape (1, 1), xg and yg need (65536, 65536)"},
    {"zvsurf3d", two_to_31, two_to_31, 1,
     "zvsurf3d: x has 2147483648 elements; at most 2147483647 can be drawn"},
};

class LargeArrays : public testing::TestWithParam<LargeCase> {};

TEST_P(LargeArrays, AreRefusedBeforeAnyElementIsRead) {
    const LargeCase &c = GetParam();
    // With 4-byte pointers no array holds 2^31 reals, and a Fortran array's
    // extents are 4-byte integers: none of these calls can be written.
    if (sizeof(void *) < 8) GTEST_SKIP() << "no array this large fits a 32-bit address space";
    // Room for the largest array of the table.
    static const UnreadableSpan span(
        static_cast<std::size_t>((two_to_32 + 8) * static_cast<long long>(sizeof(double))));
    if (span.start() == nullptr) GTEST_SKIP() << "no room for a 32 GiB mapping";
    zvcore::clear();
    drive_large(c.procedure, static_cast<int>(std::strlen(c.procedure)), span.start(), c.elements,
                c.rows, c.columns);
    ASSERT_EQ(zvcore::calls().size(), 1u) << "the stub was called";
    EXPECT_EQ(zvcore::calls()[0].name, "zvabort");
    EXPECT_EQ(zvcore::calls()[0].args.at(0).text, c.message);
}

INSTANTIATE_TEST_SUITE_P(Refused, LargeArrays, testing::ValuesIn(large_cases));

}  // namespace
