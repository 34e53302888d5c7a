// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Test data and checks shared by the stub and module tests of the plots:
// those the core reads through an evaluator, and the affine transform.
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

// Gridding replies for c_zvgriddata of a gx x gy grid that make
// result[i][j] = 100 i + j, so that every element's place shows.
inline void reply_hundreds_to_gridding(int gx, int gy) {
    std::vector<double> values;
    for (int i = 0; i < gx; ++i) {
        for (int j = 0; j < gy; ++j) values.push_back(100.0 * i + j);
    }
    zvcore::set_outputs("c_zvgriddata", values);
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

// The affine coefficients the stub tests hand over: tx = 2x + 10, ty = 3y + 20.
inline const std::vector<double> affine_coefficients{2, 0, 10, 0, 3, 20};

// A transform and its data as the core recorded them: the stub layer's own
// zvtr_affine (no name of the core's), as probed with affine_coefficients,
// and the caller's coefficients at their own address, not a copy.
inline void expect_affine(const zvcore::Value &transform, const zvcore::Value &data,
                          const double *coefficients) {
    EXPECT_EQ(transform.function, "") << "the stub layer's own zvtr_affine";
    EXPECT_EQ(transform.probes, (std::vector<double>{10, 20, 12, 23, 9, 26.75, 13, 21.5}));
    EXPECT_EQ(data.kind, zvcore::Value::Kind::Address);
    EXPECT_EQ(data.address, coefficients) << "the caller's coefficients, not a copy";
}

}  // namespace gridcheck

#endif
