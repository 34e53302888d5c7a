// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// A preloaded allocator for the allocation sweep (allocation_sweep.cmake):
// it counts the allocations that the binding's own libraries make, and
// makes one of them fail.  An allocation is the binding's when the first
// caller outside the C, C++ and Fortran run-time libraries is
// libzevrixf95d or libzevrixf95cd: a copy the module layer makes, a block
// of the stub layer, or a temporary the Fortran run-time makes for them.
// The program's own input/output, the stand-in core's records and the
// drawing libraries are not the binding's and are left alone.
//
//   ZEVRIX_FAIL_ALLOCATION=<k>   the k-th allocation of the binding fails,
//                                and its call stack goes to the standard error
//   ZEVRIX_COUNT_ALLOCATIONS=1   "zevrix-sweep: <count> allocations" at exit
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

extern "C" void *__libc_malloc(std::size_t);
extern "C" void *__libc_calloc(std::size_t, std::size_t);
extern "C" void *__libc_realloc(void *, std::size_t);

namespace {

long binding_allocations = 0;
long failing_allocation = -1;
bool inside = false;  // backtrace and dladdr may allocate themselves

bool library_is(const Dl_info &info, const char *name) {
    return info.dli_fname != nullptr && std::strstr(info.dli_fname, name) != nullptr;
}

bool run_time_library(const Dl_info &info) {
    return library_is(info, "failing_allocation") || library_is(info, "libc.so") ||
           library_is(info, "libstdc++") || library_is(info, "libgfortran") ||
           library_is(info, "libgcc_s");
}

// The caller alone decides most allocations, cheaply: only one made inside
// a run-time library needs the whole call stack.
bool made_by_the_binding(void *caller) {
    Dl_info info{};
    if (dladdr(caller, &info) == 0) return false;
    if (!run_time_library(info)) return library_is(info, "libzevrixf95");
    void *frames[24];
    const int count = backtrace(frames, 24);
    for (int i = 1; i < count; ++i) {
        if (dladdr(frames[i], &info) == 0) return false;
        if (!run_time_library(info)) return library_is(info, "libzevrixf95");
    }
    return false;
}

// True when this allocation, asked for by caller, is to fail.
bool refused(void *caller) {
    if (inside) return false;
    inside = true;
    bool refuse = false;
    if (made_by_the_binding(caller)) {
        ++binding_allocations;
        refuse = binding_allocations == failing_allocation;
        if (refuse) {
            std::fprintf(stderr, "zevrix-sweep: allocation %ld fails, from\n", binding_allocations);
            void *frames[24];
            backtrace_symbols_fd(frames, backtrace(frames, 24), 2);
        }
    }
    inside = false;
    return refuse;
}

struct Setup {
    Setup() {
        inside = true;
        void *frame;
        backtrace(&frame, 1);  // loads the unwinder before the first count
        if (const char *k = std::getenv("ZEVRIX_FAIL_ALLOCATION")) failing_allocation = std::atol(k);
        inside = false;
    }
    ~Setup() {
        if (std::getenv("ZEVRIX_COUNT_ALLOCATIONS") != nullptr) {
            std::fprintf(stderr, "zevrix-sweep: %ld allocations\n", binding_allocations);
        }
    }
} setup;

}  // namespace

extern "C" void *malloc(std::size_t size) {
    return refused(__builtin_return_address(0)) ? nullptr : __libc_malloc(size);
}
extern "C" void *calloc(std::size_t count, std::size_t size) {
    return refused(__builtin_return_address(0)) ? nullptr : __libc_calloc(count, size);
}
extern "C" void *realloc(void *block, std::size_t size) {
    return refused(__builtin_return_address(0)) ? nullptr : __libc_realloc(block, size);
}
// operator new is the C++ code's allocator: its caller decides at once.
void *operator new(std::size_t size) {
    void *block = refused(__builtin_return_address(0)) ? nullptr : __libc_malloc(size ? size : 1);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}
void *operator new[](std::size_t size) {
    void *block = refused(__builtin_return_address(0)) ? nullptr : __libc_malloc(size ? size : 1);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}
