// Counts and refuses heap allocations of the whole process, by interposing
// malloc, calloc and realloc in the program that links heap_probe.cpp.  The
// module library's temporaries come from GNU Fortran's run-time, which calls
// the C allocator, so a test sees them here without a hook of its own.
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
// The next `count` allocations return null; 0 stops refusing.
void refuse_next(std::size_t count);

}  // namespace heap_probe

#endif
