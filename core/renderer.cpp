// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The renderer: reads each logged call the plain way its name and arguments
// suggest and draws it on the canvas.  How each call is read is written down
// in DRAWING.md.  Calls it has no reading for are left alone.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "devices.h"
#include "drawing.h"
#include "render.h"

namespace zvdraw {

namespace {

const std::vector<double> no_reals;
const std::vector<long long> no_integers;
const std::string no_text;

Colour rgb(long long r, long long g, long long b, double alpha = 1.0) {
    return {static_cast<double>(r) / 255.0, static_cast<double>(g) / 255.0,
            static_cast<double>(b) / 255.0, alpha};
}

Canvas &canvas() { return renderer().canvas; }

std::vector<Point> world_points(const std::vector<double> &x, const std::vector<double> &y) {
    std::vector<Point> points;
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) points.push_back(world(x[i], y[i]));
    return points;
}

// Device, stream and pages.

// The extension of a file name (after the last dot of its last part), in
// lower case; empty when it has none.
std::string extension_of(const std::string &file) {
    const std::size_t slash = file.find_last_of('/');
    const std::size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string extension = file.substr(dot + 1);
    for (char &c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// Sets the device, naming one the stand-in does not draw for.
void choose_device(const std::string &operation, const std::string &device) {
    renderer().device = device;
    if (!device.empty() && find_device(device) == nullptr)
        zvcore::report(operation + ": no device '" + device + "'; the stand-in draws " +
                       device_names());
}

// Opens the stream for the device chosen, unless a file name is given
// without a device or with another device's extension: then nothing is
// drawn, and that is said once.  An unknown device was named when chosen.
void open_stream(const std::string &operation) {
    Renderer &r = renderer();
    const Device *device = find_device(r.device);
    if (r.device.empty() && !r.file.empty()) {
        zvcore::report(operation + ": no device for the file '" + r.file +
                       "', so nothing is drawn; choose one with zvsdev: the stand-in draws " +
                       device_names());
        return;
    }
    if (device == nullptr) return;
    const std::string extension = extension_of(r.file);
    if (!extension.empty() && extension != device->name) {
        zvcore::report(operation + ": device " + r.device + " writes ." + r.device +
                       " files, not '" + r.file + "', so nothing is drawn");
        return;
    }
    r.canvas.open(*device, r.file.empty() ? "zevrix." + r.device : r.file);
}

void start(const Call &call) {
    choose_device("zvstart", text(call, 0));
    canvas().set_subpages(whole(call, 1), whole(call, 2));
    open_stream("zvstart");
}

void begin_page(const Call &) {
    canvas().end_page();
    canvas().advance(0);
}

// Viewport, window and the standard environment.

// Numeric label of value on an axis ticked every step: as many decimals as
// the step needs.
std::string number_label(double value, double step) {
    int decimals = 0;
    while (decimals < 8) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, std::fabs(scaled))) break;
        ++decimals;
    }
    if (std::fabs(value) < 1e-9 * step) value = 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

}  // namespace

// From the registered label function when there is one.
std::string axis_label(int axis, double value, double step) {
    const Renderer &r = renderer();
    if (r.label == nullptr) return number_label(value, step);
    constexpr int length = 40;
    char buffer[length + 1] = {};
    r.label(axis, value, buffer, length, r.label_data);
    return buffer;
}

double automatic_step(double span) {
    if (!(span > 0.0) || !std::isfinite(span)) return 0.0;
    const double raw = span / 5.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double leading = raw / magnitude;
    const double nice = leading < 1.5 ? 1.0 : leading < 3.5 ? 2.0 : leading < 7.5 ? 5.0 : 10.0;
    return nice * magnitude;
}

std::vector<double> multiples(double a, double b, double step) {
    std::vector<double> values;
    if (!(step > 0.0)) return values;
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    const double slack = 1e-9 * (high - low);
    const double first = std::ceil((low - slack) / step);
    const double last = std::floor((high + slack) / step);
    if (last - first > 10000.0) return values;
    // k = 0 may come out as -0, which a label procedure would write as "-0".
    for (double k = first; k <= last; k += 1.0) values.push_back(k == 0.0 ? 0.0 : k * step);
    return values;
}

