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
// matrix a set of rows (line i at rows[i]).  It has two ways: a matrix that
// the caches hold goes straight from line to line, a cache line of each at
// a time; a larger one, or one whose lines all fall in one set of the
// first-level cache, goes through a small buffer.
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

// Through the buffer, a tile is source_tile source lines by
// destination_tile destination lines, put in a buffer laid out like the
// destination: first the source lines, a few at a time, each read along
// the whole tile, then each buffer line copied to its destination line in
// one run.  Neither matrix is ever walked across many lines at once, so
// lines a power of two apart, which share a handful of cache sets, do not
// evict one another.  The buffer (32 x 68 reals, 17 KiB) stays in the
// first-level cache; its lines are not a power of two apart either.
constexpr std::ptrdiff_t source_tile = 64;
constexpr std::ptrdiff_t destination_tile = 32;
constexpr std::ptrdiff_t buffer_stride = source_tile + 4;

// A destination beyond this many bytes outgrows the second-level cache and
// its share of the last: it goes through the buffer, and its whole cache
// lines are written with streaming stores, which do not read a line before
// writing it.  Measured, they pay from 8 MiB on and cost at 2 MiB, where
// ordinary stores leave the result in the cache for the caller.  Below
// this size the straight way is the faster one wherever it applies
// (measured from 200 x 200 to 720 x 720).
constexpr std::size_t streaming_bytes = std::size_t{4} << 20;

constexpr std::uintptr_t cache_line = 64;
constexpr std::ptrdiff_t reals_per_line = cache_line / sizeof(double);

// The straight way takes a tile of direct_destination_tile destination
// lines by direct_source_tile source lines, and in it reals_per_line lines
// of each at a time: one cache line from each of 16 lines.
constexpr std::ptrdiff_t direct_source_tile = 256;
constexpr std::ptrdiff_t direct_destination_tile = 16;

// Addresses this far apart share a set of the first-level cache (64 sets of
// 64-byte lines on x86-64 and most other processors), and a set holds
// about 8 lines.  Eight lines in one set, with the eight of the other
// matrix, evict one another in the straight way: lines of 512 or 1024
// reals go through the buffer, which reads them a few at a time.
constexpr std::uintptr_t first_level_set_span = 4096;

// Whether the first reals_per_line lines (fewer if there are fewer) fall
// in more than one set of the first-level cache.
template <typename Lines>
bool spread_over_sets(Lines lines, std::ptrdiff_t count) {
    const auto set = [&](std::ptrdiff_t k) {
        return reinterpret_cast<std::uintptr_t>(lines(k)) % first_level_set_span / cache_line;
    };
    const std::ptrdiff_t first = std::min(count, reals_per_line);
    for (std::ptrdiff_t k = 1; k < first; ++k) {
        if (set(k) != set(0)) return true;
    }
    return first < 2;
}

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

// Block::transpose(s, m, d) sets d[c][r] = s[r][m + c] for r, c <
// Block::size, reals_per_line a multiple of Block::size.  Block::copy(from,
// to, n) copies n reals; Block::stream(from, to, n) does so with streaming
// stores, to on a cache line and n whole cache lines, and Block::fence()
// orders the streamed stores before every later one.

// The straight way.  Source lines before the destination lines' first
// cache line boundary go first, a real at a time, so that every later run
// of reals_per_line fills one whole cache line of a destination line.
template <typename Block, typename Source, typename Destination>
void transpose_direct(Source source, Destination destination, std::ptrdiff_t source_lines,
                      std::ptrdiff_t destination_lines) {
    constexpr std::ptrdiff_t block = Block::size;
    constexpr std::ptrdiff_t step = reals_per_line;
    const std::ptrdiff_t head = std::min(common_head(destination, destination_lines), source_lines);
    for (std::ptrdiff_t k = 0; k < head; ++k) {
        const double *const s = source(k);
        for (std::ptrdiff_t m = 0; m < destination_lines; ++m) destination(m)[k] = s[m];
    }
    for (std::ptrdiff_t m0 = 0; m0 < destination_lines; m0 += direct_destination_tile) {
        const std::ptrdiff_t m1 = std::min(m0 + direct_destination_tile, destination_lines);
        for (std::ptrdiff_t k0 = head; k0 < source_lines; k0 += direct_source_tile) {
            const std::ptrdiff_t k1 = std::min(k0 + direct_source_tile, source_lines);
            std::ptrdiff_t m = m0;
            for (; m + step <= m1; m += step) {
                double *d[step];
                for (std::ptrdiff_t c = 0; c < step; ++c) d[c] = destination(m + c);
                std::ptrdiff_t k = k0;
                for (; k + step <= k1; k += step) {
                    const double *s[step];
                    for (std::ptrdiff_t r = 0; r < step; ++r) s[r] = source(k + r);
                    for (std::ptrdiff_t r = 0; r < step; r += block) {
                        for (std::ptrdiff_t c = 0; c < step; c += block) {
                            double *to[block];
                            for (std::ptrdiff_t i = 0; i < block; ++i) to[i] = d[c + i] + k + r;
                            Block::transpose(s + r, m + c, to);
                        }
                    }
                }
                for (; k < k1; ++k) {
                    const double *const s = source(k);
                    for (std::ptrdiff_t c = 0; c < step; ++c) d[c][k] = s[m + c];
                }
            }
            for (; m < m1; ++m) {
                double *const d = destination(m);
                for (std::ptrdiff_t k = k0; k < k1; ++k) d[k] = source(k)[m];
            }
        }
    }
}

// The way through the buffer.
template <typename Block, typename Source, typename Destination>
void transpose_through_buffer(Source source, Destination destination, std::ptrdiff_t source_lines,
                              std::ptrdiff_t destination_lines, bool streaming) {
    constexpr std::ptrdiff_t block = Block::size;
    alignas(cache_line) double buffer[destination_tile * buffer_stride];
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
                    double *to[block];
                    for (std::ptrdiff_t c = 0; c < block; ++c) {
                        to[c] = b + (m - m0 + c) * buffer_stride;
                    }
                    Block::transpose(s, m, to);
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

template <typename Block, typename Source, typename Destination>
void transpose(Source source, Destination destination, std::ptrdiff_t source_lines,
               std::ptrdiff_t destination_lines) {
    const bool streaming = static_cast<std::size_t>(source_lines) *
                               static_cast<std::size_t>(destination_lines) * sizeof(double) >
                           streaming_bytes;
    if (!streaming && spread_over_sets(source, source_lines) &&
        spread_over_sets(destination, destination_lines)) {
        transpose_direct<Block>(source, destination, source_lines, destination_lines);
    } else {
        transpose_through_buffer<Block>(source, destination, source_lines, destination_lines,
                                        streaming);
    }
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
