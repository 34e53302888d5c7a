// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Stubs that stand in front of the stub library's: a test program defines
// a stub of the same name, which the module library finds first, and has it
// record the addresses it was given and forward them to the real stub.
#ifndef ZEVRIX_TESTS_MODULE_STUB_SPY_H
#define ZEVRIX_TESTS_MODULE_STUB_SPY_H

#include <dlfcn.h>
#include <pthread.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "recorder.h"

namespace stubspy {

// The stub the module library called last, the addresses it was given,
// and the integer at each address that lay in a live stack frame during the
// call (0 for any other).  The counts, leading dimensions and flags that a
// module procedure derives are variables of its own frame, gone once it
// returns, so they are read while the call is on.
struct StubCall {
    std::string name;
    std::vector<const void *> args;
    std::vector<int> integers;
};
inline StubCall last_stub;

// Whether address lies in this thread's stack between the current frame and
// the stack's top: in a frame that is alive now.
inline bool in_live_frame(const void *address) {
    pthread_attr_t attributes;
    void *lowest = nullptr;
    std::size_t size = 0;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    const int here = 0;
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    const auto top = reinterpret_cast<std::uintptr_t>(lowest) + size;
    return at >= reinterpret_cast<std::uintptr_t>(&here) && at + sizeof(int) <= top;
}

// Records the call and forwards it to the stub library's stub.
template <typename... Addresses>
void forward(const char *name, Addresses... args) {
    last_stub = {name, {args...}, {}};
    for (const void *address : last_stub.args) {
        last_stub.integers.push_back(in_live_frame(address) ? *static_cast<const int *>(address)
                                                              : 0);
    }
    using Stub = void (*)(Addresses...);
    const auto stub = reinterpret_cast<Stub>(dlsym(RTLD_NEXT, name));
    if (stub == nullptr) std::abort();
    stub(args...);
}

// Forgets what reached the core and which stub was called last.
inline void forget_calls() {
    zvcore::clear();
    last_stub = {};
}

using A = const void *;

}  // namespace stubspy

#endif
