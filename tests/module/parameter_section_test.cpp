// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Strided sections of named constants through every array procedure: the
// call returns (nothing is written back into read-only storage) and the core
// receives the elements of the sections.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "grid_checks.h"
#include "recorder.h"

extern "C" void drive_parameter_sections(const char *name, int length);

namespace {

using zvcore::Call;
using zvcore::Value;

// The driver's constants: ramp(k) = k, grid(i, j) = i + 6 (j - 1), other =
// -grid, all 1-based.
constexpr int rows = 6;
constexpr int columns = 4;
// Values follow Fortran's column order, six to a column: grid(3, 2) = 3 + 6 = 9.
double grid(int i, int j) { return i + rows * (j - 1); }

// grid(first:6:2, :) times sign, as a Fortran matrix of 3 x 4.
std::vector<double> every_second_row(int first, double sign) {
    // Rows run in the inner loop, so the section comes out in column order too. With first = 1 and
    // sign = 1 it begins 1, 3, 5 from column 1, then 7, 9, 11 from column 2, and ends at 23.
    std::vector<double> section;
    for (int j = 1; j <= columns; ++j) {
        for (int i = first; i <= rows; i += 2) section.push_back(sign * grid(i, j));
    }
    return section;
}

// The section's shape: rows 1, 3 and 5 of the six, and all four columns.
constexpr int nx = 3;
constexpr int ny = 4;
const std::vector<double> z = every_second_row(1, 1.0);
// The elements of z negated, -1 to -23. They serve as the second vector component and also as the
// y coordinates of the Grid2 cases.
const std::vector<double> other_rows = every_second_row(1, -1.0);
const std::vector<double> levels = {1, 3, 5};
const std::vector<double> xg1 = {1, 3, 5};
const std::vector<double> yg1 = {2, 4, 6, 8};
// Starting at row 2 gives the even values 2 to 24, none of which occurs in z, so a mix-up of the
// two matrices shows.
const std::vector<double> xg2 = every_second_row(2, 1.0);

// The kind of coordinate transform a procedure uses, which decides what expect_transform_data
// looks at.
enum Choice { Shift, Grid1, Grid2, Affine };

struct SectionCase {
    const char *procedure;
    Choice choice;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SectionCase.
void PrintTo(const SectionCase &c, std::ostream *out) { *out << c.procedure; }
// gtest accepts only letters, digits and underscores in these names and wants them unique within a
// suite, so a procedure may be listed once per suite.
std::string case_name(const testing::TestParamInfo<SectionCase> &param) {
    return param.param.procedure;
}

// The total is checked as well as the named count, so an extra zvabort fails the test too.
// Throwing keeps the caller from dereferencing a null pointer.
const Call &only_call(const char *name) {
    if (zvcore::calls().size() != 1 || zvcore::count(name) != 1) {
        throw std::runtime_error(std::string("expected exactly one call, of ") + name);
    }
    return *zvcore::last(name);
}

// Clearing first makes the count in only_call cover this one drive alone.
void drive(const char *procedure) {
    zvcore::clear();
    drive_parameter_sections(procedure, static_cast<int>(std::strlen(procedure)));
}

// The coordinates of the choice, as the transform's data carried them.
void expect_transform_data(const Value &transform, const Value &data, Choice choice) {
    switch (choice) {
        case Shift:
            break;
        case Grid1:
        case Grid2:
            ASSERT_EQ(data.fields.size(), 4u);
            // Grid1 carries vectors of nx = 3 and ny = 4 elements; Grid2 carries two 3 x 4
            // matrices of 12 elements each.
            EXPECT_EQ(data.fields[0].reals, choice == Grid1 ? xg1 : xg2);
            EXPECT_EQ(data.fields[1].reals, choice == Grid1 ? yg1 : other_rows);
            break;
        case Affine:
            // At the probe point (1, 1): tx = 2 + 10, ty = 3 + 20.
            ASSERT_GE(transform.probes.size(), 4u);
            // Indices 2 and 3 hold tx and ty for that point, which is why at least four probes are
            // required first.
            EXPECT_EQ(transform.probes[2], 12.0);
            EXPECT_EQ(transform.probes[3], 23.0);
            break;
    }
}

TEST(ParameterSection, ZvLineReceivesTheElementsOfBothSections) {
    drive("zvline");
    const Call &call = only_call("c_zvline");
    // x takes the odd elements and y the even ones, so swapped or unstrided arrays cannot match.
    EXPECT_EQ(call.args.at(0).integer, 6);
    EXPECT_EQ(call.args.at(1).reals, (std::vector<double>{1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(call.args.at(2).reals, (std::vector<double>{2, 4, 6, 8, 10, 12}));
}

class ParameterSectionContour : public testing::TestWithParam<SectionCase> {};

TEST_P(ParameterSectionContour, CoreReceivesTheElementsOfEverySection) {
    drive(GetParam().procedure);
    const Call &call = only_call("zvfcont");
    ASSERT_EQ(call.args.size(), 12u);
    gridcheck::expect_evaluated(call.args[1], nullptr, z, nx, ny);
    EXPECT_EQ(call.args[8].reals, levels);
    expect_transform_data(call.args[10], call.args[11], GetParam().choice);
}

// Each form and its _all counterpart share a choice, since both must reach the core as the same
// zvfcont call. A wrong choice here would check the wrong transform data.
INSTANTIATE_TEST_SUITE_P(All, ParameterSectionContour,
                         testing::Values(SectionCase{"zvcontour_0", Shift},
                                         SectionCase{"zvcontour_1", Grid1},
                                         SectionCase{"zvcontour_2", Grid2},
                                         SectionCase{"zvcontour_tr", Affine},
                                         SectionCase{"zvcontour_0_all", Shift},
                                         SectionCase{"zvcontour_1_all", Grid1},
                                         SectionCase{"zvcontour_2_all", Grid2},
                                         SectionCase{"zvcontour_tr_all", Affine}),
                         case_name);

class ParameterSectionVectors : public testing::TestWithParam<SectionCase> {};

// The second component is the first one negated, so exchanged components show up as a wrong sign.
TEST_P(ParameterSectionVectors, CoreReceivesTheElementsOfEverySection) {
    drive(GetParam().procedure);
    const Call &call = only_call("zvfvect");
    ASSERT_EQ(call.args.size(), 8u);
    gridcheck::expect_evaluated(call.args[1], nullptr, z, nx, ny);
    gridcheck::expect_evaluated(call.args[2], nullptr, other_rows, nx, ny);
    EXPECT_EQ(call.args[5].real, 0.5);
    expect_transform_data(call.args[6], call.args[7], GetParam().choice);
}

INSTANTIATE_TEST_SUITE_P(All, ParameterSectionVectors,
                         testing::Values(SectionCase{"zvvectors_0", Shift},
                                         SectionCase{"zvvectors_1", Grid1},
                                         SectionCase{"zvvectors_2", Grid2},
                                         SectionCase{"zvvectors_tr", Affine}),
                         case_name);

}  // namespace