namespace {

// The letters of an axis option text.
struct AxisOptions {
    bool near_edge = false;    // b: the bottom or left edge (the axis line for zvaxes)
    bool far_edge = false;     // c: the top or right edge
    bool zero = false;         // a: a line through zero
    bool grid = false;         // g: lines across at the major ticks
    bool major = false;        // t
    bool minor = false;        // s
    bool near_labels = false;  // n
    bool far_labels = false;   // m
    bool outward = false;      // i: ticks out of the viewport
    bool upright = false;      // v: y labels written horizontally
    explicit AxisOptions(const std::string &letters) {
        for (char c : letters) {
            switch (c) {
                case 'b':
                case 'B':
                    near_edge = true;
                    break;
                case 'c':
                case 'C':
                    far_edge = true;
                    break;
                case 'a':
                case 'A':
                    zero = true;
                    break;
                case 'g':
                case 'G':
                    grid = true;
                    break;
                case 't':
                case 'T':
                    major = true;
                    break;
                case 's':
                case 'S':
                    minor = true;
                    break;
                case 'n':
                case 'N':
                    near_labels = true;
                    break;
                case 'm':
                case 'M':
                    far_labels = true;
                    break;
                case 'i':
                case 'I':
                    outward = true;
                    break;
                case 'v':
                case 'V':
                    upright = true;
                    break;
                default:
                    break;
            }
        }
    }
};

// One axis of a box.  horizontal: the x axis, whose lines run along device x.
// near_line is the device position across the axis of its near line (the
// bottom or left edge, or the axis through the other axis' origin).
void draw_axis(bool horizontal, const AxisOptions &o, double tick, int nsub, double near_line) {
    Canvas &c = canvas();
    const Box v = c.viewport();
    const double *w = c.window();
    const double from = horizontal ? w[0] : w[2];
    const double to = horizontal ? w[1] : w[3];
    const double step = tick > 0.0 ? tick : automatic_step(std::fabs(to - from));
    const int minor_count = nsub > 0 ? nsub : 5;
    const double far_line = horizontal ? v.top : v.right;
    // Device position along the axis of a world value.
    const auto along = [&](double value) {
        return horizontal ? c.world_to_device(value, w[2]).x : c.world_to_device(w[0], value).y;
    };
    const auto at = [horizontal](double a, double across) {
        return horizontal ? Point{a, across} : Point{across, a};
    };
    const double start = horizontal ? v.left : v.bottom;
    const double end = horizontal ? v.right : v.top;
    // Inward from the near line is up (x axis) or right (y axis).
    const double inward = horizontal ? -1.0 : 1.0;
    const double major_length = c.from_mm(2.0) * (o.outward ? -1.0 : 1.0);

    std::vector<Point> ends;
    const auto line_at = [&](double across) {
        ends.push_back(at(start, across));
        ends.push_back(at(end, across));
    };
    const auto ticks_at = [&](double across, double direction) {
        for (double value : multiples(from, to, step)) {
            if (o.major) {
                ends.push_back(at(along(value), across));
                ends.push_back(at(along(value), across + direction * major_length));
            }
        }
        if (!o.minor) return;
        for (double value : multiples(from, to, step / minor_count)) {
            ends.push_back(at(along(value), across));
            ends.push_back(at(along(value), across + direction * 0.5 * major_length));
        }
    };
    if (o.near_edge) {
        line_at(near_line);
        ticks_at(near_line, inward);
    }
    if (o.far_edge) {
        line_at(far_line);
        ticks_at(far_line, -inward);
    }
    // The x options' zero line is the line y = 0, across the x axis: it is
    // drawn when the other axis' range holds 0.
    const double across_from = horizontal ? w[2] : w[0];
    const double across_to = horizontal ? w[3] : w[1];
    if (o.zero && std::min(across_from, across_to) <= 0.0 &&
        std::max(across_from, across_to) >= 0.0) {
        const Point zero = c.world_to_device(0.0, 0.0);
        const double a0 = horizontal ? zero.y : zero.x;
        ends.push_back(horizontal ? Point{v.left, a0} : Point{a0, v.bottom});
        ends.push_back(horizontal ? Point{v.right, a0} : Point{a0, v.top});
    }
    if (o.grid) {
        for (double value : multiples(from, to, step)) {
            ends.push_back(at(along(value), horizontal ? v.bottom : v.left));
            ends.push_back(at(along(value), horizontal ? v.top : v.right));
        }
    }
    c.segments(ends, false);
    if (!o.near_labels && !o.far_labels) return;

    const double ch = c.character_height();
    const int axis = horizontal ? 1 : 2;
    for (double value : multiples(from, to, step)) {
        const std::string label = axis_label(axis, value, step);
        const double a = along(value);
        if (horizontal) {
            if (o.near_labels) c.text(at(a, near_line + 1.5 * ch), 0.0, 0.5, label);
            if (o.far_labels) c.text(at(a, far_line - 1.5 * ch), 0.0, 0.5, label);
        } else if (o.upright) {
            if (o.near_labels) c.text(at(a, near_line - 1.0 * ch), 0.0, 1.0, label);
            if (o.far_labels) c.text(at(a, far_line + 1.0 * ch), 0.0, 0.0, label);
        } else {
            if (o.near_labels) c.text(at(a, near_line - 1.5 * ch), 90.0, 0.5, label);
            if (o.far_labels) c.text(at(a, far_line + 1.5 * ch), 90.0, 0.5, label);
        }
    }
}

void draw_box(const std::string &xoptions, double xtick, int nxsub, const std::string &yoptions,
              double ytick, int nysub) {
    const Box v = canvas().viewport();
    draw_axis(true, AxisOptions(xoptions), xtick, nxsub, v.bottom);
    draw_axis(false, AxisOptions(yoptions), ytick, nysub, v.left);
}

void box(const Call &call) {
    draw_box(text(call, 0), number(call, 1), whole(call, 2), text(call, 3), number(call, 4),
             whole(call, 5));
}

// The axes cross at the world point (x0, y0).
void axes(const Call &call) {
    const Point origin = canvas().world_to_device(number(call, 0), number(call, 1));
    draw_axis(true, AxisOptions(text(call, 2)), number(call, 3), whole(call, 4), origin.y);
    draw_axis(false, AxisOptions(text(call, 5)), number(call, 6), whole(call, 7), origin.x);
}

void environment(const Call &call) {
    Canvas &c = canvas();
    c.advance(0);
    c.set_standard_viewport();
    c.set_window(number(call, 0), number(call, 1), number(call, 2), number(call, 3));
    if (whole(call, 4) == 1) c.equalise_scales();
    const int axis = whole(call, 5);
    if (axis <= -2) return;
    if (axis == -1) {
        draw_box("bc", 0.0, 0, "bc", 0.0, 0);
        return;
    }
    const std::string extra = axis == 0 ? "" : axis == 1 ? "a" : "ag";
    draw_box("bcnst" + extra, 0.0, 0, "bcnstv" + extra, 0.0, 0);
}

// Text.

// side holds b, t, l or r (and v for text written across a side edge);
// displacement in character heights out of the viewport, position along the
// edge from 0 to 1.
void margin_text(const std::string &side, double displacement, double position,
                 double justification, const std::string &string) {
    Canvas &c = canvas();
    const Box v = c.viewport();
    const double d = displacement * c.character_height();
    const bool across = side.find_first_of("vV") != std::string::npos;
    const auto has = [&side](const char *letters) {
        return side.find_first_of(letters) != std::string::npos;
    };
    const double x = v.left + position * (v.right - v.left);
    const double y = v.bottom - position * (v.bottom - v.top);
    if (has("bB")) {
        c.text({x, v.bottom + d}, 0.0, justification, string);
    } else if (has("tT")) {
        c.text({x, v.top - d}, 0.0, justification, string);
    } else if (has("lL")) {
        c.text({v.left - d, y}, across ? 0.0 : 90.0, justification, string);
    } else if (has("rR")) {
        c.text({v.right + d, y}, across ? 0.0 : 90.0, justification, string);
    }
}

void labels(const Call &call) {
    margin_text("b", 3.2, 0.5, 0.5, text(call, 0));
    margin_text("l", 5.0, 0.5, 0.5, text(call, 1));
    margin_text("t", 2.0, 0.5, 0.5, text(call, 2));
}

void mtex(const Call &call) {
    margin_text(text(call, 0), number(call, 1), number(call, 2), number(call, 3), text(call, 4));
}

// Text at a world point, along the world direction (dx, dy).
void ptex(const Call &call) {
    const double x = number(call, 0);
    const double y = number(call, 1);
    const Point at = world(x, y);
    const Point toward = world(x + number(call, 2), y + number(call, 3));
    const double dx = toward.x - at.x;
    const double dy = at.y - toward.y;
    const double angle =
        dx == 0.0 && dy == 0.0 ? 0.0 : std::atan2(dy, dx) * 180.0 / 3.14159265358979323846;
    canvas().text(at, angle, number(call, 4), text(call, 5));
}

// The text is centred on each point.
void string_at_points(const Call &call) {
    for (const Point &p : world_points(reals(call, 1), reals(call, 2))) {
        canvas().text(p, 0.0, 0.5, text(call, 3));
    }
}

// Lines, points and areas.

void line(const Call &call) { canvas().polyline(world_points(reals(call, 1), reals(call, 2))); }

void join(const Call &call) {
    canvas().polyline(
        {world(number(call, 0), number(call, 1)), world(number(call, 2), number(call, 3))});
}

void path(const Call &call) {
    canvas().polyline(
        {world(number(call, 1), number(call, 2)), world(number(call, 3), number(call, 4))});
}

void fill(const Call &call) {
    canvas().fill(world_points(reals(call, 1), reals(call, 2)), canvas().colour());
}

void points(const Call &call) {
    for (const Point &p : world_points(reals(call, 1), reals(call, 2)))
        canvas().marker(p, whole(call, 3));
}

// Error bars from low[i] to high[i] at at[i], with short caps.
void error_bars(const std::vector<double> &low, const std::vector<double> &high,
                const std::vector<double> &at, bool horizontal) {
    const double cap = canvas().from_mm(1.0);
    std::vector<Point> ends;
    for (std::size_t i = 0; i < std::min({low.size(), high.size(), at.size()}); ++i) {
        const Point from = horizontal ? world(low[i], at[i]) : world(at[i], low[i]);
        const Point to = horizontal ? world(high[i], at[i]) : world(at[i], high[i]);
        ends.push_back(from);
        ends.push_back(to);
        for (const Point &end : {from, to}) {
            ends.push_back(horizontal ? Point{end.x, end.y - cap} : Point{end.x - cap, end.y});
            ends.push_back(horizontal ? Point{end.x, end.y + cap} : Point{end.x + cap, end.y});
        }
    }
    canvas().segments(ends);
}

// Bars from the x axis: bar i spans left[i] to left[i + 1] at height y[i].
void bars(const std::vector<double> &left, const std::vector<double> &height) {
    std::vector<Point> outline;
    for (std::size_t i = 0; i + 1 < left.size() && i < height.size(); ++i) {
        outline.push_back(world(left[i], 0.0));
        outline.push_back(world(left[i], height[i]));
        outline.push_back(world(left[i + 1], height[i]));
        outline.push_back(world(left[i + 1], 0.0));
    }
    canvas().polyline(outline);
}

// The data counted into bins equal parts of min to max; values outside are
// not counted.
void histogram(const Call &call) {
    const auto &data = reals(call, 1);
    const double min = number(call, 2);
    const double max = number(call, 3);
    const int bins = whole(call, 4);
    if (bins <= 0 || !(max > min)) return;
    const double width = (max - min) / bins;
    std::vector<double> counts(static_cast<std::size_t>(bins), 0.0);
    for (double value : data) {
        if (!(value >= min && value <= max)) continue;
        const int k = std::min(static_cast<int>((value - min) / width), bins - 1);
        counts[static_cast<std::size_t>(k)] += 1.0;
    }
    std::vector<double> left;
    for (int k = 0; k <= bins; ++k) left.push_back(min + k * width);
    bars(left, counts);
}

// x holds the left edge of each bin; the last bin is as wide as the one before.
void binned(const Call &call) {
    std::vector<double> left = reals(call, 1);
    if (left.empty()) return;
    const double width = left.size() > 1 ? left[left.size() - 1] - left[left.size() - 2] : 1.0;
    left.push_back(left.back() + width);
    bars(left, reals(call, 2));
}

// Colours and pen.

std::vector<Colour> colours_of(const Call &call, const std::vector<double> *alpha) {
    const auto &r = integers(call, 0);
    const auto &g = integers(call, 1);
    const auto &b = integers(call, 2);
    std::vector<Colour> colours;
    for (std::size_t i = 0; i < std::min({r.size(), g.size(), b.size()}); ++i) {
        const double a = alpha != nullptr && i < alpha->size() ? (*alpha)[i] : 1.0;
        colours.push_back(rgb(r[i], g[i], b[i], a));
    }
    return colours;
}

// Control points of map 1: itype 1 gives red, green and blue from 0 to 1,
// 0 hue (degrees), lightness and saturation.
void map1_points(const Call &call, const std::vector<double> *alpha) {
    const bool rgb_space = whole(call, 0) != 0;
    const auto &position = reals(call, 2);
    const auto &c1 = reals(call, 3);
    const auto &c2 = reals(call, 4);
    const auto &c3 = reals(call, 5);
    std::vector<double> positions;
    std::vector<Colour> colours;
    for (std::size_t i = 0; i < std::min({position.size(), c1.size(), c2.size(), c3.size()}); ++i) {
        const double a = alpha != nullptr && i < alpha->size() ? (*alpha)[i] : 1.0;
        positions.push_back(position[i]);
        colours.push_back(rgb_space ? Colour{c1[i], c2[i], c3[i], a}
                                    : from_hls(c1[i], c2[i], c3[i], a));
    }
    canvas().colours().set_map1(std::move(positions), std::move(colours));
}

// Line styles 1 to 8 as marks and spaces in millimetres; 1 is solid.
bool set_line_style(int style) {
    static const std::vector<std::vector<double>> styles = {{},
                                                            {1.0, 1.0},
                                                            {0.5, 0.5},
                                                            {2.0, 1.0},
                                                            {3.0, 1.5},
                                                            {3.0, 1.0, 1.0, 1.0},
                                                            {4.0, 1.0, 1.0, 1.0, 1.0, 1.0},
                                                            {5.0, 1.5, 1.5, 1.5}};
    if (style < 1 || style > 8) return false;
    canvas().set_dashes(styles[static_cast<std::size_t>(style - 1)]);
    return true;
}

// Marks and spaces in micrometres.
void user_style(const Call &call) {
    const auto &marks = integers(call, 1);
    const auto &spaces = integers(call, 2);
    std::vector<double> dashes;
    for (std::size_t i = 0; i < std::min(marks.size(), spaces.size()); ++i) {
        dashes.push_back(static_cast<double>(marks[i]) / 1000.0);
        dashes.push_back(static_cast<double>(spaces[i]) / 1000.0);
    }
    canvas().set_dashes(std::move(dashes));
}

// Legends and colour bars.

// Entry option bits of a legend.
constexpr int legend_colour_box = 2;
constexpr int legend_line = 4;
constexpr int legend_symbol = 8;

template <typename T>
T entry(const std::vector<T> &values, std::size_t i, T otherwise) {
    return i < values.size() ? values[i] : otherwise;
}

// The point code a legend symbol text stands for: a whole number n, or the
// escape "#(n)", is code n; any other text that starts with '#' is an escape
// the stand-in has no glyph for, read as code 1; other texts stand for
// themselves (-1).
int symbol_code(const std::string &symbol) {
    std::string digits = symbol;
    if (symbol.size() > 3 && symbol.compare(0, 2, "#(") == 0 && symbol.back() == ')')
        digits = symbol.substr(2, symbol.size() - 3);
    const bool number = !digits.empty() && digits.size() < 10 &&
                        std::all_of(digits.begin(), digits.end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
    if (number) return std::stoi(digits);
    return !symbol.empty() && symbol[0] == '#' ? 1 : -1;
}

// One column of entries in a box whose top right corner is x, y in from the
// top right corner of the viewport (fractions of the viewport); each entry a
// sample plot_width of the viewport wide, then its text.
void legend(const Call &call) {
    Canvas &c = canvas();
    Colours &map = c.colours();
    const Box v = c.viewport();
    const Colour saved_colour = c.colour();
    const double saved_width = c.width();
    const std::vector<double> saved_dashes = c.dashes();
    const int n = whole(call, 12);
    const auto &options = integers(call, 13);
    const double scale = number(call, 15) > 0.0 ? number(call, 15) : 1.0;
    const double spacing =
        (number(call, 16) > 0.0 ? number(call, 16) : 2.0) * c.character_height() * scale;
    const auto &text_colours = integers(call, 18);
    const auto &texts = call.args[19].texts;
    const auto &box_colours = integers(call, 20);
    const auto &line_colours = integers(call, 24);
    const auto &line_styles = integers(call, 25);
    const auto &line_widths = reals(call, 26);
    const auto &symbol_colours = integers(call, 27);
    const auto &symbol_counts = integers(call, 29);
    const auto &symbols = call.args[30].texts;

    const double sample = number(call, 6) * (v.right - v.left);
    const double gap = c.character_height();
    double text_width = 0.0;
    for (int i = 0; i < n; ++i)
        text_width = std::max(text_width, c.text_width(entry(texts, i, no_text)));
    const double width = gap + sample + gap + text_width + gap;
    const double height = spacing * std::max(n, 1);
    const double right = v.right - number(call, 4) * (v.right - v.left);
    const double top = v.top + number(call, 5) * (v.bottom - v.top);
    const Box frame{right - width, right, top, top + height};

    c.fill({{frame.left, frame.top},
            {frame.right, frame.top},
            {frame.right, frame.bottom},
            {frame.left, frame.bottom}},
           map.indexed(whole(call, 7)), false);
    c.set_colour(map.indexed(whole(call, 8)));
    c.rectangle_outline(frame);
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double y = frame.top + (i + 0.5) * spacing;
        const double x0 = frame.left + gap;
        const int option = static_cast<int>(entry(options, k, 0LL));
        if (option & legend_colour_box) {
            c.fill({{x0, y - 0.4 * spacing},
                    {x0 + sample, y - 0.4 * spacing},
                    {x0 + sample, y + 0.4 * spacing},
                    {x0, y + 0.4 * spacing}},
                   map.indexed(static_cast<int>(entry(box_colours, k, 1LL))), false);
        }
        if (option & legend_line) {
            c.set_colour(map.indexed(static_cast<int>(entry(line_colours, k, 1LL))));
            c.set_width(entry(line_widths, k, 1.0));
            if (!set_line_style(static_cast<int>(entry(line_styles, k, 1LL)))) c.set_dashes({});
            c.polyline({{x0, y}, {x0 + sample, y}}, false);
            c.set_dashes(saved_dashes);
        }
        if (option & legend_symbol) {
            c.set_colour(map.indexed(static_cast<int>(entry(symbol_colours, k, 1LL))));
            const long long count = std::max(entry(symbol_counts, k, 1LL), 1LL);
            const std::string &symbol = entry(symbols, k, no_text);
            const int code = symbol_code(symbol);
            for (long long s = 0; s < count; ++s) {
                const Point at{x0 + sample * (s + 0.5) / count, y};
                if (code >= 0) {
                    c.marker(at, code, false);
                } else {
                    c.text(at, 0.0, 0.5, symbol);
                }
            }
        }
        c.set_colour(map.indexed(static_cast<int>(entry(text_colours, k, 1LL))));
        c.text({x0 + sample + gap, y}, 0.0, 0.0, entry(texts, k, no_text));
    }
    c.set_colour(saved_colour);
    c.set_width(saved_width);
}

// Bits of a colour bar's option: the image and gradient kinds are drawn as
// one gradient, every other bar as bands; a bar growing right or left lies
// across the page.
constexpr int bar_image = 16;
constexpr int bar_gradient = 64;
constexpr int bar_grows_right = 2048;
constexpr int bar_grows_left = 8192;
// Bits of a colour bar's position: its side, inside the frame (otherwise
// outside), and the sub-page as the frame (otherwise the viewport).
constexpr int position_left = 1;
constexpr int position_top = 4;
constexpr int position_bottom = 8;
constexpr int position_inside = 16;
constexpr int position_subpage = 128;
// A text of the bar with this option goes under it; any other above it.
constexpr int text_below = 8;

// Moves the extent of a bar along one device axis, from low - before to
// high + after (its labels included), to lie within room_low..room_high,
// its edges kept within lowest..highest (a bar outside its frame stays clear
// of it); where it still runs past the room it is narrowed, to no less than
// a millimetre.
void fit_bar(double &low, double &high, double before, double after, double room_low,
             double room_high, double lowest, double highest) {
    double shift = 0.0;
    if (high + after > room_high) shift = room_high - (high + after);
    if (low - before + shift < room_low) shift = room_low - (low - before);
    shift = std::clamp(shift, lowest - low, highest - high);
    low += shift;
    high += shift;
    const double narrowest = canvas().from_mm(1.0);
    if (high + after > room_high) high = std::max(low + narrowest, room_high - after);
    if (low - before < room_low) low = std::min(high - narrowest, room_low + before);
}

// Draws one axis of a box other than the viewport (a colour bar's), the
// world range low..high along it, by making the box the viewport meanwhile.
void axis_of_box(const Box &box, bool horizontal, const AxisOptions &options, double tick, int nsub,
                 double low, double high) {
    Canvas &c = canvas();
    const Box saved_viewport = c.viewport();
    const double *window = c.window();
    const double saved_window[4] = {window[0], window[1], window[2], window[3]};
    const auto set_viewport = [&c](const Box &b) {
        const Box s = c.subpage();
        const double w = s.right - s.left;
        const double h = s.bottom - s.top;
        c.set_viewport((b.left - s.left) / w, (b.right - s.left) / w, (s.bottom - b.bottom) / h,
                       (s.bottom - b.top) / h);
    };
    set_viewport(box);
    if (horizontal) {
        c.set_window(low, high, 0.0, 1.0);
    } else {
        c.set_window(0.0, 1.0, low, high);
    }
    draw_axis(horizontal, options, tick, nsub, horizontal ? box.bottom : box.left);
    set_viewport(saved_viewport);
    c.set_window(saved_window[0], saved_window[1], saved_window[2], saved_window[3]);
}

// Where a bar width by height goes on its position's side of the frame:
// beside a left or right side dx away from it (into the frame when inside)
// and dy up from the frame's foot; above or below, dy away from the side and
// dx right from the frame's left.  The limits keep an outside bar's edges
// off its frame.
struct BarPlace {
    Box bar;
    double lowest_x = -INFINITY;
    double highest_x = INFINITY;
    double lowest_y = -INFINITY;
    double highest_y = INFINITY;
};

BarPlace place_bar(const Box &frame, int position, double dx, double dy, double width,
                   double height) {
    const bool inside = (position & position_inside) != 0;
    BarPlace place;
    Box &bar = place.bar;
    if (position & (position_top | position_bottom)) {
        const bool top = (position & position_top) != 0;
        bar.left = frame.left + dx;
        if (top == inside) {
            bar.top = top ? frame.top + dy : frame.bottom + dy;
            if (!inside) place.lowest_y = frame.bottom;
        } else {
            bar.top = (top ? frame.top - dy : frame.bottom - dy) - height;
            if (!inside) place.highest_y = frame.top;
        }
        bar.right = bar.left + width;
        bar.bottom = bar.top + height;
    } else {
        const bool left = (position & position_left) != 0;
        bar.bottom = frame.bottom - dy;
        if (left != inside) {
            bar.left = (left ? frame.left - dx : frame.right - dx) - width;
            if (!inside) place.highest_x = frame.left;
        } else {
            bar.left = left ? frame.left + dx : frame.right + dx;
            if (!inside) place.lowest_x = frame.right;
        }
        bar.right = bar.left + width;
        bar.top = bar.bottom - height;
    }
    return place;
}

// Paints a bar whose values low..high run up it (or to the right across
// it): one gradient of map 1, or a band between each two neighbouring
// values (sorted), coloured as c_zvshades colours its ranges.  Each part is
// painted up to the high end and the next one over it, so that no
// background shows between neighbours.
void paint_bar(const Box &bar, bool horizontal, bool gradient, const std::vector<double> &values,
               double low, double high) {
    Canvas &c = canvas();
    const auto along = [&](double value) {
        const double f = high > low ? (value - low) / (high - low) : 0.0;
        return horizontal ? bar.left + f * (bar.right - bar.left)
                          : bar.bottom - f * (bar.bottom - bar.top);
    };
    // The part of the bar from a device position along it to its high end.
    const auto from = [&](double at) {
        return horizontal ? std::vector<Point>{{at, bar.bottom},
                                               {bar.right, bar.bottom},
                                               {bar.right, bar.top},
                                               {at, bar.top}}
                          : std::vector<Point>{{bar.left, at},
                                               {bar.right, at},
                                               {bar.right, bar.top},
                                               {bar.left, bar.top}};
    };
    if (gradient) {
        const double length = horizontal ? bar.right - bar.left : bar.bottom - bar.top;
        const int strips = std::max(2, static_cast<int>(std::ceil(length)));
        for (int k = 0; k < strips; ++k) {
            const double f = static_cast<double>(k) / strips;
            c.fill(from(along(low + f * (high - low))),
                   c.colours().continuous(high > low ? (k + 0.5) / strips : 0.5), false);
        }
        return;
    }
    const std::size_t bands = values.size() > 1 ? values.size() - 1 : 1;
    for (std::size_t k = 0; k < bands; ++k) {
        const double position = bands > 1 ? static_cast<double>(k) / (bands - 1) : 0.0;
        c.fill(from(along(values.empty() ? low : values[k])), c.colours().continuous(position),
               false);
    }
}

// A colour bar placed by its position beside (or inside) the viewport or
// sub-page and kept on the sub-page; the first group of values read along
// it as bands of map 1 (or one gradient for an image or gradient bar),
// ticked and labelled as its first axis options ask, its texts above or
// under it.
void colour_bar(const Call &call) {
    Canvas &c = canvas();
    Colours &map = c.colours();
    const Colour saved = c.colour();
    const int option = whole(call, 2);
    const int position = whole(call, 3);
    const bool horizontal = (option & (bar_grows_right | bar_grows_left)) != 0;
    const Box frame = position & position_subpage ? c.subpage() : c.viewport();
    const double fw = frame.right - frame.left;
    const double fh = frame.bottom - frame.top;
    const double dx = number(call, 4) * fw;
    const double dy = number(call, 5) * fh;
    const double width = number(call, 6) * fw;
    const double height = number(call, 7) * fh;

    std::vector<double> values;
    const auto &rows = call.args[23].rows;
    if (!rows.empty()) {
        for (double value : rows[0])
            if (std::isfinite(value)) values.push_back(value);
    }
    std::sort(values.begin(), values.end());
    const double low = values.empty() ? 0.0 : values.front();
    const double high = values.empty() ? 1.0 : values.back();

    const auto &axis_texts = call.args[19].texts;
    const AxisOptions axis(axis_texts.empty() ? no_text : axis_texts[0]);
    const double tick = entry(reals(call, 20), 0, 0.0);
    const int nsub = static_cast<int>(entry(integers(call, 21), 0, 0LL));
    // How far the numbers reach out from the bar's near (left or bottom) and
    // far (right or top) edges, as draw_axis writes them.
    const double ch = c.character_height();
    const double step = tick > 0.0 ? tick : automatic_step(high - low);
    double widest = 0.0;
    if (axis.near_labels || axis.far_labels) {
        for (double value : multiples(low, high, step))
            widest = std::max(widest, c.text_width(axis_label(horizontal ? 1 : 2, value, step)));
    }
    const double reach = !horizontal && axis.upright ? 1.0 * ch + widest : 2.0 * ch;
    const double near_reach = axis.near_labels ? reach : 0.0;
    const double far_reach = axis.far_labels ? reach : 0.0;
    const auto &texts = call.args[17].texts;
    const auto &text_options = integers(call, 16);
    std::size_t below_count = 0;
    for (std::size_t k = 0; k < texts.size(); ++k)
        below_count += entry(text_options, k, 0LL) & text_below ? 1 : 0;
    const std::size_t above_count = texts.size() - below_count;
    // The k-th text above or under the bar, k from 0, is centred this far out.
    const double above_base = horizontal ? far_reach : 0.0;
    const double below_base = horizontal ? near_reach : 0.0;
    const auto text_distance = [ch](double base, std::size_t k) {
        return base + (1.0 + 1.2 * k) * ch;
    };
    const double above_reach =
        above_count ? text_distance(above_base, above_count - 1) + 0.5 * ch : 0.0;
    const double below_reach =
        below_count ? text_distance(below_base, below_count - 1) + 0.5 * ch : 0.0;

    BarPlace place = place_bar(frame, position, dx, dy, width, height);
    Box &bar = place.bar;
    const Box room = c.subpage();
    fit_bar(bar.left, bar.right, horizontal ? 0.0 : near_reach, horizontal ? 0.0 : far_reach,
            room.left, room.right, place.lowest_x, place.highest_x);
    fit_bar(bar.top, bar.bottom, std::max(above_base, above_reach),
            std::max(below_base, below_reach), room.top, room.bottom, place.lowest_y,
            place.highest_y);

    paint_bar(bar, horizontal, (option & (bar_image | bar_gradient)) != 0, values, low, high);
    c.set_colour(map.indexed(whole(call, 9)));
    c.rectangle_outline(bar);
    axis_of_box(bar, horizontal, axis, tick, nsub, low, high);
    std::size_t above = 0;
    std::size_t below = 0;
    const double middle = 0.5 * (bar.left + bar.right);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (entry(text_options, k, 0LL) & text_below) {
            c.text({middle, bar.bottom + text_distance(below_base, below++)}, 0.0, 0.5, texts[k]);
        } else {
            c.text({middle, bar.top - text_distance(above_base, above++)}, 0.0, 0.5, texts[k]);
        }
    }
    c.set_colour(saved);
}

