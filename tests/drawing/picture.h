// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// A PNG file read back for its pixels, the page the drawing tests open, and
// where their plots put a world point: every driver draws the window 0..10
// by 0..10 into the viewport 0.1..0.9 by 0.1..0.9 of an 800 x 600 page.
#ifndef ZEVRIX_TESTS_DRAWING_PICTURE_H
#define ZEVRIX_TESTS_DRAWING_PICTURE_H

#include <cstdint>
#include <string>
#include <vector>

namespace drawing {

constexpr int page_width = 800;
constexpr int page_height = 600;

// The device position of world x and y, in pixels from the left and the top.
double column_of(double x);
double row_of(double y);

// A fresh file name for a picture (name.png, or with the extension of
// another device): any file of that name is removed first.
std::string fresh_file(const std::string &name, const std::string &device = "png");
// Opens the device (png unless given) on file, as the Fortran drivers do: the
// viewport 0.1..0.9 both ways, the window 0..10 by 0..10, the pen red (colour 2).
void open_page(const std::string &file, const std::string &device = "png");
// The bytes of a file, empty if it cannot be read.
std::string bytes_of(const std::string &file);

class Picture {
public:
    // Reads the PNG file; a missing or unreadable file gives an empty picture.
    explicit Picture(const std::string &file);

    int width() const { return width_; }
    int height() const { return height_; }
    bool red(int column, int row) const;
    bool blue(int column, int row) const;
    // Every channel above 240: the white page.
    bool white(int column, int row) const;
    // 0xRRGGBB; white outside the picture.
    std::uint32_t pixel(int column, int row) const;
    // The red pixels in columns [left, right) and rows [top, bottom).
    int red_in(int left, int right, int top, int bottom) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;  // 0xRRGGBB, row by row
};

}  // namespace drawing

#endif
