// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
#include "heap_probe.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>

#ifndef ZEVRIX_HEAP_PROBE_DISABLED

extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
void __libc_free(void *block);
}

namespace {

std::atomic<std::size_t> allocation_count{0};
std::atomic<std::size_t> refusals_left{0};
std::atomic<std::size_t> release_count{0};

void count_release() { release_count.fetch_add(1, std::memory_order_relaxed); }

// True when this allocation is to fail.
bool refused() {
    allocation_count.fetch_add(1, std::memory_order_relaxed);
    std::size_t left = refusals_left.load(std::memory_order_relaxed);
    while (left > 0) {
        if (refusals_left.compare_exchange_weak(left, left - 1)) return true;
    }
    return false;
}

}  // namespace

extern "C" {

void *malloc(std::size_t size) { return refused() ? nullptr : __libc_malloc(size); }

void *calloc(std::size_t count, std::size_t size) {
    return refused() ? nullptr : __libc_calloc(count, size);
}

// A block moved or resized counts as released and allocated again; a size
// of 0 releases it and allocates nothing.
void *realloc(void *block, std::size_t size) {
    if (refused()) return nullptr;
    void *resized = __libc_realloc(block, size);
    if (block != nullptr && (resized != nullptr || size == 0)) count_release();
    return resized;
}

void free(void *block) {
    if (block != nullptr) count_release();
    __libc_free(block);
}

}  // extern "C"

namespace heap_probe {

// A tool that brings its own allocator (valgrind) replaces these
// definitions at run time, so whether they are in force is tried, once.
bool available() {
    static const bool interposed = [] {
        // Called through a volatile pointer, so that the compiler cannot
        // fold the allocation and its release away.
        void *(*volatile allocate)(std::size_t) = std::malloc;
        refuse_next(1);
        void *block = allocate(1);
        refuse_next(0);
        std::free(block);
        return block == nullptr;
    }();
    return interposed;
}

std::size_t allocations() { return allocation_count.load(); }
std::size_t releases() { return release_count.load(); }
void refuse_next(std::size_t count) { refusals_left.store(count); }

}  // namespace heap_probe

#else

namespace heap_probe {

bool available() { return false; }
std::size_t allocations() { return 0; }
std::size_t releases() { return 0; }
void refuse_next(std::size_t) {}

}  // namespace heap_probe

#endif