// Maps.

// The line from (x0, y0) to (x1, y1) in map coordinates, sampled finely
// enough to curve, through the program's map form when one came.
void map_line(const Call &call, double x0, double y0, double x1, double y1) {
    constexpr int samples = 181;
    std::vector<double> x;
    std::vector<double> y;
    for (int k = 0; k < samples; ++k) {
        const double f = static_cast<double>(k) / (samples - 1);
        x.push_back(x0 + f * (x1 - x0));
        y.push_back(y0 + f * (y1 - y0));
    }
    const auto form = reinterpret_cast<ZvMapForm>(const_cast<void *>(call.args[0].address));
    if (form != nullptr) form(samples, x.data(), y.data());
    canvas().polyline(world_points(x, y));
}

// No outline data: the frame of the map's range, and a word on standard
// error the first time.
void map(const Call &call) {
    Renderer &r = renderer();
    if (!r.told_of_outlines) {
        zvcore::report("map outlines are not drawn");
        r.told_of_outlines = true;
    }
    const double x0 = number(call, 2);
    const double x1 = number(call, 3);
    const double y0 = number(call, 4);
    const double y1 = number(call, 5);
    map_line(call, x0, y0, x1, y0);
    map_line(call, x1, y0, x1, y1);
    map_line(call, x1, y1, x0, y1);
    map_line(call, x0, y1, x0, y0);
}

