// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Plots drawn through the Fortran binding into pixels: contours land where
// their transform puts them and carry their levels when labels are on, a
// program's label procedure writes the axis labels, and a strided section
// draws what its contiguous copy draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "core.h"
#include "picture.h"
#include "recorder.h"

extern "C" {
void drive_contour_of_x(int choice, const char *name, int length);
void drive_box_labels(int own_labels, const char *name, int length);
void drive_line(int strided, const char *name, int length);
}

namespace {

using drawing::column_of;
using drawing::Picture;
using drawing::row_of;

template <typename Driver>
Picture draw(Driver driver, int choice, const std::string &file) {
    driver(choice, file.data(), static_cast<int>(file.size()));
    return Picture(file);
}

struct ContourCase {
    const char *name;
    int choice;
};

void PrintTo(const ContourCase &c, std::ostream *os) { *os << c.name; }

class ContourOfX : public testing::TestWithParam<ContourCase> {};

// Both transforms put the contour of f(x, y) = x at level 0.5 on world x = 6,
// from y = 0.5 to 8: one red line down one pixel column and nothing else.
TEST_P(ContourOfX, LandsOnTheExpectedPixelColumn) {
    zvcore::clear();
    const Picture picture =
        draw(drive_contour_of_x, GetParam().choice, drawing::fresh_file(GetParam().name));
    ASSERT_EQ(picture.width(), drawing::page_width);
    ASSERT_EQ(picture.height(), drawing::page_height);

    const double column = column_of(6.0);
    const int top = static_cast<int>(std::lround(row_of(8.0)));
    const int bottom = static_cast<int>(std::lround(row_of(0.5)));
    int stray = 0;
    for (int row = 0; row < picture.height(); ++row) {
        for (int c = 0; c < picture.width(); ++c) {
            if (!picture.red(c, row)) continue;
            // A pixel covers [c, c + 1): its centre within a pixel of the line.
            const bool on_line =
                std::fabs(c + 0.5 - column) <= 1.0 && row >= top - 1 && row <= bottom + 1;
            stray += on_line ? 0 : 1;
        }
    }
    EXPECT_EQ(stray, 0) << "red pixels off the line at column " << column;
    int rows_with_line = 0;
    for (int row = top + 1; row < bottom; ++row) {
        rows_with_line += picture.red_in(static_cast<int>(column) - 1, static_cast<int>(column) + 1,
                                         row, row + 1) > 0;
    }
    EXPECT_EQ(rows_with_line, bottom - top - 1);

    // Drawing reads the grid through the transform without the log seeing it.
    EXPECT_EQ(zvcore::count("zvfcont"), 1u);
    EXPECT_EQ(zvcore::count("zvtr1"), 0u);
    EXPECT_EQ(zvcore::count("zvf2evalr"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Transforms, ContourOfX,
                         testing::Values(ContourCase{"contour_tr", 1}, ContourCase{"contour_1", 2}),
                         [](const auto &test) { return std::string(test.param.name); });

// The contour of f(i, j) = i at level 5 runs up world x = 5; its labels,
// when they are on, are written along it on its left, and nothing is
// written without them.
int label_ink(int active, const std::string &file) {
    drawing::open_page(file);
    double values[11 * 11];
    for (int i = 0; i < 11; ++i) {
        for (int j = 0; j < 11; ++j) values[i + 11 * j] = i;
    }
    ZvEvalGrid grid{values, 11, 11};
    const double level = 5.0;
    c_zv_setcontlabelparam(0.006, 1.0, 0.3, active);
    zvfcont(zvf2evalr, &grid, 11, 11, 1, 11, 1, 11, &level, 1, zvtr0, nullptr);
    c_zv_setcontlabelparam(0.006, 0.3, 0.1, 0);
    c_zvend();
    const Picture picture(file);
    const int line = static_cast<int>(column_of(5.0));
    return picture.red_in(line - 20, line - 3, 0, picture.height());
}

TEST(ContourLabels, AreWrittenBesideTheLineWhenSwitchedOn) {
    EXPECT_GT(label_ink(1, drawing::fresh_file("contour_labels_on")), 100);
    EXPECT_EQ(label_ink(0, drawing::fresh_file("contour_labels_off")), 0);
}

// The label at x = 5 sits centred under its tick.  The core's own label "5"
// is narrow; the program's "WWWWWWWW" also covers the box to its right.
TEST(BoxLabels, ComeFromTheProgramsLabelProcedure) {
    const Picture own = draw(drive_box_labels, 1, drawing::fresh_file("labels_own"));
    const Picture core = draw(drive_box_labels, 0, drawing::fresh_file("labels_core"));
    const int tick = static_cast<int>(column_of(5.0));
    const int edge = static_cast<int>(row_of(0.0));
    const int left = tick + 20;
    const int right = tick + 55;
    const int area = (right - left) * 20;

    EXPECT_GT(own.red_in(left, right, edge + 8, edge + 28), area / 20);
    EXPECT_EQ(core.red_in(left, right, edge + 8, edge + 28), 0);
    EXPECT_GT(core.red_in(tick - 8, tick + 8, edge + 8, edge + 28), 0);
}

TEST(StridedSection, DrawsTheSamePictureAsItsContiguousCopy) {
    const std::string strided = drawing::fresh_file("line_strided");
    const std::string copy = drawing::fresh_file("line_contiguous");
    const Picture picture = draw(drive_line, 1, strided);
    draw(drive_line, 0, copy);

    EXPECT_GT(picture.red_in(0, picture.width(), 0, picture.height()), 100);
    const std::string strided_bytes = drawing::bytes_of(strided);
    ASSERT_FALSE(strided_bytes.empty());
    EXPECT_TRUE(strided_bytes == drawing::bytes_of(copy)) << strided << " differs from " << copy;
}

// Pages that cannot be written are reported once, when the stream ends,
// in one line naming how many and the first; nothing is said page by page.
TEST(UnwrittenPages, AreReportedOnceAtTheEnd) {
    zvcore::clear();
    c_zvsdev("png");
    c_zvsfnam("no/such/directory/page.png");
    c_zvinit();
    c_zvadv(0);
    c_zvadv(0);
    c_zvadv(0);
    testing::internal::CaptureStderr();
    c_zvadv(0);  // ends page 3
    const std::string before_the_end = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    c_zvend();
    const std::string at_the_end = testing::internal::GetCapturedStderr();

    EXPECT_EQ(before_the_end, "");
    EXPECT_EQ(at_the_end,
              "zevrix: 4 of 4 pages could not be written, the first "
              "no/such/directory/page.png: No such file or directory\n");
}

}  // namespace
