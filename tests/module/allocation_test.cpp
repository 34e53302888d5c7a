// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The module procedures that must make no heap allocation at all: a
// contiguous zvline, contiguous contour calls, every procedure that hands
// the core text through the text buffers (the text procedures, text at
// points, the map procedures and the strip chart), and a refusal.  This
// program defines every core entry point itself, as a function that does
// nothing, so the stand-in core (which allocates to record) is never reached
// and every allocation counted belongs to the module or the stub layer.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

#include "heap_probe.h"

extern "C" void drive_without_allocation(int which, int *called);

namespace {

// In the order of the driver's case numbers.
const char *const procedures[] = {
    "zvline, contiguous", "zvcontour_0_all, contiguous", "zvcontour_1, contiguous",
    "zvtimefmt", "zvsfnam", "zvsdev", "zvspal0", "zvabort", "zvspal1", "zvstart", "zvsetopt",
    "zvlab", "zvptex", "zvptex3", "zvmtex", "zvmtex3", "zvbox", "zvaxes", "zvbox3", "zvgver",
    "zvgfnam", "zvgdev", "zvmap1", "zvmap2", "zvstring", "zvstring3", "zvstripc",
    "zvline, refused: y is short",
};
constexpr int procedure_count = static_cast<int>(std::size(procedures));

// Allocations during the second of two calls: the first may still resolve
// symbols or set up the run-time library.
std::size_t allocations_of_call(int which) {
    int called = 0;
    drive_without_allocation(which, &called);
    EXPECT_EQ(called, 1) << "the driver has no case " << which;
    const std::size_t before = heap_probe::allocations();
    drive_without_allocation(which, &called);
    return heap_probe::allocations() - before;
}

TEST(WithoutAllocation, DriverListsExactlyTheseProcedures) {
    int called = -1;
    drive_without_allocation(procedure_count + 1, &called);
    EXPECT_EQ(called, 0);
}

TEST(WithoutAllocation, NoCallAllocates) {
    if (!heap_probe::available()) GTEST_SKIP() << "the allocator cannot be interposed here";
    for (int which = 1; which <= procedure_count; ++which) {
        EXPECT_EQ(allocations_of_call(which), 0u) << procedures[which - 1];
    }
}

}  // namespace
