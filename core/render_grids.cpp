// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The plots over grids: contours by marching squares, vector arrows, shaded
// ranges and images.  Grid positions (i, j), counted from 0, go through the
// transform handed over with the call to world coordinates.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "render.h"

namespace zvdraw {

namespace {

struct Vertex {
    double x;
    double y;
    double value;
};

Vertex between(const Vertex &a, const Vertex &b, double level) {
    const double t = (level - a.value) / (b.value - a.value);
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), level};
}

// The part of a polygon where value >= level (above) or value <= level.
std::vector<Vertex> clip(const std::vector<Vertex> &polygon, double level, bool above) {
    std::vector<Vertex> kept;
    const auto inside = [level, above](const Vertex &v) {
        return above ? v.value >= level : v.value <= level;
    };
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const Vertex &a = polygon[k];
        const Vertex &b = polygon[(k + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b)) kept.push_back(between(a, b, level));
    }
    return kept;
}

// Cell (i, j) as four triangles, each from one of its edges to its centre,
// over which the value is taken as linear; the centre takes the mean of the
// corners.  Contours and shaded ranges both follow these triangles, so that a
// saddle is decided by that mean for lines and fills alike.  False where a
// corner is not a finite number.
bool cell_triangles(const Rows &rows, int i, int j, Vertex (&triangles)[4][3]) {
    // Corners counter-clockwise.
    const Vertex corner[4] = {{double(i), double(j), element(rows, i, j)},
                              {double(i + 1), double(j), element(rows, i + 1, j)},
                              {double(i + 1), double(j + 1), element(rows, i + 1, j + 1)},
                              {double(i), double(j + 1), element(rows, i, j + 1)}};
    if (!std::all_of(corner, corner + 4, [](const Vertex &v) { return std::isfinite(v.value); }))
        return false;
    const Vertex centre{
        i + 0.5, j + 0.5,
        0.25 * (corner[0].value + corner[1].value + corner[2].value + corner[3].value)};
    for (int k = 0; k < 4; ++k) {
        triangles[k][0] = corner[k];
        triangles[k][1] = corner[(k + 1) % 4];
        triangles[k][2] = centre;
    }
    return true;
}

// The region of the grid where low <= value <= high, as polygons.
std::vector<std::vector<Point>> band(const Rows &rows, int nx, int ny, double low, double high,
                                     const Placement &place) {
    std::vector<std::vector<Point>> polygons;
    for (int i = 0; i + 1 < nx; ++i) {
        for (int j = 0; j + 1 < ny; ++j) {
            Vertex triangles[4][3];
            if (!cell_triangles(rows, i, j, triangles)) continue;
            // A cell wholly in the range is one polygon of its four corners.
            const auto in_range = [low, high](const Vertex(&triangle)[3]) {
                return triangle[0].value >= low && triangle[0].value <= high;
            };
            if (std::all_of(triangles, triangles + 4, in_range)) {
                polygons.push_back({place(triangles[0][0].x, triangles[0][0].y),
                                    place(triangles[1][0].x, triangles[1][0].y),
                                    place(triangles[2][0].x, triangles[2][0].y),
                                    place(triangles[3][0].x, triangles[3][0].y)});
                continue;
            }
            for (const auto &triangle : triangles) {
                const std::vector<Vertex> part =
                    clip(clip({triangle, triangle + 3}, low, true), high, false);
                if (part.size() < 3) continue;
                std::vector<Point> polygon;
                for (const Vertex &v : part) polygon.push_back(place(v.x, v.y));
                polygons.push_back(std::move(polygon));
            }
        }
    }
    return polygons;
}

// The placement of grid positions of a shade: through the transform when one
// came, otherwise spread evenly over xmin..xmax and ymin..ymax.
Placement shade_placement(const Call &call, std::size_t transform_at) {
    const GridTransform transform = grid_transform(call, transform_at);
    const int nx = whole(call, 1);
    const int ny = whole(call, 2);
    const double xmin = number(call, 4);
    const double xmax = number(call, 5);
    const double ymin = number(call, 6);
    const double ymax = number(call, 7);
    return [=](double x, double y) {
        if (transform.function != nullptr) {
            const Point p = transform(x, y);
            return world(p.x, p.y);
        }
        return world(nx > 1 ? xmin + x * (xmax - xmin) / (nx - 1) : xmin,
                     ny > 1 ? ymin + y * (ymax - ymin) / (ny - 1) : ymin);
    };
}

}  // namespace