// Lines of constant longitude every dlong and of constant latitude every
// dlat, across the range.
void meridians(const Call &call) {
    const double min_long = number(call, 3);
    const double max_long = number(call, 4);
    const double min_lat = number(call, 5);
    const double max_lat = number(call, 6);
    for (double longitude : multiples(min_long, max_long, number(call, 1)))
        map_line(call, longitude, min_lat, longitude, max_lat);
    for (double latitude : multiples(min_lat, max_lat, number(call, 2)))
        map_line(call, min_long, latitude, max_long, latitude);
}

using Reading = void (*)(const Call &);

// Calls that draw, read only while a stream is open.
const std::map<std::string, Reading> &drawing_calls() {
    static const std::map<std::string, Reading> readings = {
        {"c_zvadv", [](const Call &call) { canvas().advance(whole(call, 0)); }},
        {"c_zveop", [](const Call &) { canvas().end_page(); }},
        {"c_zvbop", begin_page},
        {"c_zvclear", [](const Call &) { canvas().clear_subpage(); }},
        {"c_zvenv", environment},
        {"c_zvenv0", environment},
        {"c_zvbox", box},
        {"c_zvaxes", axes},
        {"c_zvlab", labels},
        {"c_zvmtex", mtex},
        {"c_zvptex", ptex},
        {"c_zvstring", string_at_points},
        {"c_zvline", line},
        {"c_zvjoin", join},
        {"c_zvpath", path},
        {"c_zvfill", fill},
        {"c_zvpoin", points},
        {"c_zvsym", points},
        {"c_zverrx",
         [](const Call &call) {
             error_bars(reals(call, 1), reals(call, 2), reals(call, 3), true);
         }},
        {"c_zverry",
         [](const Call &call) {
             error_bars(reals(call, 2), reals(call, 3), reals(call, 1), false);
         }},
        {"c_zvhist", histogram},
        {"c_zvbin", binned},
        {"zvfcont", draw_contours},
        {"zvfvect", draw_vectors},
        {"c_zvshade", draw_shade},
        {"c_zvshades", draw_shades},
        {"c_zvimage", draw_image},
        {"c_zvimagefr", draw_image_fr},
        {"c_zvlegend", legend},
        {"c_zvcolorbar", colour_bar},
        {"c_zvmap", map},
        {"c_zvmeridians", meridians},
        {"c_zvbox3", draw_box3},
        {"c_zvline3", draw_line3},
        {"c_zvpoin3", draw_points3},
        {"c_zvpoly3", draw_polygon3},
        {"c_zvot3dc", draw_plot3d},
        {"c_zvsurf3d", draw_surface3d},
    };
    return readings;
}

