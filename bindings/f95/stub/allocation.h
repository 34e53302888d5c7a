// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Private to the stub library: the allocator of the stubs' own temporaries.
// Every block a stub allocates comes from here, so that a test can make any
// one of them fail on purpose.  The library is built with hidden visibility,
// so none of this is exported; the stub tests link the stub sources into
// their own program to reach it.
#ifndef ZEVRIX_STUB_ALLOCATION_H
#define ZEVRIX_STUB_ALLOCATION_H

#include <cstddef>

namespace zvstub {

// A block for count elements of size bytes each, or null when count * size
// does not fit in a size_t, when the C allocator has no memory, or when a
// test has made this allocation fail.  An empty block still gets one byte,
// so that it has an address of its own and is released like any other.
void *allocate(std::size_t count, std::size_t size);
// Releases a block from allocate; null is ignored.
void release(void *block);

namespace testing {

// The k-th allocation from now on fails (1: the next one); 0 makes none fail.
void fail_allocation(std::size_t k);
// Blocks allocated and not yet released, since the library was loaded.
std::size_t live_blocks();

}  // namespace testing

}  // namespace zvstub

#endif
