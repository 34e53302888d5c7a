// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Pages, sub-pages, coordinates and the drawing primitives of the renderer.
#include "canvas.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "drawing.h"

namespace zvdraw {

namespace {

constexpr double pi = 3.14159265358979323846;
// The cap height of the font as a share of its size.
constexpr double cap_height = 0.73;
const char *const font_family = "DejaVu Sans";

void set_source(cairo_t *cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Appends one closed outline to the current path without starting a new path, so several calls
// before a single cairo_fill are filled together. The empty check guards points[0].
void add_polygon(cairo_t *cr, const std::vector<Point> &points) {
    if (points.empty()) return;
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
}

// The position across a line of the given width that runs along a pixel row
// or column, moved so that the line covers whole pixels (the middle of a
// pixel for an odd width, a boundary for an even one) rather than smearing
// over two; kept within low..high, the clip.
double on_pixel_grid(double across, double width, double low, double high) {
    // The width is rounded and raised to at least 1 before its parity is taken: 0.4 counts as 1
    // and is odd, 2.3 counts as 2 and is even.
    const bool odd = static_cast<long long>(std::max(std::round(width), 1.0)) % 2 == 1;
    // For example, 10.7 becomes 10.5 for an odd width and 11 for an even one.
    double snapped = odd ? std::floor(across) + 0.5 : std::round(across);
    // A line on the clip's far edge would otherwise land outside it: with high at 200 and width 1,
    // floor gives 200.5, which is pulled back to 199.5.
    if (snapped > high) snapped -= 1.0;
    if (snapped < low) snapped += 1.0;
    return snapped;
}

// The fraction of x from a to b, or the middle where a and b are equal.
double fraction(double x, double a, double b) { return a != b ? (x - a) / (b - a) : 0.5; }

}  // namespace

Canvas::~Canvas() { close(); }

// Closes whatever was open before the new settings are stored, because end_page() and page_file()
// still need the old format and name to finish the last page. No file is created here; that waits
// for begin_page() or, for PNG, end_page().
void Canvas::open(const Device &device, std::string file) {
    close();
    format_ = device.format;
    file_per_page_ = device.file_per_page;
    file_ = std::move(file);
    pages_ = 0;
    current_subpage_ = 0;
    open_ = true;
}

void Canvas::close() {
    end_page();
    // A stream written to one file keeps one surface for all its pages.
    if (surface_ != nullptr) {
        // Finishing makes cairo send its remaining data through write_output, so it has to come
        // before close_output closes the file, and the status is read after it. The pages share
        // one file, so a failure counts them all as unwritten.
        cairo_surface_finish(surface_);
        close_output(cairo_surface_status(surface_), file_, pages_);
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
    }
    open_ = false;
    // Failures are gathered while pages are written and reported once, for example "2 of 5 pages
    // could not be written, the first plot-2.svg: " and the reason. Clearing the count keeps a
    // second close(), such as the destructor's, from repeating the message.
    if (unwritten_pages_ > 0) {
        zvcore::report(std::to_string(unwritten_pages_) + " of " + std::to_string(pages_) +
                       " pages could not be written, the first " + first_unwritten_);
        unwritten_pages_ = 0;
        first_unwritten_.clear();
    }
}

// The new size applies from the next begin_page(), which copies it; the page being drawn keeps its
// own. If either value is not positive, both are ignored.
void Canvas::set_page_size(int width, int height) {
    if (width > 0 && height > 0) {
        page_width_ = width;
        page_height_ = height;
    }
}

// At least one in each direction, since subpage() divides by both counts.
void Canvas::set_subpages(int nx, int ny) {
    subx_ = std::max(nx, 1);
    suby_ = std::max(ny, 1);
}

// A positive number selects that sub-page of the current page, clamped to the last one; zero or a
// negative number moves on to the next. With 2 x 2 sub-pages, repeated advance(0) gives 1, 2, 3, 4
// and then 1 on a new page.
void Canvas::advance(int subpage) {
    const int count = subx_ * suby_;
    if (subpage > 0) {
        if (cr_ == nullptr) begin_page();
        current_subpage_ = std::min(subpage, count);
        return;
    }
    // With no page open, end_page() returns at once, so the same branch serves the first page and
    // the change from a full page to a new one.
    if (cr_ == nullptr || current_subpage_ >= count) {
        end_page();
        begin_page();
        current_subpage_ = 1;
        return;
    }
    ++current_subpage_;
}

// The first page keeps the plain name and later ones get their number before the extension: page 2
// of "plot.svg" goes to "plot-2.svg". The result depends on pages_, so it stays the same from
// begin_page() to the end of that page.
std::string Canvas::page_file() const {
    if (pages_ <= 1 || !file_per_page_) return file_;
    const std::size_t slash = file_.find_last_of('/');
    const std::size_t dot = file_.find_last_of('.');
    // A dot counts only after the last slash: page 3 of "run.d/plot" becomes "run.d/plot-3", not
    // "run-3.d/plot".
    const bool has_extension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string number = "-" + std::to_string(pages_);
    if (!has_extension) return file_ + number;
    return file_.substr(0, dot) + number + file_.substr(dot);
}

void Canvas::begin_page() {
    // Counted before page_file() is asked for a name, which is built from this number.
    ++pages_;
    width_of_page_ = page_width_;
    height_of_page_ = page_height_;
    if (format_ == Format::Png) {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_of_page_, height_of_page_);
    } else if (format_ == Format::Svg) {
        // The file is opened before the surface exists because cairo may call write_output at any
        // time from then on. The surface keeps the address of output_, which must stay valid until
        // the surface is finished.
        open_output(page_file());
        surface_ = cairo_svg_surface_create_for_stream(write_output, &output_, width_of_page_,
                                                       height_of_page_);
    } else if (surface_ == nullptr) {
        open_output(file_);
        surface_ = cairo_pdf_surface_create_for_stream(write_output, &output_, width_of_page_,
                                                       height_of_page_);
    } else {
        // A later page of the same stream: the surface and its file are still open, and the size
        // has to be set before anything is drawn on the page.
        cairo_pdf_surface_set_size(surface_, width_of_page_, height_of_page_);
    }
    cr_ = cairo_create(surface_);
    // Background colour over the whole page; a new RGB24 image would otherwise be black.
    set_source(cr_, colours_.indexed(0));
    cairo_paint(cr_);
    // Zero means that drawing began without advance(); it then goes to the first sub-page. A
    // number already chosen is kept.
    if (current_subpage_ == 0) current_subpage_ = 1;
}

// Does nothing when no page is open, so close() and advance() can call it freely. Afterwards cr_
// is null and the sub-page is 0, which makes the next drawing call begin a new page.
void Canvas::end_page() {
    if (cr_ == nullptr) return;
    // One stream for several pages: the page is emitted, but the surface and file stay open for
    // the next one, and write errors are collected in close().
    if (!file_per_page_) {
        cairo_show_page(cr_);
        cairo_destroy(cr_);
        cr_ = nullptr;
        current_subpage_ = 0;
        return;
    }
    cairo_destroy(cr_);
    cr_ = nullptr;
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    if (format_ == Format::Png) {
        // A PNG is encoded only now, from the finished image. If the file cannot be opened,
        // nothing is encoded and close_output() takes the failure from the saved error number.
        open_output(page_file());
        if (output_.file != nullptr)
            status = cairo_surface_write_to_png_stream(surface_, write_output, &output_);
    } else {
        // Finishing writes the rest of the SVG through write_output; a status read earlier would
        // miss errors from that last part.
        cairo_surface_finish(surface_);
        status = cairo_surface_status(surface_);
    }
    close_output(status, page_file(), 1);
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    current_subpage_ = 0;
}

// Does not report a failure itself: the error number is saved at once, before another call can
// change errno, and close_output() turns it into a message. A successful open clears the error of
// the previous file.
void Canvas::open_output(const std::string &file) {
    output_.file = std::fopen(file.c_str(), "wb");
    output_.error = output_.file == nullptr ? errno : 0;
}

// The callback cairo writes through, with output pointing to output_. A null file, left by a
// failed open, is a write error. The first error number is kept, since later failures may only
// follow from it.
cairo_status_t Canvas::write_output(void *output, const unsigned char *data, unsigned int length) {
    Output &out = *static_cast<Output *>(output);
    if (out.file == nullptr) return CAIRO_STATUS_WRITE_ERROR;
    if (std::fwrite(data, 1, length, out.file) == length) return CAIRO_STATUS_SUCCESS;
    if (out.error == 0) out.error = errno;
    return CAIRO_STATUS_WRITE_ERROR;
}

void Canvas::close_output(cairo_status_t status, const std::string &file, int pages) {
    // Buffered bytes reach the file only here: a full disk shows at fclose.
    if (output_.file != nullptr && std::fclose(output_.file) != 0 && output_.error == 0)
        output_.error = errno;
    // Cleared whether or not fclose succeeded, since the stream may not be used again after it.
    output_.file = nullptr;
    // Both sources must be clean: cairo can fail without a file error, and fclose can fail after
    // cairo has reported success.
    if (status == CAIRO_STATUS_SUCCESS && output_.error == 0) return;
    // Only the first failure keeps its text, and the system's reason is preferred to cairo's more
    // general one. Later failures just add their pages to the count.
    if (unwritten_pages_ == 0) {
        first_unwritten_ =
            file + ": " +
            (output_.error != 0 ? std::strerror(output_.error) : cairo_status_to_string(status));
    }
    unwritten_pages_ += pages;
}

// Gives the drawing methods their context and begins a page if none is open, so drawing needs no
// earlier advance().
cairo_t *Canvas::page() {
    if (cr_ == nullptr) begin_page();
    return cr_;
}

void Canvas::clear_subpage() {
    // Comes before subpage(), because a page begun here sets the page size and sub-page number
    // that subpage() reads.
    cairo_t *cr = page();
    const Box s = subpage();
    set_source(cr, colours_.indexed(0));
    cairo_rectangle(cr, s.left, s.top, s.right - s.left, s.bottom - s.top);
    cairo_fill(cr);
}

// Sub-pages are numbered from 1, along the rows from the top left, in device units with y growing
// downwards. With 3 x 2 on a 900 x 600 page, number 5 has index 4, so column 1 and row 1: 300 to
// 600 both across and down.
Box Canvas::subpage() const {
    const int index = std::max(current_subpage_, 1) - 1;
    const double w = static_cast<double>(width_of_page_) / subx_;
    const double h = static_cast<double>(height_of_page_) / suby_;
    const int column = index % subx_;
    const int row = index / subx_;
    return {column * w, (column + 1) * w, row * h, (row + 1) * h};
}

// Stored as fractions of the sub-page, with y measured up from its bottom edge. They are turned
// into device units at each use, so the viewport follows the current sub-page.
void Canvas::set_viewport(double xmin, double xmax, double ymin, double ymax) {
    viewport_[0] = xmin;
    viewport_[1] = xmax;
    viewport_[2] = ymin;
    viewport_[3] = ymax;
}

void Canvas::set_window(double xmin, double xmax, double ymin, double ymax) {
    window_[0] = xmin;
    window_[1] = xmax;
    window_[2] = ymin;
    window_[3] = ymax;
}

void Canvas::set_standard_viewport() {
    const Box s = subpage();
    const double w = s.right - s.left;
    const double h = s.bottom - s.top;
    const double ch = character_height();
    // Margins in character heights, never more than 30% of the sub-page.
    const auto margin = [ch](double heights, double extent) {
        // With characters 12 high on a sub-page 400 wide, 8 heights are 96, below the limit of
        // 120, so the margin is 0.24. The limit leaves at least 40% of the extent to the viewport
        // however large the characters are.
        return std::min(heights * ch, 0.3 * extent) / extent;
    };
    set_viewport(margin(8.0, w), 1.0 - margin(3.0, w), margin(5.0, h), 1.0 - margin(4.0, h));
}

// Shrinks the viewport about its centre until a world unit is equally long across and up. It reads
// the viewport and the window as they stand, so both must be set first. A window without extent in
// x or y leaves the viewport alone.
void Canvas::equalise_scales() {
    const Box s = subpage();
    const Box v = viewport();
    const double dx = std::fabs(window_[1] - window_[0]);
    const double dy = std::fabs(window_[3] - window_[2]);
    if (dx == 0.0 || dy == 0.0) return;
    // The smaller scale fits both directions: a 400 x 300 viewport over a 10 x 10 window allows 40
    // and 30, so 30 is taken and the result is 300 x 300.
    const double scale = std::min((v.right - v.left) / dx, (v.bottom - v.top) / dy);
    const double cx = 0.5 * (v.left + v.right);
    const double cy = 0.5 * (v.top + v.bottom);
    const double w = s.right - s.left;
    const double h = s.bottom - s.top;
    // Back to fractions of the sub-page; y is taken from the bottom edge, as set_viewport()
    // expects.
    set_viewport((cx - 0.5 * dx * scale - s.left) / w, (cx + 0.5 * dx * scale - s.left) / w,
                 (s.bottom - cy - 0.5 * dy * scale) / h, (s.bottom - cy + 0.5 * dy * scale) / h);
}

Box Canvas::viewport() const {
    const Box s = subpage();
    const double w = s.right - s.left;
    const double h = s.bottom - s.top;
    // The upper limit in y gives the top edge, because device y grows downwards.
    return {s.left + viewport_[0] * w, s.left + viewport_[1] * w, s.bottom - viewport_[3] * h,
            s.bottom - viewport_[2] * h};
}

// Linear from window to viewport, with y turned over. A window of 0 to 10 on a viewport of 100 to
// 300 puts x = 2.5 at 150. Reversed windows work too, and points outside the window land outside
// the viewport; clipping is left to the drawing methods.
Point Canvas::world_to_device(double x, double y) const {
    const Box v = viewport();
    return {v.left + fraction(x, window_[0], window_[1]) * (v.right - v.left),
            v.bottom - fraction(y, window_[2], window_[3]) * (v.bottom - v.top)};
}

double Canvas::from_mm(double mm) const {
    // A PNG page has 90 pixels to the inch, an SVG or PDF page 72 points.
    const double units_per_inch = format_ == Format::Png ? 90.0 : 72.0;
    return mm * units_per_inch / 25.4;
}

// A default that is not positive keeps the earlier one. The scale applies to the default, not to
// the current size: (4, 1) and then (0, 2) gives 8 mm, and a further (0, 1) gives 4 mm again.
void Canvas::set_character_size(double default_mm, double scale) {
    if (default_mm > 0.0) character_default_mm_ = default_mm;
    character_mm_ = character_default_mm_ * scale;
}

void Canvas::set_symbol_size(double default_mm, double scale) {
    if (default_mm > 0.0) symbol_default_mm_ = default_mm;
    symbol_mm_ = symbol_default_mm_ * scale;
}

void Canvas::apply_pen(cairo_t *cr) const {
    set_source(cr, colour_);
    cairo_set_line_width(cr, width_ > 0.0 ? width_ : 1.0);
    std::vector<double> dashes;
    // Cairo puts the context into an error state for a negative dash length, and also when the
    // lengths are all zero. Negative ones therefore become 0, and a pattern without a positive
    // length is drawn as a solid line.
    for (double mm : dashes_) dashes.push_back(from_mm(std::max(mm, 0.0)));
    const bool visible =
        std::any_of(dashes.begin(), dashes.end(), [](double d) { return d > 0.0; });
    cairo_set_dash(cr, visible ? dashes.data() : nullptr,
                   visible ? static_cast<int>(dashes.size()) : 0, 0.0);
}

// Must be called between cairo_save and cairo_restore and before the path is built, since
// cairo_clip uses up the current path. The minimum and absolute values allow for a viewport with
// reversed limits.
void Canvas::clip_to_viewport(cairo_t *cr) const {
    const Box v = viewport();
    cairo_rectangle(cr, std::min(v.left, v.right), std::min(v.top, v.bottom),
                    std::fabs(v.right - v.left), std::fabs(v.bottom - v.top));
    cairo_clip(cr);
}

// On PNG pages, moves horizontal and vertical pieces onto whole pixels; other formats get their
// points back unchanged. Each line has run points.
std::vector<Point> Canvas::on_pixel_grid_where_axis_parallel(const std::vector<Point> &points,
                                                             std::size_t run, bool clipped) const {
    if (format_ != Format::Png) return points;
    const Box v = viewport();
    const double width = width_ > 0.0 ? width_ : 1.0;
    // Without clipping the limits are infinite, so on_pixel_grid() has no edge to pull a line back
    // from.
    const double left = clipped ? std::min(v.left, v.right) : -INFINITY;
    const double right = clipped ? std::max(v.left, v.right) : INFINITY;
    const double top = clipped ? std::min(v.top, v.bottom) : -INFINITY;
    const double bottom = clipped ? std::max(v.top, v.bottom) : INFINITY;
    // Both ends of a piece are moved, so a corner of a frame stays a corner.
    std::vector<Point> moved = points;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if ((i + 1) % run == 0) continue;  // the next point begins a new line
        const Point &a = points[i];
        const Point &b = points[i + 1];
        // Compared on the original points, not the moved ones: after the first piece of a straight
        // row is snapped, its shared point would no longer match the next one and the rest would
        // look slanted.
        if (a.y == b.y && a.x != b.x) {
            moved[i].y = moved[i + 1].y = on_pixel_grid(a.y, width, top, bottom);
        } else if (a.x == b.x && a.y != b.y) {
            moved[i].x = moved[i + 1].x = on_pixel_grid(a.x, width, left, right);
        }
    }
    return moved;
}

