// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Calling an exported stub the way a Fortran program does: found by its
// exported name, every argument an address.
#ifndef ZEVRIX_TESTS_STUB_CALL_H
#define ZEVRIX_TESTS_STUB_CALL_H

#include <dlfcn.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace stubcall {

// The address of an exported name of the loaded libraries, or null.
inline void *find(const std::string &name) { return dlsym(RTLD_DEFAULT, name.c_str()); }

namespace detail {

template <typename Result, std::size_t... I>
Result call(void *stub, const std::vector<void *> &args, std::index_sequence<I...>) {
    using Stub = Result (*)(decltype((void)I, static_cast<void *>(nullptr))...);
    return reinterpret_cast<Stub>(stub)(args[I]...);
}

template <typename Result, std::size_t N>
Result call_if(void *stub, const std::vector<void *> &args) {
    if constexpr (N == 0) {
        return call<Result>(stub, args, std::make_index_sequence<0>());
    } else {
        if (args.size() == N) return call<Result>(stub, args, std::make_index_sequence<N>());
        return call_if<Result, N - 1>(stub, args);
    }
}

}  // namespace detail

// Calls the stub with the addresses in args (at most 32 of them).
template <typename Result = void>
Result call(const std::string &name, const std::vector<void *> &args) {
    void *stub = find(name);
    if (stub == nullptr) throw std::runtime_error("not exported: " + name);
    if (args.size() > 32) throw std::runtime_error("too many arguments for " + name);
    return detail::call_if<Result, 32>(stub, args);
}

}  // namespace stubcall

#endif
