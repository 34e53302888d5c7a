// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Entry points that do nothing: every name that CMake lists in
// null_entry_points.inc is a weak alias of one empty function.  A caller's
// arguments are ignored, nothing is written through them, and a caller that
// reads a result gets whatever its registers held; the programs that use
// these (benchmarks, allocation counts) never look at one.
extern "C" void zevrix_null_entry() {}

#define ZEVRIX_NULL_ENTRY(name)                                                            \
    extern "C" void name() __attribute__((weak, alias("zevrix_null_entry"),               \
                                          visibility("default")));
#include "null_entry_points.inc"