namespace {

// The contour at level over the grid positions i0..i1, j0..j1 as pairs of
// ends: in each triangle of a cell that the level crosses, the line between
// the two crossings.
std::vector<Point> contour_ends(const Rows &rows, int i0, int i1, int j0, int j1, double level,
                                const Placement &place) {
    std::vector<Point> ends;
    for (int i = i0; i < i1; ++i) {
        for (int j = j0; j < j1; ++j) {
            Vertex triangles[4][3];
            if (!cell_triangles(rows, i, j, triangles)) continue;
            for (const auto &triangle : triangles) {
                for (int k = 0; k < 3; ++k) {
                    const Vertex &a = triangle[k];
                    const Vertex &b = triangle[(k + 1) % 3];
                    if ((a.value >= level) == (b.value >= level)) continue;
                    const Vertex crossing = between(a, b, level);
                    ends.push_back(place(crossing.x, crossing.y));
                }
            }
        }
    }
    return ends;
}

constexpr double pi = 3.14159265358979323846;

// A level with the significant digits asked, with an exponent from the
// limit on.
std::string level_text(double level, int limit_exponent, int significant_digits) {
    if (level == 0.0 || !std::isfinite(level)) return level == 0.0 ? "0" : "";
    const int digits = std::max(significant_digits, 1);
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(level))));
    char buffer[64];
    if (std::abs(exponent) >= std::max(limit_exponent, 1)) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, level);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.*f", std::max(digits - 1 - exponent, 0), level);
    }
    return buffer;
}

// Writes the level beside its contour, at the middles of the contour's
// pieces in the order they were found: each label along its piece (turned
// to read from left to right, or upwards), its middle offset plus half its height above
// the line, wholly inside the viewport, and at least the spacing and three
// label widths from the labels of the same level before it, and two label
// heights from those of the other levels.
void label_contour(const std::vector<Point> &ends, double level, std::vector<Point> &placed) {
    Canvas &canvas = renderer().canvas;
    const ContourLabels &settings = renderer().contour_labels;
    const std::string label =
        level_text(level, settings.limit_exponent, settings.significant_digits);
    if (label.empty()) return;
    const Box v = canvas.viewport();
    const double width = canvas.text_width(label);
    const double height = canvas.character_height();
    const double apart = std::max(settings.spacing * (v.right - v.left), 3.0 * width);
    const double reach = 0.5 * std::hypot(width, height);
    // How far the label's middle lies from its line.
    const double out = settings.offset * (v.right - v.left) + 0.5 * height;
    const std::size_t first_of_level = placed.size();
    for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {
        const Point &a = ends[k];
        const Point &b = ends[k + 1];
        if (a.x == b.x && a.y == b.y) continue;
        double angle = std::atan2(a.y - b.y, b.x - a.x);
        if (angle > pi / 2) angle -= pi;
        if (angle <= -pi / 2) angle += pi;
        const Point at{0.5 * (a.x + b.x) - out * std::sin(angle),
                       0.5 * (a.y + b.y) - out * std::cos(angle)};
        if (at.x - reach < v.left || at.x + reach > v.right || at.y - reach < v.top ||
            at.y + reach > v.bottom) {
            continue;
        }
        const auto near = [&at](const Point &p, double distance) {
            return std::hypot(p.x - at.x, p.y - at.y) < distance;
        };
        bool crowded = false;
        for (std::size_t m = 0; m < placed.size() && !crowded; ++m)
            crowded = near(placed[m], m < first_of_level ? 2.0 * height : apart);
        if (crowded) continue;
        placed.push_back(at);
        canvas.text(at, angle * 180.0 / pi, 0.5, label);
    }
}

}  // namespace

