// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Images drawn by the stand-in core, called as the image stubs call it: a
// row-pointer matrix whose element [0][0] is the lowest value, drawn red at
// position 0 of map 1, and every other element blue.  The plain image puts
// cell [0][0] at xmin, ymin; through coordinate arrays running right to
// left, the cell lands at the right.  Then the same through the Fortran
// module procedures, from a strided section of a Fortran matrix.  An image
// of one colour, turned, is one colour inside as a viewer shows its SVG or
// PDF page.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core.h"
#include "picture.h"

extern "C" void drive_image(int choice, const char *name, int length);

namespace {

using drawing::column_of;
using drawing::Picture;
using drawing::row_of;

constexpr int nx = 4;
constexpr int ny = 3;

// World centre of cell (i, j) when the cells divide 0..10 both ways.
double centre(int i, int cells) { return (i + 0.5) * 10.0 / cells; }

// The centre of every cell is red where red_cell(i, j) holds, blue elsewhere.
template <typename RedCell>
void expect_cells(const Picture &picture, RedCell red_cell) {
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            const int column = static_cast<int>(column_of(centre(i, nx)));
            const int row = static_cast<int>(row_of(centre(j, ny)));
            if (red_cell(i, j)) {
                EXPECT_TRUE(picture.red(column, row)) << "cell " << i << ", " << j;
            } else {
                EXPECT_TRUE(picture.blue(column, row)) << "cell " << i << ", " << j;
            }
        }
    }
}

class Image : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        file_ = drawing::fresh_file(GetParam() ? "image_fr_reversed" : "image");
        drawing::open_page(file_);
        const int r[] = {255, 0};
        const int g[] = {0, 0};
        const int b[] = {0, 255};
        c_zvscmap1(r, g, b, 2);
        zvAlloc2dGrid(&data_, nx, ny);
        for (int i = 0; i < nx; ++i) {
            for (int j = 0; j < ny; ++j) data_[i][j] = 1.0;
        }
        data_[0][0] = 0.0;
    }
    void TearDown() override { zvFree2dGrid(data_, nx, ny); }

    std::string file_;
    double **data_ = nullptr;
};

TEST_P(Image, ElementZeroZeroIsRedInItsCorner) {
    const bool reversed = GetParam();
    if (reversed) {
        const double xg[nx + 1] = {10.0, 7.5, 5.0, 2.5, 0.0};
        const double yg[ny + 1] = {0.0, 10.0 / 3, 20.0 / 3, 10.0};
        ZvCoordGrid coordinates{xg, yg, nullptr, nx + 1, ny + 1};
        c_zvimagefr(data_, nx, ny, 0.0, 10.0, 0.0, 10.0, 0.0, 1.0, 0.0, 1.0, zvtr1, &coordinates);
    } else {
        c_zvimage(data_, nx, ny, 0.0, 10.0, 0.0, 10.0, 0.0, 1.0, 0.0, 10.0, 0.0, 10.0);
    }
    c_zvend();
    const Picture picture(file_);
    ASSERT_EQ(picture.width(), drawing::page_width);

    const int red_cell = reversed ? nx - 1 : 0;
    expect_cells(picture, [red_cell](int i, int j) { return i == red_cell && j == 0; });
}

INSTANTIATE_TEST_SUITE_P(Forms, Image, testing::Bool(),
                         [](const auto &test) { return test.param ? "Transformed" : "Plain"; });

// Fortran element (i, j) is cell (i - 1, j - 1): the first column of the
// section, red at both ends, is the left column of the image, or the right
// one through corners running right to left.  Read in the wrong order, the
// red would land elsewhere in the 4 x 3 cells.
class FortranImage : public testing::TestWithParam<bool> {};

