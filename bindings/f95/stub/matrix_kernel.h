// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The cache-blocked transpose behind the matrix conversions, included by
// one source per kernel (matrix_portable.cpp in plain C++ for every
// processor; matrix.cpp for baseline x86-64, matrix_avx.cpp compiled for
// AVX).  Everything here is plain C++ with internal linkage, so each source
// keeps the code compiled for its own instruction set.
//
// The kernel sees both matrices as lines of contiguous reals: it sets
// destination line m, element k, to source line k, element m.  A Fortran
// matrix is a set of columns (line j at fortran + ld * j), a row-pointer
// matrix a set of rows (line i at rows[i]).
#ifndef ZEVRIX_STUB_MATRIX_KERNEL_H
#define ZEVRIX_STUB_MATRIX_KERNEL_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace zvmatrix {
namespace {

// Asks for the cache line at p in the second-level cache: a hint that GCC
// and Clang give every processor (prefetcht1 on x86-64, prfm pldl2keep on
// aarch64, nothing where there is no such instruction).
inline void prefetch_to_second_level(const double *p) { __builtin_prefetch(p, 0, 2); }

// Lines at a fixed distance: the columns of a Fortran matrix.
template <typename Real>
struct Strided {
    Real *base;
    std::ptrdiff_t stride;
    Real *operator()(std::ptrdiff_t k) const { return base + stride * k; }
};

// Lines anywhere: the rows of a row-pointer matrix.
template <typename Real>
struct Table {
    Real *const *lines;
    Real *operator()(std::ptrdiff_t k) const { return lines[k]; }
};

// A tile is source_tile source lines by destination_tile destination lines.
// It goes through a small buffer laid out like the destination: first the
// source lines, a few at a time, each read along the whole tile, then each
// buffer line copied to its destination line in one run.  Neither matrix
// is ever walked across many lines at once, so lines a power of two apart,
// which share a handful of cache sets, do not evict one another.  The
// buffer (32 x 68 reals, 17 KiB) stays in the first-level cache; its lines
// are not a power of two apart either.
constexpr std::ptrdiff_t source_tile = 64;
constexpr std::ptrdiff_t destination_tile = 32;
constexpr std::ptrdiff_t buffer_stride = source_tile + 4;

// A destination beyond this many bytes outgrows the second-level cache and
// its share of the last: its whole cache lines are then written with
// streaming stores, which do not read a line before writing it.  Measured,
// they pay from 8 MiB on and cost at 2 MiB, where ordinary stores leave the
// result in the cache for the caller.
constexpr std::size_t streaming_bytes = std::size_t{4} << 20;

constexpr std::uintptr_t cache_line = 64;
constexpr std::ptrdiff_t reals_per_line = cache_line / sizeof(double);

// The reals from the start of destination line 0 to its first cache line
// boundary, when every destination line starts the same distance past a
// cache line; 0 otherwise.  Tiles then begin on the lines' cache lines, so
// no line is written in part by one tile and in part by the next.
template <typename Destination>
std::ptrdiff_t common_head(Destination destination, std::ptrdiff_t destination_lines) {
    const auto past_line = [&](std::ptrdiff_t m) {
        return reinterpret_cast<std::uintptr_t>(destination(m)) % cache_line;
    };
    const std::uintptr_t first = past_line(0);
    if (first % sizeof(double) != 0) return 0;
    for (std::ptrdiff_t m = 1; m < destination_lines; ++m) {
        if (past_line(m) != first) return 0;
    }
    return static_cast<std::ptrdiff_t>((cache_line - first) % cache_line / sizeof(double));
}

// Block::to_buffer(s, m, b, stride) sets b[c * stride + r] = s[r][m + c] for
// r, c < Block::size, b aligned to Block::size reals.  Block::copy(from,
// to, n) copies n reals; Block::stream(from, to, n) does so with streaming
// stores, to on a cache line and n whole cache lines, and Block::fence()
// orders the streamed stores before every later one.
template <typename Block, typename Source, typename Destination>
void transpose(Source source, Destination destination, std::ptrdiff_t source_lines,
               std::ptrdiff_t destination_lines) {
    constexpr std::ptrdiff_t block = Block::size;
    alignas(cache_line) double buffer[destination_tile * buffer_stride];
    const bool streaming = static_cast<std::size_t>(source_lines) *
                               static_cast<std::size_t>(destination_lines) * sizeof(double) >
                           streaming_bytes;
    // A first tile narrower by what puts the next ones on cache lines.
    const std::ptrdiff_t to_boundary = common_head(destination, destination_lines);
    const std::ptrdiff_t first_tile =
        to_boundary == 0 ? source_tile : source_tile - reals_per_line + to_boundary;
    for (std::ptrdiff_t k0 = 0, k1 = 0; k0 < source_lines; k0 = k1) {
        k1 = std::min(k0 + (k0 == 0 ? first_tile : source_tile), source_lines);
        for (std::ptrdiff_t m0 = 0; m0 < destination_lines; m0 += destination_tile) {
            const std::ptrdiff_t m1 = std::min(m0 + destination_tile, destination_lines);
            std::ptrdiff_t k = k0;
            for (; k + block <= k1; k += block) {
                const double *s[block];
                for (std::ptrdiff_t r = 0; r < block; ++r) s[r] = source(k + r);
                // The processor's prefetchers lose track of so many lines
                // read a short run at a time: ask for these lines' run of
                // the next tile now, into the second-level cache.
                // (Only a whole next tile: a fixed count the compiler unrolls.)
                if (m1 + destination_tile <= destination_lines) {
                    for (std::ptrdiff_t r = 0; r < block; ++r) {
                        for (std::ptrdiff_t c = 0; c < destination_tile; c += reals_per_line) {
                            prefetch_to_second_level(s[r] + m1 + c);
                        }
                    }
                }
                double *const b = buffer + (k - k0);
                std::ptrdiff_t m = m0;
                for (; m + block <= m1; m += block) {
                    Block::to_buffer(s, m, b + (m - m0) * buffer_stride, buffer_stride);
                }
                for (; m < m1; ++m) {
                    for (std::ptrdiff_t r = 0; r < block; ++r) b[(m - m0) * buffer_stride + r] = s[r][m];
                }
            }
            for (; k < k1; ++k) {
                const double *const s = source(k);
                for (std::ptrdiff_t m = m0; m < m1; ++m) buffer[(m - m0) * buffer_stride + (k - k0)] = s[m];
            }
            const std::ptrdiff_t n = k1 - k0;
            for (std::ptrdiff_t m = m0; m < m1; ++m) {
                const double *const from = buffer + (m - m0) * buffer_stride;
                double *const to = destination(m) + k0;
                std::ptrdiff_t done = 0;
                if (streaming) {
                    const std::uintptr_t past_line = reinterpret_cast<std::uintptr_t>(to) % cache_line;
                    const std::ptrdiff_t head = std::min<std::ptrdiff_t>(
                        n, static_cast<std::ptrdiff_t>((cache_line - past_line) % cache_line /
                                                       sizeof(double)));
                    Block::copy(from, to, head);
                    const std::ptrdiff_t lines = (n - head) / reals_per_line * reals_per_line;
                    Block::stream(from + head, to + head, lines);
                    done = head + lines;
                }
                Block::copy(from + done, to + done, n - done);
            }
        }
    }
    // Streaming stores are weakly ordered: make them visible before return.
    if (streaming) Block::fence();
}

// The two conversions over the kernel of one instruction set.
template <typename Block>
void fortran_to_rows_with(const double *fortran, int nx, int ny, int ld, double *const *rows) {
    if (nx <= 0 || ny <= 0) return;
    transpose<Block>(Strided<const double>{fortran, ld}, Table<double>{rows}, ny, nx);
}

template <typename Block>
void rows_to_fortran_with(const double *const *rows, int nx, int ny, int ld, double *fortran) {
    if (nx <= 0 || ny <= 0) return;
    transpose<Block>(Table<const double>{rows}, Strided<double>{fortran, ld}, nx, ny);
}

}  // namespace

// The conversions in plain C++, in matrix_portable.cpp.
namespace portable {
void fortran_to_rows(const double *fortran, int nx, int ny, int ld, double *const *rows);
void rows_to_fortran(const double *const *rows, int nx, int ny, int ld, double *fortran);
}  // namespace portable

// The conversions compiled for AVX, in matrix_avx.cpp.
namespace avx {
void fortran_to_rows(const double *fortran, int nx, int ny, int ld, double *const *rows);
void rows_to_fortran(const double *const *rows, int nx, int ny, int ld, double *fortran);
}  // namespace avx

}  // namespace zvmatrix

#endif