// Calls that set up the stream and the state the drawing uses, read always.
const std::map<std::string, Reading> &setting_calls() {
    static const std::map<std::string, Reading> readings = {
        {"c_zvsdev", [](const Call &call) { choose_device("zvsdev", text(call, 0)); }},
        {"c_zvsfnam", [](const Call &call) { renderer().file = text(call, 0); }},
        {"c_zvinit", [](const Call &) { open_stream("zvinit"); }},
        {"c_zvstart", start},
        {"c_zvend", [](const Call &) { canvas().close(); }},
        {"c_zvend1", [](const Call &) { canvas().close(); }},
        {"c_zvssub",
         [](const Call &call) { canvas().set_subpages(whole(call, 0), whole(call, 1)); }},
        {"c_zvspage",
         [](const Call &call) { canvas().set_page_size(whole(call, 2), whole(call, 3)); }},
        {"c_zvvpor",
         [](const Call &call) {
             canvas().set_viewport(number(call, 0), number(call, 1), number(call, 2),
                                   number(call, 3));
         }},
        {"c_zvvsta", [](const Call &) { canvas().set_standard_viewport(); }},
        {"c_zvwind",
         [](const Call &call) {
             canvas().set_window(number(call, 0), number(call, 1), number(call, 2),
                                 number(call, 3));
         }},
        {"c_zvcol0",
         [](const Call &call) { canvas().set_colour(canvas().colours().indexed(whole(call, 0))); }},
        {"c_zvcol1",
         [](const Call &call) {
             canvas().set_colour(canvas().colours().continuous(number(call, 0)));
         }},
        {"c_zvscol0",
         [](const Call &call) {
             canvas().colours().set_indexed(whole(call, 0),
                                            rgb(whole(call, 1), whole(call, 2), whole(call, 3)));
         }},
        {"c_zvscol0a",
         [](const Call &call) {
             canvas().colours().set_indexed(whole(call, 0), rgb(whole(call, 1), whole(call, 2),
                                                                whole(call, 3), number(call, 4)));
         }},
        {"c_zvscolbg",
         [](const Call &call) {
             canvas().colours().set_indexed(0, rgb(whole(call, 0), whole(call, 1), whole(call, 2)));
         }},
        {"c_zvscolbga",
         [](const Call &call) {
             canvas().colours().set_indexed(
                 0, rgb(whole(call, 0), whole(call, 1), whole(call, 2), number(call, 3)));
         }},
        {"c_zvscmap0",
         [](const Call &call) { canvas().colours().set_map0(colours_of(call, nullptr)); }},
        {"c_zvscmap0a",
         [](const Call &call) { canvas().colours().set_map0(colours_of(call, &reals(call, 3))); }},
        {"c_zvscmap0n", [](const Call &call) { canvas().colours().resize_map0(whole(call, 0)); }},
        {"c_zvscmap1",
         [](const Call &call) { canvas().colours().set_map1(colours_of(call, nullptr)); }},
        {"c_zvscmap1a",
         [](const Call &call) { canvas().colours().set_map1(colours_of(call, &reals(call, 3))); }},
        {"c_zvscmap1l", [](const Call &call) { map1_points(call, nullptr); }},
        {"c_zvscmap1la", [](const Call &call) { map1_points(call, &reals(call, 6)); }},
        {"c_zvscmap1_range",
         [](const Call &call) {
             canvas().colours().set_map1_range(number(call, 0), number(call, 1));
         }},
        {"c_zv_setcontlabelparam",
         [](const Call &call) {
             ContourLabels &labels = renderer().contour_labels;
             labels.offset = number(call, 0);
             labels.size = number(call, 1);
             labels.spacing = number(call, 2);
             labels.active = whole(call, 3) != 0;
         }},
        {"c_zv_setcontlabelformat",
         [](const Call &call) {
             renderer().contour_labels.limit_exponent = whole(call, 0);
             renderer().contour_labels.significant_digits = whole(call, 1);
         }},
        {"c_zvw3d", set_view},
        {"c_zvwidth", [](const Call &call) { canvas().set_width(number(call, 0)); }},
        {"c_zvlsty", [](const Call &call) { set_line_style(whole(call, 0)); }},
        {"c_zvstyl", user_style},
        {"c_zvschr",
         [](const Call &call) { canvas().set_character_size(number(call, 0), number(call, 1)); }},
        {"c_zvssym",
         [](const Call &call) { canvas().set_symbol_size(number(call, 0), number(call, 1)); }},
        {"c_zvslabelfunc",
         [](const Call &call) {
             renderer().label =
                 reinterpret_cast<ZvLabelFunc>(const_cast<void *>(call.args[0].address));
             renderer().label_data = const_cast<void *>(call.args[1].address);
         }},
        {"c_zvstransform",
         [](const Call &call) {
             renderer().transform =
                 reinterpret_cast<ZvTransform>(const_cast<void *>(call.args[0].address));
             renderer().transform_data = const_cast<void *>(call.args[1].address);
         }},
    };
    return readings;
}

}  // namespace

