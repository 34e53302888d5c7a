// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Counts and refuses heap allocations of the whole process, and counts its
// releases, by interposing malloc, calloc, realloc and free in the program
// that links heap_probe.cpp.  The module library's temporaries come from
// GNU Fortran's run-time, which calls the C allocator, so a test sees them
// here without a hook of its own.
//
// Under AddressSanitizer the sanitizer owns the allocator: the probe is not
// built there.  Under valgrind its allocator replaces the probe's at run
// time.  In both, available() is false and the tests that need it skip.
#ifndef ZEVRIX_TESTS_HEAP_PROBE_H
#define ZEVRIX_TESTS_HEAP_PROBE_H

#include <cstddef>

namespace heap_probe {

bool available();
// Allocations (malloc, calloc, realloc) since the process started.
std::size_t allocations();
// Blocks released (free, and realloc of a block) since the process started:
// allocations() - releases() changes only as blocks are kept or given back.
// Aligned allocations (posix_memalign, aligned_alloc) are not counted, but
// their release is; the stubs and GNU Fortran's run-time make none.
std::size_t releases();
// The next `count` allocations return null; 0 stops refusing.
void refuse_next(std::size_t count);

}  // namespace heap_probe

#endif
