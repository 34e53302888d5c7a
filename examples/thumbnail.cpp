// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The README's gallery thumbnails: an example's first page shown small.
//
//   gallery_thumbnail write PAGE THUMBNAIL   writes THUMBNAIL from PAGE
//   gallery_thumbnail check PAGE THUMBNAIL   fails unless THUMBNAIL is what
//                                            write would make of PAGE now
//   gallery_thumbnail ticks PAGE ROW COLUMN...
//                                            fails unless the ticks rising
//                                            from the frame's bottom edge at
//                                            ROW show at the COLUMNs over
//                                            what the frame holds
//
// The drawing is deterministic, so a fresh thumbnail matches the committed
// one; the check allows for the few pixels another build may change (a
// compiler rounding a coordinate differently moves a smoothed edge a little)
// and no more.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int thumbnail_width = 240;
// Pixels that may differ between builds: a few smoothed edges, far fewer
// than a word of a title changes.
constexpr long allowed_differences = 12;

// An image surface read from a PNG file, released when it goes.
class Image {
public:
    explicit Image(const std::string &file)
        : surface_(cairo_image_surface_create_from_png(file.c_str())) {}
    explicit Image(cairo_surface_t *surface) : surface_(surface) {}
    ~Image() { cairo_surface_destroy(surface_); }
    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;

    bool readable() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }
    cairo_surface_t *surface() const { return surface_; }
    // Channel c (0 to 3) of the pixel at column x, row y.
    int channel(int x, int y, int c) {
        cairo_surface_flush(surface_);
        const unsigned char *data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        return data[y * stride + 4 * x + c];
    }

private:
    cairo_surface_t *surface_;
};

// The page scaled to the thumbnail's width, on white.
cairo_surface_t *thumbnail_of(const Image &page) {
    const double scale = static_cast<double>(thumbnail_width) / page.width();
    const int height = static_cast<int>(page.height() * scale + 0.5);
    cairo_surface_t *small = cairo_image_surface_create(CAIRO_FORMAT_RGB24, thumbnail_width, height);
    cairo_t *cr = cairo_create(small);
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, page.surface(), 0.0, 0.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_destroy(cr);
    return small;
}

// The pixels of the fresh thumbnail with a channel more than 48 away from the
// committed one's, or -1 where their sizes differ.
long differing_pixels(Image &fresh, Image &committed) {
    if (fresh.width() != committed.width() || fresh.height() != committed.height()) return -1;
    long differing = 0;
    for (int y = 0; y < fresh.height(); ++y) {
        for (int x = 0; x < fresh.width(); ++x) {
            for (int c = 0; c < 3; ++c) {
                if (std::abs(fresh.channel(x, y, c) - committed.channel(x, y, c)) > 48) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return differing;
}

// The brightness of a pixel, 0 to 765.
int brightness(Image &page, int x, int y) {
    return page.channel(x, y, 0) + page.channel(x, y, 1) + page.channel(x, y, 2);
}

// A tick rising from the bottom edge at row shows at column where, over most
// of its 2 mm, it stands out from what lies 4 pixels beside it (between two
// minor ticks); a tick that a plot covers does not.
bool tick_shows(Image &page, int row, int column) {
    int standing_out = 0;
    for (int y = row - 6; y <= row - 2; ++y) {
        int most = 0;
        for (int x = column - 1; x <= column + 1; ++x)
            most =
                std::max(most, std::abs(brightness(page, x, y) - brightness(page, column + 4, y)));
        standing_out += most > 90 ? 1 : 0;
    }
    return standing_out >= 4;
}

// Every tick but one shows (a contour may lie beside one).
int check_ticks(int argc, char **argv) {
    Image page(argv[2]);
    if (!page.readable()) {
        std::fprintf(stderr, "cannot read the page %s\n", argv[2]);
        return 1;
    }
    const int row = std::atoi(argv[3]);
    int hidden = 0;
    for (int k = 4; k < argc; ++k) {
        if (tick_shows(page, row, std::atoi(argv[k]))) continue;
        std::fprintf(stderr, "%s: the tick at column %s, row %d, is hidden\n", argv[2], argv[k],
                     row);
        ++hidden;
    }
    return hidden > 1 ? 1 : 0;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc > 4 && std::string(argv[1]) == "ticks") return check_ticks(argc, argv);
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode != "write" && mode != "check") {
        std::fprintf(stderr, "usage: %s write|check PAGE THUMBNAIL | ticks PAGE ROW COLUMN...\n",
                     argv[0]);
        return 2;
    }
    const Image page(argv[2]);
    if (!page.readable()) {
        std::fprintf(stderr, "cannot read the page %s\n", argv[2]);
        return 1;
    }
    Image fresh(thumbnail_of(page));
    if (mode == "write") {
        if (cairo_surface_write_to_png(fresh.surface(), argv[3]) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    Image committed(argv[3]);
    const long differing = committed.readable() ? differing_pixels(fresh, committed) : -1;
    if (differing < 0 || differing > allowed_differences) {
        std::fprintf(stderr,
                     "%s is not the thumbnail of %s as the example draws it now (%ld pixels "
                     "differ): run the target gallery_thumbnails and commit what it writes\n",
                     argv[3], argv[2], differing);
        return 1;
    }
    return 0;
}
