// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Private helpers shared by the stub sources.
#ifndef ZEVRIX_STUB_FORTRAN_H
#define ZEVRIX_STUB_FORTRAN_H

#include <cstdio>
#include <cstring>

#include "core.h"

// The library is built with hidden visibility: this marks the names that
// Fortran programs and the module library call.
#define ZV_EXPORT extern "C" __attribute__((visibility("default")))

// The reason of a refusal that more than one stub gives: an allocation of
// the binding's own failed.
inline constexpr char zvreason_out_of_memory[] = "out of memory";

// Refuses a call: hands the core "procedure: reason" through zvabort, the
// procedure named as a Fortran program calls it, that is without the
// trailing underscores of its symbol (pass __func__ of the stub:
// "zvshade07_" is reported as "zvshade07").  Every refusal the stubs add is
// built here, on the stack, since it may follow an allocation that failed.
inline void zvrefuse(const char *procedure, const char *reason) {
    std::size_t length = std::strlen(procedure);
    while (length > 0 && procedure[length - 1] == '_') --length;
    char message[160];
    std::snprintf(message, sizeof message, "%.*s: %s", static_cast<int>(length), procedure,
                  reason);
    zvabort(message);
}

#endif