// Draws lines of run points each from one list. The size check also protects i % run, since
// polyline() passes a run of 0 for an empty list.
void Canvas::stroke(const std::vector<Point> &unsnapped, std::size_t run, bool clipped) {
    if (unsnapped.size() < 2) return;
    const std::vector<Point> points = on_pixel_grid_where_axis_parallel(unsnapped, run, clipped);
    cairo_t *cr = page();
    cairo_save(cr);
    if (clipped) clip_to_viewport(cr);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i % run == 0) {
            cairo_move_to(cr, points[i].x, points[i].y);
        } else {
            cairo_line_to(cr, points[i].x, points[i].y);
        }
    }
    apply_pen(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Canvas::polyline(const std::vector<Point> &points, bool clipped) {
    stroke(points, points.size(), clipped);
}

void Canvas::segments(const std::vector<Point> &ends, bool clipped) { stroke(ends, 2, clipped); }

void Canvas::fill(const std::vector<Point> &points, Colour colour, bool clipped) {
    fill_all({points}, colour, true, clipped);
}

// The polygons form one path and are filled in one go, so a translucent colour does not build up
// where polygons wound the same way overlap. Without smooth, antialiasing is off and cells sharing
// an edge show no pale line between them.
void Canvas::fill_all(const std::vector<std::vector<Point>> &polygons, Colour colour, bool smooth,
                      bool clipped) {
    cairo_t *cr = page();
    cairo_save(cr);
    if (clipped) clip_to_viewport(cr);
    if (!smooth) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const auto &polygon : polygons) {
        if (polygon.size() >= 3) add_polygon(cr, polygon);
    }
    set_source(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Fills a polygon, then strokes chosen edges in the same colour to cover the faint gap that
// antialiasing leaves between neighbours. Bit k of seam_edges stands for the edge from point k to
// the next, the last edge leading back to point 0.
void Canvas::facet(const std::vector<Point> &points, Colour colour, unsigned seam_edges) {
    if (points.size() < 3) return;
    cairo_t *cr = page();
    cairo_save(cr);
    clip_to_viewport(cr);
    add_polygon(cr, points);
    set_source(cr, colour);
    cairo_fill(cr);
    const std::size_t n = points.size();
    // The limit of 32 keeps the shift within the width of the mask; later edges count as not set.
    const auto seam = [seam_edges](std::size_t k) { return k < 32 && ((seam_edges >> k) & 1u); };
    bool every_edge = true;
    for (std::size_t k = 0; k < n; ++k) every_edge = every_edge && seam(k);
    if (every_edge) {
        add_polygon(cr, points);
    } else {
        // Neighbouring seam edges as one line, joined at their corner.
        for (std::size_t k = 0; k < n; ++k) {
            if (!seam(k)) continue;
            // A new line starts only where the previous edge is not a seam: with bits 1 and 2 set
            // on four points, the path is point 1, 2, 3 in one line.
            if (k == 0 || !seam(k - 1)) cairo_move_to(cr, points[k].x, points[k].y);
            cairo_line_to(cr, points[(k + 1) % n].x, points[(k + 1) % n].y);
        }
    }
    cairo_set_line_width(cr, 1.0);
    // A mitred corner could stick out far beyond a sharp facet; a bevel stays close to it.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Draws the cells as an image in which across and up are the device vectors of one cell. With
// origin (100, 300), across (10, 0) and up (0, -10), the cell in column 2 of row 1 starts at (120,
// 290). A cell count that does not match the size draws nothing.
void Canvas::raster(const Raster &image, Point origin, Point across, Point up) {
    if (image.width <= 0 || image.height <= 0 ||
        image.cells.size() != static_cast<std::size_t>(image.width) * image.height) {
        return;
    }
    // A flat parallelogram shows nothing, and cairo cannot invert its matrix.
    if (!(std::fabs(across.x * up.y - across.y * up.x) > 1e-9)) return;
    // SVG viewers smooth an image as they scale it, whatever filter the page
    // asks for; there each cell is a block of pixels at most half a point
    // wide, which leaves the smoothing a sliver at the cells' edges.  PNG
    // pages sample the nearest cell, PDF pages tell the viewer to.
    const double cell_size = std::max(std::hypot(across.x, across.y), std::hypot(up.x, up.y));
    constexpr int largest_side = 4096;
    // A 3.2-point SVG cell gets ceil(6.4) = 7 pixels a side, unless the image would grow too
    // large: 1000 cells allow 4096 / 1000 = 4. The inner maximum keeps the upper bound of clamp at
    // 1 or more for images beyond 4096 cells.
    const int block =
        format_ != Format::Svg
            ? 1
            : std::clamp(static_cast<int>(std::ceil(2.0 * cell_size)), 1,
                         std::max(1, largest_side / std::max(image.width, image.height)));
    cairo_surface_t *cells =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, block * image.width, block * image.height);
    if (cairo_surface_status(cells) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(cells);
        return;
    }
    // Cairo requires a flush before its pixels are written directly and mark_dirty afterwards.
    cairo_surface_flush(cells);
    unsigned char *data = cairo_image_surface_get_data(cells);
    const int stride = cairo_image_surface_get_stride(cells);
    // Premultiplied alpha, as cairo keeps it.
    const auto channel = [](double value, double alpha) {
        // For example, a value of 0.5 at alpha 0.5 is 63.75 and is stored as 64.
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * alpha * 255.0));
    };
    for (int y = 0; y < block * image.height; ++y) {
        auto *row = reinterpret_cast<std::uint32_t *>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < block * image.width; ++x) {
            // Integer division repeats a cell over its block x block pixels.
            const Colour &c =
                image.cells[static_cast<std::size_t>(y / block) * image.width + x / block];
            const double alpha = std::clamp(c.a, 0.0, 1.0);
            row[x] = channel(1.0, alpha) << 24 | channel(c.r, alpha) << 16 |
                     channel(c.g, alpha) << 8 | channel(c.b, alpha);
        }
    }
    cairo_surface_mark_dirty(cells);

    cairo_t *cr = page();
    cairo_save(cr);
    clip_to_viewport(cr);
    cairo_matrix_t cell_to_device;
    cairo_matrix_init(&cell_to_device, across.x, across.y, up.x, up.y, origin.x, origin.y);
    cairo_transform(cr, &cell_to_device);
    // The image has block pixels to a cell, so it is scaled down to make one cell one unit of the
    // matrix above.
    cairo_scale(cr, 1.0 / block, 1.0 / block);
    cairo_set_source_surface(cr, cells, 0.0, 0.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(cells);
}

