// The cache-blocked transpose behind the matrix conversions, included by
// one source per instruction set (matrix.cpp for baseline x86-64,
// matrix_avx.cpp compiled for AVX).  Everything here has internal linkage,
// so each source keeps the code compiled for its own instruction set.
//
// The kernel sees both matrices as lines of contiguous reals: it sets
// destination line m, element k, to source line k, element m.  A Fortran
// matrix is a set of columns (line j at fortran + ld * j), a row-pointer
// matrix a set of rows (line i at rows[i]).
#ifndef ZEVRIX_STUB_MATRIX_KERNEL_H
#define ZEVRIX_STUB_MATRIX_KERNEL_H

#include <algorithm>
#include <cstddef>

namespace zvmatrix {
namespace {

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

// Lines per tile in each direction: 64 x 64 reals of the source and of the
// destination (64 KiB) stay in the second-level cache while the tile's
// blocks go through the registers.  Measured on power-of-two squares, 64
// beat 16 and 32, and 8 x 8 blocks of AVX did no better than 4 x 4.
constexpr std::ptrdiff_t tile = 64;

// Block::copy(s, m, d, k) sets d[c][k + r] = s[r][m + c] for r, c < Block::size.
template <typename Block, typename Source, typename Destination>
void transpose(Source source, Destination destination, std::ptrdiff_t source_lines,
               std::ptrdiff_t destination_lines) {
    constexpr std::ptrdiff_t block = Block::size;
    for (std::ptrdiff_t k0 = 0; k0 < source_lines; k0 += tile) {
        const std::ptrdiff_t k1 = std::min(k0 + tile, source_lines);
        for (std::ptrdiff_t m0 = 0; m0 < destination_lines; m0 += tile) {
            const std::ptrdiff_t m1 = std::min(m0 + tile, destination_lines);
            std::ptrdiff_t k = k0;
            for (; k + block <= k1; k += block) {
                const double *s[block];
                for (std::ptrdiff_t r = 0; r < block; ++r) s[r] = source(k + r);
                std::ptrdiff_t m = m0;
                for (; m + block <= m1; m += block) {
                    double *d[block];
                    for (std::ptrdiff_t c = 0; c < block; ++c) d[c] = destination(m + c);
                    Block::copy(s, m, d, k);
                }
                for (; m < m1; ++m) {
                    double *const d = destination(m);
                    for (std::ptrdiff_t r = 0; r < block; ++r) d[k + r] = s[r][m];
                }
            }
            for (; k < k1; ++k) {
                const double *const s = source(k);
                for (std::ptrdiff_t m = m0; m < m1; ++m) destination(m)[k] = s[m];
            }
        }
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

// The conversions compiled for AVX, in matrix_avx.cpp.
namespace avx {
void fortran_to_rows(const double *fortran, int nx, int ny, int ld, double *const *rows);
void rows_to_fortran(const double *const *rows, int nx, int ny, int ld, double *fortran);
}  // namespace avx

}  // namespace zvmatrix

#endif
