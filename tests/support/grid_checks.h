// Test data and checks shared by the stub and module tests of the plots that
// the core reads through an evaluator.
#ifndef ZEVRIX_TESTS_SUPPORT_GRID_CHECKS_H
#define ZEVRIX_TESTS_SUPPORT_GRID_CHECKS_H

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "recorder.h"

namespace gridcheck {

// n values start, start + step, ...: distinct values, so that a swapped or
// recomputed argument shows.  At least one element, so that even an empty
// array has an address of its own.
inline std::vector<double> ramp(std::size_t n, double start, double step) {
    std::vector<double> values(n > 0 ? n : 1);
    for (std::size_t k = 0; k < values.size(); ++k) {
        values[k] = start + step * static_cast<double>(k);
    }
    return values;
}

// The rows of the row-pointer copy of a Fortran matrix m of nx x ny with
// leading dimension ld: row i holds elements (i, 0) ... (i, ny - 1).
inline std::vector<std::vector<double>> rows_of(const std::vector<double> &m, int nx, int ny,
                                                int ld) {
    std::vector<std::vector<double>> rows(nx > 0 ? static_cast<std::size_t>(nx) : 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int j = 0; j < ny; ++j) rows[i].push_back(m[i + static_cast<std::size_t>(ld) * j]);
    }
    return rows;
}

// An evaluator's data as the core recorded it: the evaluation-grid record
// over the matrix at data (not checked when data is null: a copy lies at an
// address the test cannot know), nx and ny, and the values read through the
// evaluator, which must be the Fortran matrix expected (element (i, j) at
// i + j * nx).
inline void expect_evaluated(const zvcore::Value &got, const void *data,
                             const std::vector<double> &expected, int nx, int ny) {
    ASSERT_EQ(got.kind, zvcore::Value::Kind::Record);
    ASSERT_EQ(got.fields.size(), 3u);
    if (data != nullptr) {
        EXPECT_EQ(got.fields[0].address, data) << "the caller's matrix";
    }
    EXPECT_EQ(got.fields[1].integer, nx);
    EXPECT_EQ(got.fields[2].integer, ny);
    ASSERT_EQ(got.rows.size(), static_cast<std::size_t>(nx));
    for (int i = 0; i < nx; ++i) {
        ASSERT_EQ(got.rows[i].size(), static_cast<std::size_t>(ny));
        for (int j = 0; j < ny; ++j) {
            EXPECT_EQ(got.rows[i][j], expected[static_cast<std::size_t>(i + j * nx)])
                << "element (" << i << ", " << j << ")";
        }
    }
}

}  // namespace gridcheck

#endif