// The contours of the levels over the grid positions i0..i1, j0..j1, stroked
// together.
void stroke_contours(const Rows &rows, int i0, int i1, int j0, int j1,
                     const std::vector<double> &levels, const Placement &place) {
    std::vector<Point> ends;
    for (double level : levels) {
        const std::vector<Point> of_level = contour_ends(rows, i0, i1, j0, j1, level, place);
        ends.insert(ends.end(), of_level.begin(), of_level.end());
    }
    renderer().canvas.segments(ends);
}

// The range bounds are 1-based and inclusive; they are kept inside the grid.
void draw_contours(const Call &call) {
    const Rows &rows = call.args[1].rows;
    const int nx = whole(call, 2);
    const int ny = whole(call, 3);
    const int i0 = std::max(whole(call, 4) - 1, 0);
    const int i1 = std::min(whole(call, 5) - 1, nx - 1);
    const int j0 = std::max(whole(call, 6) - 1, 0);
    const int j1 = std::min(whole(call, 7) - 1, ny - 1);
    const GridTransform transform = grid_transform(call, 10);
    const Placement place = [&transform](double x, double y) {
        const Point p = transform(x, y);
        return world(p.x, p.y);
    };
    const std::vector<double> &levels = reals(call, 8);
    stroke_contours(rows, i0, i1, j0, j1, levels, place);
    const ContourLabels &labels = renderer().contour_labels;
    if (!labels.active) return;
    Canvas &canvas = renderer().canvas;
    const double saved_scale = canvas.character_scale();
    canvas.set_character_size(0.0, saved_scale * labels.size);
    std::vector<Point> placed;
    for (double level : levels)
        label_contour(contour_ends(rows, i0, i1, j0, j1, level, place), level, placed);
    canvas.set_character_size(0.0, saved_scale);
}

// An arrow from each grid position, the components times the scale in world
// units.  Scale 0 makes the longest arrow as long as the grid spacing at the
// first cell; a negative scale takes that length times its size.
void draw_vectors(const Call &call) {
    const Rows &u = call.args[1].rows;
    const Rows &v = call.args[2].rows;
    const int nx = whole(call, 3);
    const int ny = whole(call, 4);
    double scale = number(call, 5);
    const GridTransform transform = grid_transform(call, 6);
    if (scale <= 0.0) {
        double longest = 0.0;
        for (int i = 0; i < nx; ++i) {
            for (int j = 0; j < ny; ++j)
                longest = std::max(longest, std::hypot(element(u, i, j), element(v, i, j)));
        }
        const Point origin = transform(0.0, 0.0);
        const Point across = transform(nx > 1 ? 1.0 : 0.0, 0.0);
        const Point up = transform(0.0, ny > 1 ? 1.0 : 0.0);
        double spacing = std::hypot(across.x - origin.x, across.y - origin.y);
        const double spacing_y = std::hypot(up.x - origin.x, up.y - origin.y);
        if (spacing == 0.0 || (spacing_y > 0.0 && spacing_y < spacing)) spacing = spacing_y;
        const double automatic = longest > 0.0 && spacing > 0.0 ? spacing / longest : 0.0;
        scale = scale == 0.0 ? automatic : -scale * automatic;
    }
    std::vector<Point> ends;
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            const double du = element(u, i, j);
            const double dv = element(v, i, j);
            if (!std::isfinite(du) || !std::isfinite(dv) || (du == 0.0 && dv == 0.0)) continue;
            const Point tail_world = transform(i, j);
            const Point tail = world(tail_world.x, tail_world.y);
            const Point head = world(tail_world.x + scale * du, tail_world.y + scale * dv);
            ends.push_back(tail);
            ends.push_back(head);
            // Two barbs, a third of the arrow long, 25 degrees off its shaft.
            const double dx = tail.x - head.x;
            const double dy = tail.y - head.y;
            for (double turn : {0.436, -0.436}) {
                ends.push_back(head);
                ends.push_back({head.x + (dx * std::cos(turn) - dy * std::sin(turn)) / 3.0,
                                head.y + (dx * std::sin(turn) + dy * std::cos(turn)) / 3.0});
            }
        }
    }
    renderer().canvas.segments(ends);
}

