// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Internal to the renderer: its state, the readers of a logged call's
// arguments, and the plots over grids (render_grids.cpp).  The renderer
// sees the core only through the calls of recorder.h.
#ifndef ZEVRIX_CORE_RENDER_H
#define ZEVRIX_CORE_RENDER_H

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "core.h"
#include "recorder.h"

namespace zvdraw {

using zvcore::Call;
using zvcore::Value;

// The 3-D world of c_zvw3d: the box xmin..xmax, ymin..ymax, zmin..zmax
// scaled to basex by basey by height, seen from altitude alt and azimuth az
// (degrees), and projected onto the window.
struct View3d {
    double basex = 1.0;
    double basey = 1.0;
    double height = 1.0;
    double xmin = 0.0;
    double xmax = 1.0;
    double ymin = 0.0;
    double ymax = 1.0;
    double zmin = 0.0;
    double zmax = 1.0;
    double alt = 60.0;
    double az = 30.0;

    // The point of the box scaled and centred: u across, v deep, w up.
    struct Scaled {
        double u;
        double v;
        double w;
    };
    Scaled scaled(double x, double y, double z) const;
    // Window coordinates of a point of the 3-D world.
    Point window(double x, double y, double z) const;
    // How far behind the viewer's horizontal plane through the box centre
    // the point (x, y) lies: larger is farther.
    double depth(double x, double y) const;
};

// Labels of zvfcont's contours, as c_zv_setcontlabelparam and
// c_zv_setcontlabelformat set them.
struct ContourLabels {
    bool active = false;
    double offset = 0.006;   // of the label's middle from its line, times the viewport's width
    double size = 0.3;       // times the character height
    double spacing = 0.1;    // between labels of one level, times the viewport's width
    int limit_exponent = 4;  // of the levels written with an exponent
    int significant_digits = 2;
};

struct Renderer {
    Canvas canvas;
    View3d view;
    std::string device;
    std::string file;
    ZvLabelFunc label = nullptr;
    void *label_data = nullptr;
    ZvTransform transform = nullptr;  // registered for all world coordinates
    void *transform_data = nullptr;
    ContourLabels contour_labels;
    bool told_of_outlines = false;  // once a program asked for map outlines
};
Renderer &renderer();

// World coordinates -> device, through the registered transform if any.
Point world(double x, double y);

// A transform handed over with a call: its function and the data that came with it.
struct GridTransform {
    ZvTransform function = nullptr;
    void *data = nullptr;
    bool identity = false;  // the core's own zvtr0
    // Applies the transform; without one, returns (x, y).
    Point operator()(double x, double y) const;
};
// The transform at argument i of the call, its data at i + 1.
GridTransform grid_transform(const Call &call, std::size_t i);

// Device position of a point of the 3-D world.
Point world3(double x, double y, double z);

// Readers of argument i.
double number(const Call &call, std::size_t i);
int whole(const Call &call, std::size_t i);
const std::vector<double> &reals(const Call &call, std::size_t i);
const std::vector<long long> &integers(const Call &call, std::size_t i);
const std::string &text(const Call &call, std::size_t i);
// rows[i][j] of a matrix or of an evaluator's values; empty rows where absent.
double element(const std::vector<std::vector<double>> &rows, int i, int j);

// Axis steps and labels, shared by the 2-D and 3-D boxes.
// A step of 1, 2 or 5 times a power of ten giving about five intervals.
double automatic_step(double span);
// Multiples of step from a to b, either way round.
std::vector<double> multiples(double a, double b, double step);
// The label of value on axis 1 (x), 2 (y) or 3 (z) ticked every step.
std::string axis_label(int axis, double value, double step);

using Rows = std::vector<std::vector<double>>;
// Grid position -> device.
using Placement = std::function<Point(double, double)>;
// Contour segments of the levels over grid positions i0..i1, j0..j1,
// stroked in the current pen.
void stroke_contours(const Rows &rows, int i0, int i1, int j0, int j1,
                     const std::vector<double> &levels, const Placement &place);

// The plots over grids.
void draw_contours(const Call &call);
void draw_vectors(const Call &call);
void draw_shade(const Call &call);
void draw_shades(const Call &call);
void draw_image(const Call &call);
void draw_image_fr(const Call &call);

// The 3-D calls (render_3d.cpp).
void set_view(const Call &call);
void draw_box3(const Call &call);
void draw_line3(const Call &call);
void draw_points3(const Call &call);
void draw_polygon3(const Call &call);
void draw_plot3d(const Call &call);
void draw_surface3d(const Call &call);

}  // namespace zvdraw

#endif
