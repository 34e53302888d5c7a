// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
#include "picture.h"

#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "core.h"

namespace drawing {

// World 0..10 covers the middle eight tenths of the width: x = 0 gives 80, x = 5 gives 400 and x =
// 10 gives 720.
double column_of(double x) { return page_width * (0.1 + 0.8 * x / 10.0); }
// Rows count down from the top while y grows upwards, hence the 1.0 minus: y = 0 gives row 540, y
// = 10 row 60.
double row_of(double y) { return page_height * (1.0 - (0.1 + 0.8 * y / 10.0)); }

std::string fresh_file(const std::string &name, const std::string &device) {
    const std::string file = name + "." + device;
    // A failed removal is ignored, since the file need not exist; without this, a picture left by
    // an earlier run could be read as the new one.
    std::remove(file.c_str());
    return file;
}

// Leaves the page open: the caller draws, then calls c_zvend before reading the file back.
void open_page(const std::string &file, const std::string &device) {
    c_zvsdev(device.c_str());
    c_zvsfnam(file.c_str());
    c_zvinit();
    c_zvvpor(0.1, 0.9, 0.1, 0.9);
    c_zvwind(0.0, 10.0, 0.0, 10.0);
    c_zvcol0(2);
}

std::string bytes_of(const std::string &file) {
    // Binary mode keeps line ends untranslated, which compressed PDF streams need.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Picture::Picture(const std::string &file) {
    cairo_surface_t *surface = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        width_ = cairo_image_surface_get_width(surface);
        height_ = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char *data = cairo_image_surface_get_data(surface);
        for (int row = 0; row < height_; ++row) {
            // The stride is in bytes and may exceed four times the width, so the row offset is
            // added before the cast.
            const auto *line = reinterpret_cast<const std::uint32_t *>(data + row * stride);
            for (int column = 0; column < width_; ++column)
                pixels_.push_back(line[column] & 0xffffffu);
        }
    }
    // Cairo returns a surface object even on failure, so this runs on both paths.
    cairo_surface_destroy(surface);
}

std::uint32_t Picture::pixel(int column, int row) const {
    // An empty picture is therefore white everywhere, so check width() before trusting white().
    if (column < 0 || row < 0 || column >= width_ || row >= height_) return 0xffffffu;
    return pixels_[static_cast<std::size_t>(row) * width_ + column];
}

namespace {

struct Channels {
    int r;
    int g;
    int b;
};

Channels channels(std::uint32_t p) {
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>(p & 0xff)};
}

}  // namespace

// Strongly red or blue; the edges of strokes blend with the white page.
bool Picture::red(int column, int row) const {
    const Channels c = channels(pixel(column, row));
    // Half red, half white is about (255, 128, 128), a difference of 127, and still counts; four
    // fifths white leaves 51 and does not.
    return c.r - c.g > 60 && c.r - c.b > 60;
}

bool Picture::blue(int column, int row) const {
    const Channels c = channels(pixel(column, row));
    return c.b - c.r > 60 && c.b - c.g > 60;
}

bool Picture::white(int column, int row) const {
    const Channels c = channels(pixel(column, row));
    return c.r > 240 && c.g > 240 && c.b > 240;
}

int Picture::red_in(int left, int right, int top, int bottom) const {
    int count = 0;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) count += red(column, row) ? 1 : 0;
    }
    return count;
}

}  // namespace drawing
