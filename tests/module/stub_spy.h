// Stubs that stand in front of the stub library's: a test program defines
// a stub of the same name, which the module library finds first, and has it
// record the addresses it was given and forward them to the real stub.
#ifndef ZEVRIX_TESTS_MODULE_STUB_SPY_H
#define ZEVRIX_TESTS_MODULE_STUB_SPY_H

#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "recorder.h"

namespace stubspy {

// The stub the module library called last and the addresses it was given.
struct StubCall {
    std::string name;
    std::vector<const void *> args;
};
inline StubCall last_stub;

// Records the addresses and forwards them to the stub library's stub.
template <typename... Addresses>
void forward(const char *name, Addresses... args) {
    last_stub = {name, {args...}};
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

inline int integer_at(const void *address) { return *static_cast<const int *>(address); }

}  // namespace stubspy

#endif
