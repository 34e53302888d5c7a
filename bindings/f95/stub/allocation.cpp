// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
#include "allocation.h"

#include <cstdint>
#include <cstdlib>

namespace zvstub {

namespace {

// Allocations still to go before the one a test made fail; 0 for none.
std::size_t allocations_before_failure = 0;
std::size_t live = 0;

bool made_to_fail() {
    if (allocations_before_failure == 0) return false;
    return --allocations_before_failure == 0;
}

}  // namespace

void *allocate(std::size_t count, std::size_t size) {
    if (made_to_fail()) return nullptr;
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    const std::size_t bytes = count * size;
    void *block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block != nullptr) ++live;
    return block;
}

void release(void *block) {
    if (block == nullptr) return;
    std::free(block);
    --live;
}

namespace testing {

void fail_allocation(std::size_t k) { allocations_before_failure = k; }
std::size_t live_blocks() { return live; }

}  // namespace testing

}  // namespace zvstub
