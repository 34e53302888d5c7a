// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The renderer's drawing surface: a stream of pages for one of the devices,
// divided into sub-pages; the viewport and window of the current sub-page;
// the pen (colour, width, dashes) and the sizes of characters and symbols.
// Device coordinates are pixels of a PNG page (90 to the inch) or points of
// an SVG or PDF page, y downwards.
#ifndef ZEVRIX_CORE_CANVAS_H
#define ZEVRIX_CORE_CANVAS_H

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "colours.h"
#include "devices.h"

namespace zvdraw {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// A rectangle in device coordinates.
struct Box {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

// An image of width by height cells, cell (i, j) at cells[j * width + i];
// a cell whose colour has alpha 0 is left out.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<Colour> cells;
};

class Canvas {
public:
    Canvas() = default;
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    // Opens a stream of pages written to file for the device (page k > 1 to
    // file with "-k" before its extension, or every page to file, as the
    // device's row says).  No page is begun until something is drawn or the
    // stream advances.
    void open(const Device &device, std::string file);
    bool is_open() const { return open_; }
    // Ends the current page and the stream, and reports in one line the
    // pages of the stream that could not be written, if any.
    void close();

    // Page size in pixels; takes effect with the next page.
    void set_page_size(int width, int height);
    void set_subpages(int nx, int ny);
    // Sub-page n of the current page, or the next one for 0, beginning a new
    // page after the last.
    void advance(int subpage);
    void end_page();
    // Paints the current sub-page with the background colour.
    void clear_subpage();

    // Viewport in fractions of the sub-page; window in world coordinates.
    void set_viewport(double xmin, double xmax, double ymin, double ymax);
    void set_window(double xmin, double xmax, double ymin, double ymax);
    // The viewport a standard plot uses, leaving room for labels.
    void set_standard_viewport();
    // Shrinks the viewport about its centre so that one world unit is as
    // long in x as in y.
    void equalise_scales();
    Box viewport() const;
    Box subpage() const;
    Point world_to_device(double x, double y) const;
    // The window as given: xmin, xmax, ymin, ymax.
    const double *window() const { return window_; }

    Colours &colours() { return colours_; }
    void set_colour(Colour colour) { colour_ = colour; }
    Colour colour() const { return colour_; }
    void set_width(double width) { width_ = width; }
    double width() const { return width_; }
    // Dashes as alternating marks and spaces in millimetres; empty is solid.
    void set_dashes(std::vector<double> dashes_mm) { dashes_ = std::move(dashes_mm); }
    const std::vector<double> &dashes() const { return dashes_; }
    void set_character_size(double default_mm, double scale);
    void set_symbol_size(double default_mm, double scale);
    // The scale of the character height that c_zvschr set, for a text of
    // another size to restore.
    double character_scale() const { return character_mm_ / character_default_mm_; }
    // Current heights in device units.
    double character_height() const { return from_mm(character_mm_); }
    double symbol_height() const { return from_mm(symbol_mm_); }
    // A length in millimetres in device units of the stream's format.
    double from_mm(double mm) const;

    // Drawing, in device coordinates.  Clipped ones stay inside the viewport.
    void polyline(const std::vector<Point> &points, bool clipped = true);
    // Segments as pairs of points, stroked together.
    void segments(const std::vector<Point> &ends, bool clipped = true);
    void fill(const std::vector<Point> &points, Colour colour, bool clipped = true);
    // Several polygons filled as one region, so that shared edges leave no seams.
    void fill_all(const std::vector<std::vector<Point>> &polygons, Colour colour,
                  bool smooth = true, bool clipped = true);
    // A polygon filled and the edges of seam_edges (bit k: from point k to
    // k + 1) stroked in the same colour, so that a facet drawn after it on
    // such an edge meets it without a seam of what lies behind.
    static constexpr unsigned all_edges = ~0u;
    void facet(const std::vector<Point> &points, Colour colour, unsigned seam_edges = all_edges);
    void rectangle_outline(const Box &box);
    // The raster as one image, clipped to the viewport: cell (i, j) fills the
    // parallelogram with the corners origin + i across + j up to origin +
    // (i + 1) across + (j + 1) up, each cell one colour (nearest neighbour).
    void raster(const Raster &image, Point origin, Point across, Point up);
    // Text whose reference point is at justification (0 left, 0.5 centre, 1
    // right) along its baseline direction and half a character height above
    // the baseline; angle in degrees, counter-clockwise.
    void text(Point at, double angle, double justification, const std::string &text);
    double text_width(const std::string &text);
    // The marker of a point code (DRAWING.md lists them).
    void marker(Point at, int code, bool clipped = true);

private:
    cairo_t *page();
    void begin_page();
    // In a PNG page, the points with the lines of run points each moved
    // where they run along a pixel row or column, so that they come out
    // crisp (see on_pixel_grid); other pages draw them where they are.
    std::vector<Point> on_pixel_grid_where_axis_parallel(const std::vector<Point> &points,
                                                         std::size_t run, bool clipped) const;
    // Strokes the points as lines of run points each.
    void stroke(const std::vector<Point> &points, std::size_t run, bool clipped);
    void apply_pen(cairo_t *cr) const;
    void set_font(cairo_t *cr) const;
    void clip_to_viewport(cairo_t *cr) const;
    std::string page_file() const;
    // The file a page's bytes go to, opened by the canvas so that a failure
    // keeps the system's reason (errno) for the report.
    struct Output {
        std::FILE *file = nullptr;
        int error = 0;  // errno of the first failure, 0 while all is well
    };
    static cairo_status_t write_output(void *output, const unsigned char *data,
                                       unsigned int length);
    void open_output(const std::string &file);
    // Closes the output, and counts pages of file that could not be written
    // (cairo's status or the system's error), for close to report.
    void close_output(cairo_status_t status, const std::string &file, int pages);

    bool open_ = false;
    Format format_ = Format::Png;
    bool file_per_page_ = true;
    Output output_;
    std::string file_;
    int page_width_ = 800;
    int page_height_ = 600;
    int width_of_page_ = 800;  // the size of the page being drawn
    int height_of_page_ = 600;
    int pages_ = 0;
    int subx_ = 1;
    int suby_ = 1;
    int current_subpage_ = 0;      // 1-based; 0 before the first
    int unwritten_pages_ = 0;      // of the stream, reported when it closes
    std::string first_unwritten_;  // that page's file and the reason
    cairo_surface_t *surface_ = nullptr;
    cairo_t *cr_ = nullptr;

    double viewport_[4] = {0.0, 1.0, 0.0, 1.0};
    double window_[4] = {0.0, 1.0, 0.0, 1.0};
    Colours colours_;
    Colour colour_ = {0.0, 0.0, 0.0, 1.0};
    double width_ = 1.0;
    std::vector<double> dashes_;
    double character_default_mm_ = 3.5;
    double character_mm_ = 3.5;
    double symbol_default_mm_ = 2.5;
    double symbol_mm_ = 2.5;
};

}  // namespace zvdraw

#endif