// One range, shade_min to shade_max, filled with colour shade_colour of map 0
// (shade_cmap 0) or at that position of map 1.
void draw_shade(const Call &call) {
    Canvas &canvas = renderer().canvas;
    const int cmap = whole(call, 10);
    const double colour = number(call, 11);
    const Colour fill = cmap == 0 ? canvas.colours().indexed(static_cast<int>(colour))
                                  : canvas.colours().continuous(colour);
    canvas.fill_all(band(call.args[0].rows, whole(call, 1), whole(call, 2), number(call, 8),
                         number(call, 9), shade_placement(call, 19)),
                    fill);
}

// Each range between neighbouring levels filled with map 1, from position 0
// for the first range to 1 for the last (levels in increasing order); contour lines at the levels in
// contour_colour where contour_width is above 0.
void draw_shades(const Call &call) {
    Canvas &canvas = renderer().canvas;
    const Rows &rows = call.args[0].rows;
    const int nx = whole(call, 1);
    const int ny = whole(call, 2);
    const std::vector<double> &levels = reals(call, 8);
    const Placement place = shade_placement(call, 15);
    const std::size_t ranges = levels.size() > 1 ? levels.size() - 1 : 0;
    // Each range is painted up to the top level, so that the next range
    // covers its smoothed top edge and no background shows between them.
    for (std::size_t k = 0; k < ranges; ++k) {
        const double position = ranges > 1 ? static_cast<double>(k) / (ranges - 1) : 0.0;
        canvas.fill_all(band(rows, nx, ny, levels[k], levels.back(), place),
                        canvas.colours().continuous(position));
    }
    if (number(call, 12) <= 0.0) return;
    const Colour saved_colour = canvas.colour();
    const double saved_width = canvas.width();
    canvas.set_colour(canvas.colours().indexed(whole(call, 11)));
    canvas.set_width(number(call, 12));
    stroke_contours(rows, 0, nx - 1, 0, ny - 1, levels, place);
    canvas.set_colour(saved_colour);
    canvas.set_width(saved_width);
}

namespace {

// The cells of an image: nx by ny equal parts of xmin..xmax by ymin..ymax.
struct ImageGrid {
    explicit ImageGrid(const Call &call)
        : rows(call.args[0].rows),
          nx(whole(call, 1)),
          ny(whole(call, 2)),
          xmin(number(call, 3)),
          dx(nx > 0 ? (number(call, 4) - xmin) / nx : 0.0),
          ymin(number(call, 5)),
          dy(ny > 0 ? (number(call, 6) - ymin) / ny : 0.0) {}
    Point corner(int i, int j) const { return world(xmin + i * dx, ymin + j * dy); }

