// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// What a fuzz target does when the code under test breaks a promise: say
// which, and abort, so that libFuzzer keeps the input that broke it.
#ifndef ZEVRIX_FUZZ_INVARIANT_H
#define ZEVRIX_FUZZ_INVARIANT_H

#include <cstdio>
#include <cstdlib>

inline void require(bool kept, const char *promise) {
    if (kept) return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

#endif
