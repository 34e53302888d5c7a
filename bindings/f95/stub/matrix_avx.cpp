// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The matrix conversions compiled for AVX (this source only is built with
// -mavx; matrix.cpp calls it where the processor has AVX).
#include <immintrin.h>

#include "matrix_kernel.h"

namespace zvmatrix {
namespace {

// A 4 x 4 block in four registers, each loaded as two pairs of reals, one
// pair into each 128-bit half: a load can fill the upper half as it
// goes, so one interleaving of pairs in each half finishes the block, with
// no shuffle across the halves.  Each 16-byte load stays within a cache
// line wherever the matrix lies on 16 bytes.
struct AvxBlock {
    static constexpr std::ptrdiff_t size = 4;
    static void transpose(const double *const *s, std::ptrdiff_t m, double *const *d) {
        const auto pairs = [m](const double *lower, const double *upper, std::ptrdiff_t c) {
            return _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(lower + m + c)),
                                        _mm_loadu_pd(upper + m + c), 1);
        };
        const __m256d even_near = pairs(s[0], s[2], 0);  // s[0][m..m+1], s[2][m..m+1]
        const __m256d odd_near = pairs(s[1], s[3], 0);
        const __m256d even_far = pairs(s[0], s[2], 2);  // the same at m + 2
        const __m256d odd_far = pairs(s[1], s[3], 2);
        _mm256_storeu_pd(d[0], _mm256_unpacklo_pd(even_near, odd_near));
        _mm256_storeu_pd(d[1], _mm256_unpackhi_pd(even_near, odd_near));
        _mm256_storeu_pd(d[2], _mm256_unpacklo_pd(even_far, odd_far));
        _mm256_storeu_pd(d[3], _mm256_unpackhi_pd(even_far, odd_far));
    }
    static void copy(const double *from, double *to, std::ptrdiff_t n) {
        std::ptrdiff_t j =
            copy_fours(from, to, n, [](double *p, __m256d v) { _mm256_storeu_pd(p, v); });
        for (; j < n; ++j) to[j] = from[j];
    }
    static void stream(const double *from, double *to, std::ptrdiff_t n) {
        copy_fours(from, to, n, [](double *p, __m256d v) { _mm256_stream_pd(p, v); });
    }
    static void fence() { _mm_sfence(); }

private:
    // Copies four reals at a time, sixteen a step where it can, with the
    // given store; returns how many it copied (n less n % 4).
    template <typename Store>
    static std::ptrdiff_t copy_fours(const double *from, double *to, std::ptrdiff_t n,
                                     Store store) {
        std::ptrdiff_t j = 0;
        for (; j + 16 <= n; j += 16) {
            const __m256d a = _mm256_loadu_pd(from + j);
            const __m256d b = _mm256_loadu_pd(from + j + 4);
            const __m256d c = _mm256_loadu_pd(from + j + 8);
            const __m256d d = _mm256_loadu_pd(from + j + 12);
            store(to + j, a);
            store(to + j + 4, b);
            store(to + j + 8, c);
            store(to + j + 12, d);
        }
        for (; j + 4 <= n; j += 4) store(to + j, _mm256_loadu_pd(from + j));
        return j;
    }
};

}  // namespace

namespace avx {

void fortran_to_rows(const double *fortran, int nx, int ny, int ld, double *const *rows) {
    fortran_to_rows_with<AvxBlock>(fortran, nx, ny, ld, rows);
}

void rows_to_fortran(const double *const *rows, int nx, int ny, int ld, double *fortran) {
    rows_to_fortran_with<AvxBlock>(rows, nx, ny, ld, fortran);
}

}  // namespace avx
}  // namespace zvmatrix