    const Rows &rows;
    int nx;
    int ny;
    double xmin;
    double dx;
    double ymin;
    double dy;
};

// Whether the corners corner(i, j), 0 <= i <= nx, 0 <= j <= ny, lie on the
// parallelogram grid origin + i across + j up (to a hundredth of a device
// unit), as they do unless a transform bends the grid.
template <typename Corner>
bool on_parallelogram_grid(int nx, int ny, const Corner &corner, Point origin, Point across,
                           Point up) {
    for (int i = 0; i <= nx; ++i) {
        for (int j = 0; j <= ny; ++j) {
            const Point p = corner(i, j);
            if (!(std::hypot(p.x - (origin.x + i * across.x + j * up.x),
                             p.y - (origin.y + i * across.y + j * up.y)) < 0.01)) {
                return false;
            }
        }
    }
    return true;
}

// Paints the cells of an image: cell (i, j) has the corners corner(i, j) to
// corner(i + 1, j + 1) and the map 1 colour at position(i, j) (clamped), or
// is left out where position has none.  On a parallelogram grid the cells
// are one raster, so that cells of one colour meet without seams in every
// viewer; a grid that a transform bends has each cell filled on its own.
template <typename Corner, typename Position>
void paint_cells(int nx, int ny, const Corner &corner, const Position &position) {
    if (nx <= 0 || ny <= 0) return;
    Canvas &canvas = renderer().canvas;
    const Colour left_out{0.0, 0.0, 0.0, 0.0};
    Raster image{nx, ny, std::vector<Colour>(static_cast<std::size_t>(nx) * ny, left_out)};
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const std::optional<double> p = position(i, j);
            if (p) {
                image.cells[static_cast<std::size_t>(j) * nx + i] =
                    canvas.colours().continuous(std::clamp(*p, 0.0, 1.0));
            }
        }
    }
    const Point origin = corner(0, 0);
    const Point far_x = corner(nx, 0);
    const Point far_y = corner(0, ny);
    const Point across{(far_x.x - origin.x) / nx, (far_x.y - origin.y) / nx};
    const Point up{(far_y.x - origin.x) / ny, (far_y.y - origin.y) / ny};
    if (on_parallelogram_grid(nx, ny, corner, origin, across, up)) {
        canvas.raster(image, origin, across, up);
        return;
    }
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const Colour &colour = image.cells[static_cast<std::size_t>(j) * nx + i];
            if (colour.a == 0.0) continue;
            canvas.fill_all(
                {{corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)}}, colour,
                false);
        }
    }
}

// The lowest and highest finite values of the image, for a range that is empty.
void data_range(const Rows &rows, double &low, double &high) {
    if (high > low) return;
    low = INFINITY;
    high = -INFINITY;
    for (const auto &row : rows) {
        for (double value : row) {
            if (!std::isfinite(value)) continue;
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
}

}  // namespace

// Cell (i, j) covers the i-th of nx equal parts of xmin..xmax and the j-th of
// ny of ymin..ymax, coloured from map 1 by its value between zmin and zmax
// (clamped).  Only the cells whose centres lie in dxmin..dxmax, dymin..dymax
// are drawn.
void draw_image(const Call &call) {
    const ImageGrid grid(call);
    double zmin = number(call, 7);
    double zmax = number(call, 8);
    data_range(grid.rows, zmin, zmax);
    const auto corner = [&grid](int i, int j) { return grid.corner(i, j); };
    const auto within = [](double value, double a, double b) {
        return value >= std::min(a, b) && value <= std::max(a, b);
    };
    const auto position = [&](int i, int j) -> std::optional<double> {
        const double value = element(grid.rows, i, j);
        if (!std::isfinite(value) ||
            !within(grid.xmin + (i + 0.5) * grid.dx, number(call, 9), number(call, 10)) ||
            !within(grid.ymin + (j + 0.5) * grid.dy, number(call, 11), number(call, 12))) {
            return std::nullopt;
        }
        return zmax > zmin ? (value - zmin) / (zmax - zmin) : 0.5;
    };
    paint_cells(grid.nx, grid.ny, corner, position);
}

// Cells whose value lies in zmin..zmax are drawn, coloured from map 1 by the
// value between valuemin and valuemax.  The corners of cell (i, j) are the
// grid positions (i, j) .. (i + 1, j + 1) through the transform; without one
// (or with zvtr0, which maps nothing) they are spread over xmin..xmax and
// ymin..ymax as for the plain image.
void draw_image_fr(const Call &call) {
    const ImageGrid grid(call);
    const double zmin = number(call, 7);
    const double zmax = number(call, 8);
    double low = number(call, 9);
    double high = number(call, 10);
    data_range(grid.rows, low, high);
    const GridTransform transform = grid_transform(call, 11);
    const auto corner = [&](int i, int j) {
        if (transform.function == nullptr || transform.identity) return grid.corner(i, j);
        const Point p = transform(i, j);
        return world(p.x, p.y);
    };
    const auto position = [&](int i, int j) -> std::optional<double> {
        const double value = element(grid.rows, i, j);
        if (!(value >= zmin && value <= zmax)) return std::nullopt;
        return high > low ? (value - low) / (high - low) : 0.5;
    };
    paint_cells(grid.nx, grid.ny, corner, position);
}

}  // namespace zvdraw
