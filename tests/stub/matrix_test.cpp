// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The blocked matrix conversions against the straightforward loops, bit for
// bit, in both directions and with every kernel the processor has: shapes
// around the tile and block sizes, leading dimensions beyond nx, empty and
// single rows and columns, NaN payloads and -0.0, a matrix of some MiB;
// and positions beyond 2^31 elements in a sparse mapping.
#include "matrix.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "matrix_reference.h"

namespace {

using zvmatrix::Kernel;

std::uint64_t bits(double value) {
    std::uint64_t b;
    std::memcpy(&b, &value, sizeof b);
    return b;
}

double from_bits(std::uint64_t b) {
    double value;
    std::memcpy(&value, &b, sizeof value);
    return value;
}

// Reals of random bit patterns, NaNs with payloads among them, and some
// special values placed where blocks begin and end.
std::vector<double> random_reals(std::size_t n, unsigned seed) {
    std::mt19937_64 random(seed);
    std::vector<double> values(n);
    for (double &v : values) v = from_bits(random());
    const double specials[] = {
        -0.0,
        from_bits(0x7ff0000000000001ull),  // signalling NaN, smallest payload
        from_bits(0xfff8dead0000beefull),  // negative quiet NaN with a payload
        std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::denorm_min(),
    };
    for (std::size_t k = 0; k < n; k += 7) values[k] = specials[(k / 7) % 5];
    return values;
}

// A row-pointer matrix of nx rows of ny reals, each row between guard
// reals, every real set to one pattern first.
struct Rows {
    static constexpr std::size_t guard = 3;
    static constexpr std::uint64_t fill = 0x7ff4000000c0ffeeull;
    std::size_t ny;
    std::vector<std::vector<double>> storage;
    std::vector<double *> rows;

    Rows(int nx, int ny_) : ny(ny_ > 0 ? ny_ : 0) {
        for (int i = 0; i < nx; ++i) {
            storage.emplace_back(ny + 2 * guard, from_bits(fill));
        }
        for (auto &row : storage) rows.push_back(row.data() + guard);
    }

