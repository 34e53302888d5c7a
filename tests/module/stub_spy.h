// Standing in front of a stub of the stub library: a test program defines
// the stub's name itself, records the addresses the module library handed
// it, and forwards them to the stub library's own stub, which the core then
// sees as usual.
#ifndef ZEVRIX_TESTS_MODULE_STUB_SPY_H
#define ZEVRIX_TESTS_MODULE_STUB_SPY_H

#include <dlfcn.h>

#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace stubspy {

// The stub the module library called last, the addresses it was given, and
// the integers at the addresses of its integer arguments during the call:
// counts and leading dimensions are locals of the module procedure, gone
// once it returns.
struct StubCall {
    std::string name;
    std::vector<const void *> args;
    std::map<std::size_t, int> integers;  // by argument position, from 0

    // The integer argument at position k; throws where there is none.
    int integer(std::size_t k) const { return integers.at(k); }
};

inline StubCall last_stub;

// Records the addresses, and the integers at the given positions, and
// forwards the call to the stub library's stub.  Only those addresses are
// read: an empty array's may point past its storage.
template <typename... Addresses>
void forward(const char *name, std::initializer_list<std::size_t> integer_positions,
             Addresses... args) {
    last_stub = {name, {args...}, {}};
    for (std::size_t k : integer_positions) {
        last_stub.integers[k] = *static_cast<const int *>(last_stub.args.at(k));
    }
    using Stub = void (*)(Addresses...);
    const auto stub = reinterpret_cast<Stub>(dlsym(RTLD_NEXT, name));
    if (stub == nullptr) std::abort();
    stub(args...);
}

}  // namespace stubspy

#endif
