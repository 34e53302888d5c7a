// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// One page of reals 1, 2, 3, ... that the program may only read: a section
// of it passed to a module procedure must be copied in and never written
// back, or the program ends.
#ifndef ZEVRIX_TESTS_SUPPORT_READ_ONLY_PAGE_H
#define ZEVRIX_TESTS_SUPPORT_READ_ONLY_PAGE_H

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>

struct ReadOnlyPage {
    std::size_t bytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void *mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const double *reals = nullptr;  // null when the page could not be made

    ReadOnlyPage() {
        if (mapped == MAP_FAILED) return;
        auto *storage = static_cast<double *>(mapped);
        for (std::size_t k = 0; k < bytes / sizeof(double); ++k) {
            storage[k] = 1.0 + static_cast<double>(k);
        }
        if (mprotect(mapped, bytes, PROT_READ) == 0) reals = storage;
    }
    ~ReadOnlyPage() {
        if (mapped != MAP_FAILED) munmap(mapped, bytes);
    }
    ReadOnlyPage(const ReadOnlyPage &) = delete;
    ReadOnlyPage &operator=(const ReadOnlyPage &) = delete;
};

#endif