Renderer &renderer() {
    static Renderer the_renderer;
    return the_renderer;
}

Point world(double x, double y) {
    const Renderer &r = renderer();
    if (r.transform != nullptr) {
        double tx = x;
        double ty = y;
        r.transform(x, y, &tx, &ty, r.transform_data);
        return r.canvas.world_to_device(tx, ty);
    }
    return r.canvas.world_to_device(x, y);
}

Point GridTransform::operator()(double x, double y) const {
    if (function == nullptr) return {x, y};
    Point p{x, y};
    function(x, y, &p.x, &p.y, data);
    return p;
}

GridTransform grid_transform(const Call &call, std::size_t i) {
    GridTransform t;
    if (i + 1 >= call.args.size()) return t;
    t.function = reinterpret_cast<ZvTransform>(const_cast<void *>(call.args[i].address));
    t.data = const_cast<void *>(call.args[i + 1].address);
    t.identity = call.args[i].function == "zvtr0";
    return t;
}

double number(const Call &call, std::size_t i) {
    if (i >= call.args.size()) return 0.0;
    const Value &v = call.args[i];
    return v.kind == Value::Kind::Integer ? static_cast<double>(v.integer) : v.real;
}

int whole(const Call &call, std::size_t i) {
    if (i >= call.args.size()) return 0;
    const Value &v = call.args[i];
    return static_cast<int>(v.kind == Value::Kind::Integer ? v.integer
                                                           : static_cast<long long>(v.real));
}

const std::vector<double> &reals(const Call &call, std::size_t i) {
    return i < call.args.size() ? call.args[i].reals : no_reals;
}

const std::vector<long long> &integers(const Call &call, std::size_t i) {
    return i < call.args.size() ? call.args[i].integers : no_integers;
}

const std::string &text(const Call &call, std::size_t i) {
    return i < call.args.size() ? call.args[i].text : no_text;
}

double element(const std::vector<std::vector<double>> &rows, int i, int j) {
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= rows.size()) return NAN;
    const auto &row = rows[static_cast<std::size_t>(i)];
    return static_cast<std::size_t>(j) < row.size() ? row[static_cast<std::size_t>(j)] : NAN;
}

}  // namespace zvdraw

namespace zvcore {

void draw(const Call &call) {
    using namespace zvdraw;
    const auto &settings = setting_calls();
    const auto setting = settings.find(call.name);
    if (setting != settings.end()) {
        setting->second(call);
        return;
    }
    if (!canvas().is_open()) return;
    const auto &drawings = drawing_calls();
    const auto drawing = drawings.find(call.name);
    if (drawing != drawings.end()) drawing->second(call);
}

}  // namespace zvcore