TEST_P(FortranImage, FirstColumnIsRedAtItsCorners) {
    const bool reversed = GetParam();
    const std::string file = drawing::fresh_file(reversed ? "image_fortran_fr1" : "image_fortran");
    drive_image(reversed ? 2 : 1, file.data(), static_cast<int>(file.size()));
    const Picture picture(file);
    ASSERT_EQ(picture.width(), drawing::page_width);

    const int red_column = reversed ? nx - 1 : 0;
    expect_cells(picture,
                 [red_column](int i, int j) { return i == red_column && (j == 0 || j == ny - 1); });
}

INSTANTIATE_TEST_SUITE_P(Procedures, FortranImage, testing::Bool(),
                         [](const auto &test) { return test.param ? "ImagefrOne" : "Image"; });

// Cell corner (i, j) of a 16 x 12 grid of cells half a world unit wide,
// turned by 30 degrees about its centre, which lands on (5, 5).
constexpr int turned_nx = 16;
constexpr int turned_ny = 12;
void turned_grid(double i, double j, double *x, double *y, void *) {
    const double turn = 3.14159265358979323846 / 6.0;
    const double u = 0.5 * (i - 0.5 * turned_nx);
    const double v = 0.5 * (j - 0.5 * turned_ny);
    *x = 5.0 + u * std::cos(turn) - v * std::sin(turn);
    *y = 5.0 + u * std::sin(turn) + v * std::cos(turn);
}

// The page of file as pixels, 800 x 600 for a page of 800 x 600 points:
// an SVG page through rsvg-convert, a PDF page through pdftoppm, as a reader
// views them; empty when the program is missing.
Picture viewed(const std::string &device, const std::string &file) {
    const std::string png = file + ".png";
    std::remove(png.c_str());
    const std::string command = device == "svg"
                                    ? "rsvg-convert --dpi-x 72 --dpi-y 72 -o " + png + " " + file
                                    : "pdftoppm -r 72 -png -singlefile " + file + " " + file;
    if (std::system((command + " 2>/dev/null").c_str()) != 0) return Picture("");
    return Picture(png);
}

class TurnedImage : public testing::TestWithParam<const char *> {};

// Every pixel of the image half a cell or more inside its edges is the blue
// of every cell; a seam between cells lets the white page through, lighter.
TEST_P(TurnedImage, HasNoSeamsBetweenCellsOfOneColour) {
    const std::string device = GetParam();
    const std::string file = drawing::fresh_file("turned_image", device);
    drawing::open_page(file, device);
    const int r[] = {0, 0};
    const int g[] = {0, 0};
    const int b[] = {255, 255};
    c_zvscmap1(r, g, b, 2);
    double **data = nullptr;
    zvAlloc2dGrid(&data, turned_nx, turned_ny);
    for (int i = 0; i < turned_nx; ++i) {
        for (int j = 0; j < turned_ny; ++j) data[i][j] = 1.0;
    }
    c_zvimagefr(data, turned_nx, turned_ny, 0.0, 10.0, 0.0, 10.0, 0.0, 1.0, 0.0, 1.0, turned_grid,
                nullptr);
    zvFree2dGrid(data, turned_nx, turned_ny);
    c_zvend();
    const Picture picture = viewed(device, file);
    if (picture.width() == 0) GTEST_SKIP() << "no viewer for " << device;
    ASSERT_EQ(picture.width(), drawing::page_width);

    int lighter = 0;
    for (double i = 0.5; i <= turned_nx - 0.5; i += 0.02) {
        for (double j = 0.5; j <= turned_ny - 0.5; j += 0.02) {
            double x = 0.0;
            double y = 0.0;
            turned_grid(i, j, &x, &y, nullptr);
            const std::uint32_t p = picture.pixel(static_cast<int>(std::floor(column_of(x))),
                                                  static_cast<int>(std::floor(row_of(y))));
            lighter += ((p >> 16) & 0xff) > 20 || ((p >> 8) & 0xff) > 20 ? 1 : 0;
        }
    }
    EXPECT_EQ(lighter, 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, TurnedImage, testing::Values("svg", "pdf"),
                         [](const auto &test) { return std::string(test.param); });

}  // namespace
