// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Address space that no page backs and nothing may touch: a PROT_NONE,
// MAP_NORESERVE mapping.  It stands in for arrays of 2^31 elements and more
// that a call must refuse before reading them: any read or write of it is a
// segmentation fault, so a test passes only if nothing was touched.
#ifndef ZEVRIX_TESTS_SUPPORT_UNREADABLE_SPAN_H
#define ZEVRIX_TESTS_SUPPORT_UNREADABLE_SPAN_H

#include <sys/mman.h>

#include <cstddef>

class UnreadableSpan {
public:
    explicit UnreadableSpan(std::size_t bytes) : bytes_(bytes) {
        void *mapped =
            mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped != MAP_FAILED) start_ = mapped;
    }
    ~UnreadableSpan() {
        if (start_ != nullptr) munmap(start_, bytes_);
    }
    UnreadableSpan(const UnreadableSpan &) = delete;
    UnreadableSpan &operator=(const UnreadableSpan &) = delete;

    // Null when the machine gives no such mapping.
    void *start() const { return start_; }

private:
    std::size_t bytes_;
    void *start_ = nullptr;
};

#endif
