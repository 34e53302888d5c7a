// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Usage: ink_spread PAGE SHARE
// How far the ink of a PNG page spreads: the box around every pixel that
// differs from the page's top left corner (the background), as shares of
// the page's width and height.  Fails when either is below SHARE, as a
// picture crowded into a corner of its page does.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PAGE SHARE\n", argv[0]);
        return 2;
    }
    cairo_surface_t *page = cairo_image_surface_create_from_png(argv[1]);
    if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot read the page %s\n", argv[1]);
        cairo_surface_destroy(page);
        return 1;
    }
    cairo_surface_flush(page);
    const int width = cairo_image_surface_get_width(page);
    const int height = cairo_image_surface_get_height(page);
    const int stride = cairo_image_surface_get_stride(page);
    const unsigned char *data = cairo_image_surface_get_data(page);
    auto pixel = [&](int column, int row) {
        return *reinterpret_cast<const std::uint32_t *>(data + row * stride + 4 * column) &
               0xffffffu;
    };
    const std::uint32_t background = pixel(0, 0);
    int left = width, right = -1, top = height, bottom = -1;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (pixel(column, row) == background) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    cairo_surface_destroy(page);
    const double across = right < left ? 0.0 : static_cast<double>(right - left + 1) / width;
    const double down = bottom < top ? 0.0 : static_cast<double>(bottom - top + 1) / height;
    const double share = std::atof(argv[2]);
    std::printf("%s: the ink spreads over %.0f%% of the width and %.0f%% of the height\n", argv[1],
                100.0 * across, 100.0 * down);
    if (across < share || down < share) {
        std::fprintf(stderr, "%s: the picture fills less than %.0f%% of its page\n", argv[1],
                     100.0 * share);
        return 1;
    }
    return 0;
}
