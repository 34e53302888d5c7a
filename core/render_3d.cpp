// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The 3-D calls: the world and view of c_zvw3d, the 3-D box, lines, points
// and polygons, and the surfaces over a grid.  A surface hides what lies
// behind it because its cells are drawn from the farthest to the nearest.
// How the option word is read is written down in DRAWING.md.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "render.h"

namespace zvdraw {

namespace {

constexpr double degree = 3.14159265358979323846 / 180.0;

// Bits of the option word of c_zvot3dc and c_zvsurf3d.
constexpr int lines_along_x = 0x1;
constexpr int lines_along_y = 0x2;
constexpr int colour_by_height = 0x4;
constexpr int base_contours = 0x8;
constexpr int surface_contours = 0x20;
constexpr int sides = 0x40;
constexpr int faceted = 0x80;
constexpr int mesh = 0x100;

Canvas &canvas() { return renderer().canvas; }
const View3d &view() { return renderer().view; }

double share(double value, double from, double to) {
    return to != from ? (value - from) / (to - from) : 0.5;
}

// The value of the coordinates at a fractional grid position.
double along(const std::vector<double> &coordinates, double position) {
    if (coordinates.empty()) return 0.0;
    const double last = static_cast<double>(coordinates.size() - 1);
    const double p = std::clamp(position, 0.0, last);
    const std::size_t k = std::min(static_cast<std::size_t>(p), coordinates.size() - 1);
    if (k + 1 >= coordinates.size()) return coordinates[k];
    return coordinates[k] + (p - k) * (coordinates[k + 1] - coordinates[k]);
}

// Whether an option text holds the letter, in either case.
bool has(const std::string &options, char letter) {
    return options.find(letter) != std::string::npos ||
           options.find(static_cast<char>(letter - 'a' + 'A')) != std::string::npos;
}

// The pen's colour as it was, put back when the reading is done.
class SavedColour {
public:
    SavedColour() : colour_(canvas().colour()) {}
    ~SavedColour() { canvas().set_colour(colour_); }
    SavedColour(const SavedColour &) = delete;
    SavedColour &operator=(const SavedColour &) = delete;
    Colour colour() const { return colour_; }

private:
    Colour colour_;
};

// A surface call: x[nx], y[ny], z[nx][ny], the option word and the levels.
struct Surface {
    explicit Surface(const Call &call)
        : x(reals(call, 0)),
          y(reals(call, 1)),
          z(call.args[2].rows),
          nx(std::min(whole(call, 3), static_cast<int>(x.size()))),
          ny(std::min(whole(call, 4), static_cast<int>(y.size()))),
          option(whole(call, 5)),
          levels(reals(call, 6)) {
        low = INFINITY;
        high = -INFINITY;
        for (int i = 0; i < nx; ++i) {
            for (int j = 0; j < ny; ++j) {
                const double value = element(z, i, j);
                if (!std::isfinite(value)) continue;
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
    }

    Point at(int i, int j) const { return world3(x[i], y[j], element(z, i, j)); }
    // Grid position (i, j), fractional, at height h.
    Point at(double i, double j, double h) const { return world3(along(x, i), along(y, j), h); }
    bool complete(int i, int j) const {
        return std::isfinite(element(z, i, j)) && std::isfinite(element(z, i + 1, j)) &&
               std::isfinite(element(z, i, j + 1)) && std::isfinite(element(z, i + 1, j + 1));
    }
    double mean(int i, int j) const {
        return 0.25 * (element(z, i, j) + element(z, i + 1, j) + element(z, i, j + 1) +
                       element(z, i + 1, j + 1));
    }
    // The colour of map 1 for a height, the data's range spread over the map.
    Colour by_height(double h) const {
        return canvas().colours().continuous(high > low ? (h - low) / (high - low) : 0.5);
    }
    bool asks(int bit) const { return (option & bit) != 0; }

    const std::vector<double> &x;
    const std::vector<double> &y;
    const Rows &z;
    int nx;
    int ny;
    int option;
    const std::vector<double> &levels;
    double low;
    double high;
};

struct Cell {
    int i;
    int j;
    double depth;  // of its centre
};

// The cells (i, j) of the surface that have four finite corners, the
// farthest from the viewer first, and which of them are drawn after which.
class FarToNear {
public:
    explicit FarToNear(const Surface &s) : nx_(s.nx), ny_(s.ny) {
        for (int i = 0; i + 1 < s.nx; ++i) {
            for (int j = 0; j + 1 < s.ny; ++j) {
                if (!s.complete(i, j)) continue;
                cells_.push_back(
                    {i, j, view().depth(0.5 * (s.x[i] + s.x[i + 1]), 0.5 * (s.y[j] + s.y[j + 1]))});
            }
        }
        std::stable_sort(cells_.begin(), cells_.end(),
                         [](const Cell &a, const Cell &b) { return a.depth > b.depth; });
        order_.assign(static_cast<std::size_t>(std::max(s.nx, 0)) * std::max(s.ny, 0), -1);
        for (std::size_t k = 0; k < cells_.size(); ++k) order_[index(cells_[k].i, cells_[k].j)] = k;
    }
    std::vector<Cell>::const_iterator begin() const { return cells_.begin(); }
    std::vector<Cell>::const_iterator end() const { return cells_.end(); }

    // The edges of the outline of the cell (cell_outline's: bit k from
    // corner k to k + 1) that it shares with a cell drawn after it, or with
    // none.  Only these are stroked with its fill: a later cell covers the
    // stroke, and on the surface's edge it keeps the surface whole to the
    // last pixel, while a stroke over an earlier cell would cut what was
    // drawn on that one.
    unsigned not_shared_with_earlier(const Cell &cell) const {
        const long long order = order_[index(cell.i, cell.j)];
        const int beside[4][2] = {
            {cell.i, cell.j - 1}, {cell.i + 1, cell.j}, {cell.i, cell.j + 1}, {cell.i - 1, cell.j}};
        unsigned edges = 0;
        for (unsigned k = 0; k < 4; ++k) {
            const int i = beside[k][0];
            const int j = beside[k][1];
            const bool outside = i < 0 || j < 0 || i + 1 >= nx_ || j + 1 >= ny_;
            if (outside || order_[index(i, j)] < 0 || order_[index(i, j)] > order) edges |= 1u << k;
        }
        return edges;
    }

private:
    std::size_t index(int i, int j) const { return static_cast<std::size_t>(i) * ny_ + j; }

    int nx_;
    int ny_;
    std::vector<Cell> cells_;
    std::vector<long long> order_;  // each cell's place in cells_, -1 where it is left out
};

std::vector<Point> cell_outline(const Surface &s, int i, int j) {
    return {s.at(i, j), s.at(i + 1, j), s.at(i + 1, j + 1), s.at(i, j + 1)};
}

// Contours of the levels over the whole grid on the base of the box, in the pen.
void contours_on_base(const Surface &s) {
    const double base = view().zmin;
    stroke_contours(s.z, 0, s.nx - 1, 0, s.ny - 1, s.levels,
                    [&s, base](double i, double j) { return s.at(i, j, base); });
}

// Contours of the levels across one cell, each at its own height, in the pen.
void contours_on_cell(const Surface &s, int i, int j) {
    for (double level : s.levels) {
        stroke_contours(s.z, i, i + 1, j, j + 1, {level},
                        [&s, level](double gi, double gj) { return s.at(gi, gj, level); });
    }
}

// The sides of the grid that face the viewer, from the surface's edge down
// to the base of the box: filled with the background, outlined in the pen.
void draw_sides(const Surface &s) {
    if (s.nx < 2 || s.ny < 2) return;  // no cells, no sides
    const View3d &v = view();
    const double base = v.zmin;
    const double sin_az = std::sin(v.az * degree);
    const double cos_az = std::cos(v.az * degree);
    const double sx = v.xmax >= v.xmin ? 1.0 : -1.0;
    const double sy = v.ymax >= v.ymin ? 1.0 : -1.0;
    // Each side: the grid line it runs along and the depth change of a step out of it.
    struct Side {
        bool along_x;
        int fixed;
        double outward_depth;
    };
    const Side all[] = {{false, 0, sx * sin_az},
                        {false, s.nx - 1, -sx * sin_az},
                        {true, 0, -sy * cos_az},
                        {true, s.ny - 1, sy * cos_az}};
    Canvas &c = canvas();
    for (const Side &side : all) {
        if (side.outward_depth >= 0.0) continue;
        const int count = side.along_x ? s.nx : s.ny;
        for (int k = 0; k + 1 < count; ++k) {
            const int i0 = side.along_x ? k : side.fixed;
            const int j0 = side.along_x ? side.fixed : k;
            const int i1 = side.along_x ? k + 1 : side.fixed;
            const int j1 = side.along_x ? side.fixed : k + 1;
            const double z0 = element(s.z, i0, j0);
            const double z1 = element(s.z, i1, j1);
            if (!std::isfinite(z0) || !std::isfinite(z1)) continue;
            const std::vector<Point> wall = {s.at(i0, j0), s.at(i1, j1),
                                             world3(s.x[i1], s.y[j1], base),
                                             world3(s.x[i0], s.y[j0], base)};
            c.facet(wall, c.colours().indexed(0));
            c.polyline({wall[0], wall[1], wall[2], wall[3], wall[0]});
        }
    }
}

// One axis of the 3-D box along an edge of the base from (x0, y0) to (x1,
// y1): the edge, ticks out of the base, numeric labels beyond the ticks and
// the axis text beyond the labels, each clear of what lies nearer the edge,
// measured across the edge on the page.
void base_axis(const std::string &options, const std::string &label, double tick, int axis,
               double x0, double y0, double x1, double y1) {
    const View3d &v = view();
    Canvas &c = canvas();
    const Point from = world3(x0, y0, v.zmin);
    const Point to = world3(x1, y1, v.zmin);
    if (has(options, 'b')) c.polyline({from, to}, false);
    // Out of the base: away from its centre, on the page.
    const Point centre = world3(0.5 * (v.xmin + v.xmax), 0.5 * (v.ymin + v.ymax), v.zmin);
    const Point middle{0.5 * (from.x + to.x), 0.5 * (from.y + to.y)};
    double ox = middle.x - centre.x;
    double oy = middle.y - centre.y;
    const double length = std::hypot(ox, oy);
    const double edge_length = std::hypot(to.x - from.x, to.y - from.y);
    if (length == 0.0 || edge_length == 0.0) return;
    ox /= length;
    oy /= length;
    // Across the edge on the page, on the side away from the base.
    double nx = (from.y - to.y) / edge_length;
    double ny = (to.x - from.x) / edge_length;
    if (nx * ox + ny * oy < 0.0) {
        nx = -nx;
        ny = -ny;
    }
    const double ch = c.character_height();
    const double tick_length = c.from_mm(2.0);
    const double gap = 0.5 * ch;
    // Text out of the base, justified so that it grows away from the edge.
    const double justification = 0.5 - 0.5 * std::clamp(ox * 1.5, -1.0, 1.0);
    // Writes the text beyond p where its box, clear across the edge from p,
    // begins; returns how far across the edge from p the box ends.
    const auto beyond = [&c, ch, nx, ny, justification](Point p, double clear,
                                                        const std::string &text) {
        const double width = c.text_width(text);
        const double left = -justification * width * nx;
        const double right = (1.0 - justification) * width * nx;
        const double nearest = std::min(left, right) - 0.5 * ch * std::fabs(ny);
        const double farthest = std::max(left, right) + 0.5 * ch * std::fabs(ny);
        const double shift = clear - nearest;
        c.text({p.x + nx * shift, p.y + ny * shift}, 0.0, justification, text);
        return shift + farthest;
    };
    // Labels start beyond the ends of the ticks.
    const double label_clear = tick_length * std::max(ox * nx + oy * ny, 0.0) + gap;
    double labels_end = 0.0;
    const bool along_x = axis == 1;
    const double from_value = along_x ? x0 : y0;
    const double to_value = along_x ? x1 : y1;
    const double step = tick > 0.0 ? tick : automatic_step(std::fabs(to_value - from_value));
    std::vector<Point> ticks;
    for (double value : multiples(from_value, to_value, step)) {
        const double f = share(value, from_value, to_value);
        const Point p{from.x + f * (to.x - from.x), from.y + f * (to.y - from.y)};
        if (has(options, 't')) {
            ticks.push_back(p);
            ticks.push_back({p.x + ox * tick_length, p.y + oy * tick_length});
        }
        if (has(options, 'n')) {
            labels_end =
                std::max(labels_end, beyond(p, label_clear, axis_label(axis, value, step)));
        }
    }
    c.segments(ticks, false);
    if (has(options, 'u')) beyond(middle, std::max(labels_end, label_clear) + gap, label);
}

// The vertical axis at a corner of the base: ticks and labels to its left
// (left = true) or right; no label at the foot where the base's own labels
// meet it (base_labelled).
void vertical_axis(const std::string &options, const std::string &label, double tick, Point foot,
                   Point head, bool left, bool labelled, bool base_labelled) {
    const View3d &v = view();
    Canvas &c = canvas();
    c.polyline({foot, head}, false);
    const double out = left ? -1.0 : 1.0;
    const double tick_length = c.from_mm(2.0);
    const double ch = c.character_height();
    const double step = tick > 0.0 ? tick : automatic_step(std::fabs(v.zmax - v.zmin));
    std::vector<Point> ticks;
    double widest = 0.0;
    for (double value : multiples(v.zmin, v.zmax, step)) {
        const double f = share(value, v.zmin, v.zmax);
        const Point p{foot.x + f * (head.x - foot.x), foot.y + f * (head.y - foot.y)};
        if (has(options, 't')) {
            ticks.push_back(p);
            ticks.push_back({p.x + out * tick_length, p.y});
        }
        if (labelled && !(base_labelled && f < 1e-9)) {
            const std::string text = axis_label(3, value, step);
            widest = std::max(widest, c.text_width(text));
            c.text({p.x + out * (tick_length + 0.5 * ch), p.y}, 0.0, left ? 1.0 : 0.0, text);
        }
    }
    c.segments(ticks, false);
    if (has(options, 'u') && left) {
        c.text({foot.x - tick_length - widest - 1.5 * ch, 0.5 * (foot.y + head.y)}, 90.0, 0.5,
               label);
    }
}

}  // namespace

View3d::Scaled View3d::scaled(double x, double y, double z) const {
    return {basex * (share(x, xmin, xmax) - 0.5), basey * (share(y, ymin, ymax) - 0.5),
            height * share(z, zmin, zmax)};
}

Point View3d::window(double x, double y, double z) const {
    const Scaled p = scaled(x, y, z);
    const double a = az * degree;
    const double e = alt * degree;
    const double deep = -p.u * std::sin(a) + p.v * std::cos(a);
    return {p.u * std::cos(a) + p.v * std::sin(a), p.w * std::cos(e) + deep * std::sin(e)};
}

double View3d::depth(double x, double y) const {
    const Scaled p = scaled(x, y, zmin);
    const double a = az * degree;
    return -p.u * std::sin(a) + p.v * std::cos(a);
}

Point world3(double x, double y, double z) {
    const Point p = renderer().view.window(x, y, z);
    return world(p.x, p.y);
}

void set_view(const Call &call) {
    View3d &v = renderer().view;
    v.basex = number(call, 0);
    v.basey = number(call, 1);
    v.height = number(call, 2);
    v.xmin = number(call, 3);
    v.xmax = number(call, 4);
    v.ymin = number(call, 5);
    v.ymax = number(call, 6);
    v.zmin = number(call, 7);
    v.zmax = number(call, 8);
    v.alt = number(call, 9);
    v.az = number(call, 10);
}

// The x axis along the edge of the base nearest the viewer, the y axis
// along the nearest edge across it, the z axis up the corner of the base
// leftmost on the page (b) and the rightmost (c).
void draw_box3(const Call &call) {
    const View3d &v = view();
    const double a = v.az * degree;
    const bool sx = v.xmax >= v.xmin;
    const bool sy = v.ymax >= v.ymin;
    // Depth falls with y when cos(az) < 0 and with x when sin(az) > 0.
    const double near_y = (std::cos(a) >= 0.0) == sy ? v.ymin : v.ymax;
    const double near_x = (std::sin(a) >= 0.0) == sx ? v.xmax : v.xmin;
    base_axis(text(call, 0), text(call, 1), number(call, 2), 1, v.xmin, near_y, v.xmax, near_y);
    base_axis(text(call, 4), text(call, 5), number(call, 6), 2, near_x, v.ymin, near_x, v.ymax);

    const double corners[4][2] = {
        {v.xmin, v.ymin}, {v.xmax, v.ymin}, {v.xmax, v.ymax}, {v.xmin, v.ymax}};
    int leftmost = 0;
    int rightmost = 0;
    for (int k = 1; k < 4; ++k) {
        const double column = world3(corners[k][0], corners[k][1], v.zmin).x;
        if (column < world3(corners[leftmost][0], corners[leftmost][1], v.zmin).x) leftmost = k;
        if (column > world3(corners[rightmost][0], corners[rightmost][1], v.zmin).x) rightmost = k;
    }
    const std::string &options = text(call, 8);
    const auto corner_axis = [&](int k, bool left, bool labelled) {
        vertical_axis(options, text(call, 9), number(call, 10),
                      world3(corners[k][0], corners[k][1], v.zmin),
                      world3(corners[k][0], corners[k][1], v.zmax), left, labelled,
                      has(text(call, 0), 'n') || has(text(call, 4), 'n'));
    };
    if (has(options, 'b')) corner_axis(leftmost, true, has(options, 'n'));
    if (has(options, 'c')) corner_axis(rightmost, false, has(options, 'm'));
}

void draw_line3(const Call &call) {
    const auto &x = reals(call, 1);
    const auto &y = reals(call, 2);
    const auto &z = reals(call, 3);
    std::vector<Point> points;
    for (std::size_t k = 0; k < std::min({x.size(), y.size(), z.size()}); ++k)
        points.push_back(world3(x[k], y[k], z[k]));
    canvas().polyline(points);
}

void draw_points3(const Call &call) {
    const auto &x = reals(call, 1);
    const auto &y = reals(call, 2);
    const auto &z = reals(call, 3);
    for (std::size_t k = 0; k < std::min({x.size(), y.size(), z.size()}); ++k)
        canvas().marker(world3(x[k], y[k], z[k]), whole(call, 4));
}

// The sides from point k to k + 1 whose draw flag is not 0.
void draw_polygon3(const Call &call) {
    const auto &x = reals(call, 1);
    const auto &y = reals(call, 2);
    const auto &z = reals(call, 3);
    const auto &flags = integers(call, 4);
    std::vector<Point> ends;
    const std::size_t n = std::min({x.size(), y.size(), z.size()});
    for (std::size_t k = 0; k + 1 < n && k < flags.size(); ++k) {
        if (flags[k] == 0) continue;
        ends.push_back(world3(x[k], y[k], z[k]));
        ends.push_back(world3(x[k + 1], y[k + 1], z[k + 1]));
    }
    canvas().segments(ends);
}

// Lines over the surface, each cell filled with the background first so
// that it hides the lines behind it.
void draw_plot3d(const Call &call) {
    const Surface s(call);
    Canvas &c = canvas();
    const SavedColour pen;
    const bool either = s.asks(lines_along_x) || s.asks(lines_along_y);
    const bool along_x = s.asks(mesh) || s.asks(lines_along_x) || !either;
    const bool along_y = s.asks(mesh) || s.asks(lines_along_y) || !either;
    if (s.asks(base_contours)) contours_on_base(s);
    const auto edge = [&](int i0, int j0, int i1, int j1) {
        if (s.asks(colour_by_height))
            c.set_colour(s.by_height(0.5 * (element(s.z, i0, j0) + element(s.z, i1, j1))));
        c.polyline({s.at(i0, j0), s.at(i1, j1)});
    };
    const FarToNear cells(s);
    for (const Cell &cell : cells) {
        const auto [i, j, depth] = cell;
        c.facet(cell_outline(s, i, j), c.colours().indexed(0), cells.not_shared_with_earlier(cell));
        if (along_x) {
            edge(i, j, i + 1, j);
            edge(i, j + 1, i + 1, j + 1);
        }
        if (along_y) {
            edge(i, j, i, j + 1);
            edge(i + 1, j, i + 1, j + 1);
        }
        c.set_colour(pen.colour());
        if (s.asks(surface_contours)) contours_on_cell(s, i, j);
    }
    if (s.asks(sides)) draw_sides(s);
}

// Filled cells: in map 1 by their mean height where the option word asks,
// otherwise grey, lighter the more a cell faces up.
void draw_surface3d(const Call &call) {
    const Surface s(call);
    Canvas &c = canvas();
    const SavedColour pen;
    if (s.asks(base_contours)) contours_on_base(s);
    const View3d &v = view();
    const FarToNear cells(s);
    for (const Cell &cell : cells) {
        const auto [i, j, depth] = cell;
        const std::vector<Point> outline = cell_outline(s, i, j);
        Colour fill;
        if (s.asks(colour_by_height)) {
            fill = s.by_height(s.mean(i, j));
        } else {
            const View3d::Scaled p00 = v.scaled(s.x[i], s.y[j], element(s.z, i, j));
            const View3d::Scaled p11 = v.scaled(s.x[i + 1], s.y[j + 1], element(s.z, i + 1, j + 1));
            const View3d::Scaled p10 = v.scaled(s.x[i + 1], s.y[j], element(s.z, i + 1, j));
            const View3d::Scaled p01 = v.scaled(s.x[i], s.y[j + 1], element(s.z, i, j + 1));
            // The normal of the cell from its diagonals; its upward share.
            const double au = p11.u - p00.u, av = p11.v - p00.v, aw = p11.w - p00.w;
            const double bu = p01.u - p10.u, bv = p01.v - p10.v, bw = p01.w - p10.w;
            const double nu = av * bw - aw * bv;
            const double nv = aw * bu - au * bw;
            const double nw = au * bv - av * bu;
            const double norm = std::sqrt(nu * nu + nv * nv + nw * nw);
            const double up = norm > 0.0 ? std::fabs(nw) / norm : 1.0;
            const double grey = 0.35 + 0.55 * up;
            fill = {grey, grey, grey, 1.0};
        }
        c.facet(outline, fill, cells.not_shared_with_earlier(cell));
        if (s.asks(faceted))
            c.polyline({outline[0], outline[1], outline[2], outline[3], outline[0]});
        if (s.asks(surface_contours)) contours_on_cell(s, i, j);
    }
    if (s.asks(sides)) draw_sides(s);
}

}  // namespace zvdraw