    bool same_bits(const Rows &other) const {
        for (std::size_t i = 0; i < storage.size(); ++i) {
            if (std::memcmp(storage[i].data(), other.storage[i].data(),
                            storage[i].size() * sizeof(double)) != 0) {
                return false;
            }
        }
        return storage.size() == other.storage.size();
    }
};

bool same_bits(const std::vector<double> &a, const std::vector<double> &b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

struct Shape {
    int nx;
    int ny;
    int ld;
};

// Small squares, ragged sizes that no tile or block divides, leading
// dimensions beyond nx, tall and wide shapes like the benchmark's, more
// source lines than one tile of the straight way takes (300 columns, or
// 300 rows back), columns 512 reals apart, which the conversion takes
// through its buffer, and empty, single and negative extents.
const Shape shapes[] = {
    {1, 1, 1},     {2, 2, 2},     {3, 3, 3},     {4, 4, 4},    {8, 8, 8},     {16, 16, 16},
    {32, 32, 32},  {64, 64, 64},  {5, 7, 5},     {33, 31, 33}, {37, 65, 41},  {63, 129, 64},
    {65, 33, 70},  {100, 3, 128}, {3, 100, 3},   {200, 2, 200}, {2, 200, 9},  {1, 50, 1},
    {50, 1, 50},   {1, 37, 4},    {37, 1, 37},   {20, 300, 23}, {300, 20, 301}, {70, 130, 512},
    {9, 40, 512},  {0, 5, 1},     {5, 0, 5},     {0, 0, 0},    {-3, 4, 1},    {4, -3, 4},
};

std::string kernel_name(Kernel kernel) {
    switch (kernel) {
    case Kernel::portable: return "portable";
    case Kernel::baseline: return "baseline";
    case Kernel::avx: return "avx";
    }
    return "unknown";
}

std::string describe(const Shape &s, Kernel kernel) {
    return std::to_string(s.nx) + " x " + std::to_string(s.ny) + ", ld " + std::to_string(s.ld) +
           ", " + kernel_name(kernel);
}

std::size_t fortran_size(const Shape &s) {
    if (s.nx <= 0 || s.ny <= 0) return 1;
    return static_cast<std::size_t>(s.ld) * static_cast<std::size_t>(s.ny - 1) +
           static_cast<std::size_t>(s.nx);
}

class MatrixConversion : public testing::TestWithParam<Kernel> {
protected:
    void SetUp() override {
        if (!zvmatrix::available(GetParam())) GTEST_SKIP() << "the processor lacks this kernel";
    }
};

TEST_P(MatrixConversion, FortranToRowsGivesTheLoopsBitsAndNothingElse) {
    unsigned seed = 1;
    for (const Shape &s : shapes) {
        SCOPED_TRACE(describe(s, GetParam()));
        const std::vector<double> fortran = random_reals(fortran_size(s), seed++);
        Rows expected(s.nx, s.ny);
        Rows got(s.nx, s.ny);

        matrixref::fortran_to_rows(fortran.data(), s.nx, s.ny, s.ld, expected.rows.data());
        zvmatrix::fortran_to_rows(fortran.data(), s.nx, s.ny, s.ld, got.rows.data(), GetParam());

        EXPECT_TRUE(got.same_bits(expected)) << "rows, or the guards around them, differ";
    }
}

TEST_P(MatrixConversion, RowsToFortranGivesTheLoopsBitsAndLeavesThePaddingAlone) {
    unsigned seed = 100;
    for (const Shape &s : shapes) {
        SCOPED_TRACE(describe(s, GetParam()));
        Rows rows(s.nx, s.ny);
        for (auto &row : rows.storage) {
            const std::vector<double> values = random_reals(row.size(), seed++);
            std::copy(values.begin(), values.end(), row.begin());  // the row keeps its address
        }
        // The elements i >= nx of each column, and everything else, keep
        // this pattern unless the loop writes them.
        std::vector<double> expected(fortran_size(s) + 5, from_bits(Rows::fill));
        std::vector<double> got = expected;

        matrixref::rows_to_fortran(rows.rows.data(), s.nx, s.ny, s.ld, expected.data());
        zvmatrix::rows_to_fortran(rows.rows.data(), s.nx, s.ny, s.ld, got.data(), GetParam());

        EXPECT_TRUE(same_bits(got, expected));
    }
}

TEST_P(MatrixConversion, AConversionAndItsTransposeBackRestoreTheMatrix) {
    const Shape s{45, 71, 48};
    const std::vector<double> fortran = random_reals(fortran_size(s), 7);
    Rows rows(s.nx, s.ny);
    std::vector<double> back(fortran.size(), from_bits(Rows::fill));

    zvmatrix::fortran_to_rows(fortran.data(), s.nx, s.ny, s.ld, rows.rows.data(), GetParam());
    zvmatrix::rows_to_fortran(rows.rows.data(), s.nx, s.ny, s.ld, back.data(), GetParam());

    for (int j = 0; j < s.ny; ++j) {
        for (int i = 0; i < s.nx; ++i) {
            const std::size_t at = static_cast<std::size_t>(i + s.ld * j);
            ASSERT_EQ(bits(back[at]), bits(fortran[at])) << "element (" << i << ", " << j << ")";
        }
    }
}

// Some MiB of destination, which the conversion writes with streaming
// stores where whole cache lines allow; rows of 901 reals and columns of
// 1207 begin at every position within a cache line, so each line gets its
// own head and tail of ordinary stores.
TEST_P(MatrixConversion, ALargeMatrixGivesTheLoopsBitsInBothDirections) {
    const Shape s{1203, 901, 1207};
    const std::vector<double> fortran = random_reals(fortran_size(s), 21);
    Rows expected(s.nx, s.ny);
    Rows got(s.nx, s.ny);

    matrixref::fortran_to_rows(fortran.data(), s.nx, s.ny, s.ld, expected.rows.data());
    zvmatrix::fortran_to_rows(fortran.data(), s.nx, s.ny, s.ld, got.rows.data(), GetParam());

    EXPECT_TRUE(got.same_bits(expected)) << "rows, or the guards around them, differ";

    std::vector<double> expected_back(fortran_size(s) + 5, from_bits(Rows::fill));
    std::vector<double> back = expected_back;
    matrixref::rows_to_fortran(got.rows.data(), s.nx, s.ny, s.ld, expected_back.data());
    zvmatrix::rows_to_fortran(got.rows.data(), s.nx, s.ny, s.ld, back.data(), GetParam());

    EXPECT_TRUE(same_bits(back, expected_back));
}

// Lines that all start the same distance past a cache line, as the rows of
// one block do, make the conversion begin with a narrower tile: rows in one
// block, columns of a leading dimension of whole cache lines, at each
// distance, in shapes of several tiles; the columns 512 reals apart go
// through the buffer, the others the straight way.
TEST_P(MatrixConversion, LinesSharingOneOffsetGiveTheLoopsBitsInBothDirections) {
    constexpr std::size_t line = 8;  // reals
    unsigned seed = 300;
    for (const Shape &s : {Shape{70, 150, 72}, Shape{129, 67, 136}, Shape{70, 150, 512}}) {
        for (std::size_t offset = 0; offset < line; ++offset) {
            SCOPED_TRACE(describe(s, GetParam()) + ", lines " + std::to_string(offset) +
                         " reals past a cache line");
            const std::size_t row_length = (static_cast<std::size_t>(s.ny) + line - 1) / line * line;
            const std::size_t block = static_cast<std::size_t>(s.nx) * row_length + 2 * line;
            std::vector<double> expected_block(block, from_bits(Rows::fill));
            std::vector<double> got_block = expected_block;
            const auto rows_of = [&](std::vector<double> &storage) {
                const auto start = reinterpret_cast<std::uintptr_t>(storage.data());
                double *first = storage.data() + (64 - start % 64) % 64 / sizeof(double) + offset;
                std::vector<double *> rows;
                for (int i = 0; i < s.nx; ++i) rows.push_back(first + i * row_length);
                return rows;
            };
            const std::vector<double *> expected = rows_of(expected_block);
            const std::vector<double *> got = rows_of(got_block);
            const std::vector<double> fortran = random_reals(fortran_size(s) + 2 * line, seed++);
            const double *column = fortran.data() + offset;

            matrixref::fortran_to_rows(column, s.nx, s.ny, s.ld, expected.data());
            zvmatrix::fortran_to_rows(column, s.nx, s.ny, s.ld, got.data(), GetParam());
            // The rows and the reals between them.
            const std::size_t span = static_cast<std::size_t>(s.nx) * row_length * sizeof(double);
            EXPECT_EQ(std::memcmp(got[0], expected[0], span), 0) << "to rows";

            std::vector<double> expected_back(fortran.size(), from_bits(Rows::fill));
            std::vector<double> back = expected_back;
            matrixref::rows_to_fortran(got.data(), s.nx, s.ny, s.ld, expected_back.data() + offset);
            zvmatrix::rows_to_fortran(got.data(), s.nx, s.ny, s.ld, back.data() + offset,
                                      GetParam());
            EXPECT_TRUE(same_bits(back, expected_back)) << "back to the Fortran matrix";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKernel, MatrixConversion,
                         testing::Values(Kernel::portable, Kernel::baseline, Kernel::avx),
                         [](const testing::TestParamInfo<Kernel> &param) {
                             return kernel_name(param.param);
                         });

TEST(MatrixConversionChoice, TheDefaultKernelGivesTheLoopsBits) {
    const Shape s{70, 90, 77};
    const std::vector<double> fortran = random_reals(fortran_size(s), 11);
    Rows expected(s.nx, s.ny);
    Rows got(s.nx, s.ny);

    matrixref::fortran_to_rows(fortran.data(), s.nx, s.ny, s.ld, expected.rows.data());
    zvmatrix::fortran_to_rows(fortran.data(), s.nx, s.ny, s.ld, got.rows.data());

    EXPECT_TRUE(got.same_bits(expected));
}

// A Fortran matrix whose last element lies beyond 2^31 positions: nx = 1,
// ld = 2^20, ny = 4096 spans 2^32 reals (32 GiB) of address space, of which
// a sparse mapping backs only the pages the conversion touches.
class LargeIndex : public testing::Test {
protected:
    static constexpr int nx = 1;
    static constexpr int ld = 1 << 20;
    static constexpr int ny = 4096;
    static constexpr std::size_t span = static_cast<std::size_t>(ld) * ny * sizeof(double);

    void SetUp() override {
        void *mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped == MAP_FAILED) GTEST_SKIP() << "no 32 GiB sparse mapping on this machine";
        fortran_ = static_cast<double *>(mapped);
    }

    void TearDown() override {
        if (fortran_ != nullptr) munmap(fortran_, span);
    }

    static double value(int j) { return 0.25 + j; }
    double *at(int j) const { return fortran_ + static_cast<std::ptrdiff_t>(ld) * j; }

    double *fortran_ = nullptr;
};

TEST_F(LargeIndex, FortranToRowsReadsEveryColumnAtItsOwnPosition) {
    for (int j = 0; j < ny; ++j) *at(j) = value(j);
    std::vector<double> row(ny, -1.0);
    double *rows[] = {row.data()};

    zvmatrix::fortran_to_rows(fortran_, nx, ny, ld, rows);

    for (int j = 0; j < ny; ++j) ASSERT_EQ(row[j], value(j)) << "column " << j;
}

TEST_F(LargeIndex, RowsToFortranWritesEveryColumnAtItsOwnPosition) {
    std::vector<double> row(ny);
    for (int j = 0; j < ny; ++j) row[j] = value(j);
    const double *rows[] = {row.data()};

    zvmatrix::rows_to_fortran(rows, nx, ny, ld, fortran_);

    for (int j = 0; j < ny; ++j) {
        ASSERT_EQ(*at(j), value(j)) << "column " << j;
        ASSERT_EQ(at(j)[1], 0.0) << "the element after column " << j << " is not the matrix's";
    }
}

}  // namespace