void Canvas::rectangle_outline(const Box &box) {
    polyline({{box.left, box.top},
              {box.right, box.top},
              {box.right, box.bottom},
              {box.left, box.bottom},
              {box.left, box.top}},
             false);
}

void Canvas::set_font(cairo_t *cr) const {
    cairo_select_font_face(cr, font_family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // The font size that makes capitals as tall as character_height(): a height of 7.3 needs a
    // size of 10.
    cairo_set_font_size(cr, character_height() / cap_height);
}

// Draws unclipped text with the middle of its capitals level with the point. Justification 0
// starts the text there, 0.5 centres it and 1 ends it there.
void Canvas::text(Point at, double angle, double justification, const std::string &text) {
    if (text.empty()) return;
    const double width = text_width(text);
    cairo_t *cr = page();
    cairo_save(cr);
    set_font(cr);
    cairo_translate(cr, at.x, at.y);
    // Negated because a positive cairo rotation runs clockwise on a page whose y grows downwards;
    // angle is in degrees anticlockwise.
    cairo_rotate(cr, -angle * pi / 180.0);
    cairo_move_to(cr, -justification * width, 0.5 * character_height());
    set_source(cr, colour_);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

double Canvas::text_width(const std::string &text) {
    cairo_t *cr = page();
    cairo_save(cr);
    set_font(cr);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_restore(cr);
    // The advance, unlike the inked width, includes spaces at the ends.
    return extents.x_advance;
}

void Canvas::marker(Point at, int code, bool clipped) {
    cairo_t *cr = page();
    const double r = 0.5 * symbol_height();
    // Half the side of a square whose corners lie at distance r from the centre.
    const double d = r * std::sqrt(0.5);
    cairo_save(cr);
    if (clipped) clip_to_viewport(cr);
    set_source(cr, colour_);
    cairo_set_line_width(cr, 1.0);
    if (code >= 32 && code <= 126) {
        // A printable character: itself, as tall as the symbol, centred.
        const char letter[2] = {static_cast<char>(code), '\0'};
        cairo_select_font_face(cr, font_family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, symbol_height() / cap_height);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, letter, &extents);
        // Centres the inked box, not the advance or baseline, so that a low character such as a
        // comma also sits on the point.
        cairo_move_to(cr, at.x - extents.x_bearing - 0.5 * extents.width,
                      at.y - extents.y_bearing - 0.5 * extents.height);
        cairo_show_text(cr, letter);
        cairo_restore(cr);
        return;
    }
    const auto line = [cr, at](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, at.x + x0, at.y + y0);
        cairo_line_to(cr, at.x + x1, at.y + y1);
    };
    const auto circle = [cr, at](double radius) {
        // Keeps cairo_arc from joining the circle to the current point with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, at.x, at.y, radius, 0.0, 2.0 * pi);
    };
    const auto square = [cr, at](double half) {
        cairo_rectangle(cr, at.x - half, at.y - half, 2.0 * half, 2.0 * half);
    };
    // Equilateral, with its corners at distance r from the point: 0.866 and 0.5 are the sine and
    // cosine of 60 degrees.
    const auto triangle = [cr, at, r] {
        cairo_move_to(cr, at.x, at.y - r);
        cairo_line_to(cr, at.x + r * 0.866, at.y + 0.5 * r);
        cairo_line_to(cr, at.x - r * 0.866, at.y + 0.5 * r);
        cairo_close_path(cr);
    };
    const auto diamond = [cr, at, r] {
        cairo_move_to(cr, at.x, at.y - r);
        cairo_line_to(cr, at.x + r, at.y);
        cairo_line_to(cr, at.x, at.y + r);
        cairo_line_to(cr, at.x - r, at.y);
        cairo_close_path(cr);
    };
    bool filled = false;
    switch (code) {
        case 0:
        case 6:
            square(d);
            break;
        case 2:
            line(-r, 0, r, 0);
            line(0, -r, 0, r);
            break;
        case 3:
            line(-r, 0, r, 0);
            line(0, -r, 0, r);
            line(-d, -d, d, d);
            line(-d, d, d, -d);
            break;
        case 4:
            circle(r);
            break;
        case 5:
            line(-d, -d, d, d);
            line(-d, d, d, -d);
            break;
        case 7:
            triangle();
            break;
        case 8:
            circle(r);
            line(-r, 0, r, 0);
            line(0, -r, 0, r);
            break;
        case 9:
            circle(r);
            // Stroked here because the common ending fills this marker; the stroke also clears the
            // path, so that the fill covers just the inner dot.
            cairo_stroke(cr);
            circle(std::max(0.25 * r, 1.0));
            filled = true;
            break;
        case 10:
            square(d);
            line(-d, 0, d, 0);
            line(0, -d, 0, d);
            break;
        case 11:
            diamond();
            break;
        case 12:
            square(d);
            filled = true;
            break;
        case 13:
            triangle();
            filled = true;
            break;
        case 14:
            diamond();
            filled = true;
            break;
        case 15:
            circle(r);
            filled = true;
            break;
        default:  // 1 and every other code: a dot
            circle(std::max(0.5 * r, 2.0));
            filled = true;
            break;
    }
    if (filled) {
        cairo_fill(cr);
    } else {
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace zvdraw
