// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The matrix conversions compiled for AVX (this source only is built with
// -mavx; matrix.cpp calls it where the processor has AVX).
#include <immintrin.h>

#include "matrix_kernel.h"

namespace zvmatrix {
namespace {

// A 4 x 4 block in four registers: pairs interleaved within each 128-bit
// half, then the halves exchanged.
struct AvxBlock {
    static constexpr std::ptrdiff_t size = 4;
    static void to_buffer(const double *const *s, std::ptrdiff_t m, double *b,
                          std::ptrdiff_t stride) {
        const __m256d r0 = _mm256_loadu_pd(s[0] + m);
        const __m256d r1 = _mm256_loadu_pd(s[1] + m);
        const __m256d r2 = _mm256_loadu_pd(s[2] + m);
        const __m256d r3 = _mm256_loadu_pd(s[3] + m);
        const __m256d even01 = _mm256_unpacklo_pd(r0, r1);
        const __m256d odd01 = _mm256_unpackhi_pd(r0, r1);
        const __m256d even23 = _mm256_unpacklo_pd(r2, r3);
        const __m256d odd23 = _mm256_unpackhi_pd(r2, r3);
        _mm256_store_pd(b, _mm256_permute2f128_pd(even01, even23, 0x20));
        _mm256_store_pd(b + stride, _mm256_permute2f128_pd(odd01, odd23, 0x20));
        _mm256_store_pd(b + 2 * stride, _mm256_permute2f128_pd(even01, even23, 0x31));
        _mm256_store_pd(b + 3 * stride, _mm256_permute2f128_pd(odd01, odd23, 0x31));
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
