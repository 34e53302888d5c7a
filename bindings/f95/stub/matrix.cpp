// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The matrix conversions for baseline x86-64 (SSE2), and the choice of the
// AVX ones where the processor has AVX.  The build takes this source for
// x86-64 only; the portable conversions are there to compare with.
#include "matrix.h"

#include <emmintrin.h>

#include "matrix_kernel.h"

namespace zvmatrix {
namespace {

// A 4 x 4 block as four 2 x 2 blocks, each transposed in two registers.
struct Sse2Block {
    static constexpr std::ptrdiff_t size = 4;
    static void transpose(const double *const *s, std::ptrdiff_t m, double *const *d) {
        for (std::ptrdiff_t r = 0; r < size; r += 2) {
            for (std::ptrdiff_t c = 0; c < size; c += 2) {
                const __m128d upper = _mm_loadu_pd(s[r] + m + c);
                const __m128d lower = _mm_loadu_pd(s[r + 1] + m + c);
                _mm_storeu_pd(d[c] + r, _mm_unpacklo_pd(upper, lower));
                _mm_storeu_pd(d[c + 1] + r, _mm_unpackhi_pd(upper, lower));
            }
        }
    }
    static void copy(const double *from, double *to, std::ptrdiff_t n) {
        std::ptrdiff_t j = 0;
        for (; j + 2 <= n; j += 2) _mm_storeu_pd(to + j, _mm_loadu_pd(from + j));
        for (; j < n; ++j) to[j] = from[j];
    }
    static void stream(const double *from, double *to, std::ptrdiff_t n) {
        for (std::ptrdiff_t j = 0; j < n; j += 2) _mm_stream_pd(to + j, _mm_loadu_pd(from + j));
    }
    static void fence() { _mm_sfence(); }
};

bool has_avx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

}  // namespace

bool available(Kernel kernel) { return kernel != Kernel::avx || has_avx(); }

void fortran_to_rows(const double *fortran, int nx, int ny, int ld, double *const *rows,
                     Kernel kernel) {
    if (kernel == Kernel::avx) {
        avx::fortran_to_rows(fortran, nx, ny, ld, rows);
    } else if (kernel == Kernel::portable) {
        portable::fortran_to_rows(fortran, nx, ny, ld, rows);
    } else {
        fortran_to_rows_with<Sse2Block>(fortran, nx, ny, ld, rows);
    }
}

void rows_to_fortran(const double *const *rows, int nx, int ny, int ld, double *fortran,
                     Kernel kernel) {
    if (kernel == Kernel::avx) {
        avx::rows_to_fortran(rows, nx, ny, ld, fortran);
    } else if (kernel == Kernel::portable) {
        portable::rows_to_fortran(rows, nx, ny, ld, fortran);
    } else {
        rows_to_fortran_with<Sse2Block>(rows, nx, ny, ld, fortran);
    }
}

void fortran_to_rows(const double *fortran, int nx, int ny, int ld, double *const *rows) {
    fortran_to_rows(fortran, nx, ny, ld, rows, has_avx() ? Kernel::avx : Kernel::baseline);
}

void rows_to_fortran(const double *const *rows, int nx, int ny, int ld, double *fortran) {
    rows_to_fortran(rows, nx, ny, ld, fortran, has_avx() ? Kernel::avx : Kernel::baseline);
}

}  // namespace zvmatrix
