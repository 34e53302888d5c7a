// Internal to the renderer: its state, the readers of a logged call's
// arguments, and the plots over grids (render_grids.cpp).  The renderer
// sees the core only through the calls of recorder.h.
#ifndef ZEVRIX_CORE_RENDER_H
#define ZEVRIX_CORE_RENDER_H

#include <string>
#include <vector>

#include "canvas.h"
#include "core.h"
#include "recorder.h"

namespace zvdraw {

using zvcore::Call;
using zvcore::Value;

struct Renderer {
    Canvas canvas;
    std::string device;
    std::string file;
    ZvLabelFunc label = nullptr;
    void *label_data = nullptr;
    ZvTransform transform = nullptr;  // registered for all world coordinates
    void *transform_data = nullptr;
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

// Readers of argument i.
double number(const Call &call, std::size_t i);
int whole(const Call &call, std::size_t i);
const std::vector<double> &reals(const Call &call, std::size_t i);
const std::vector<long long> &integers(const Call &call, std::size_t i);
const std::string &text(const Call &call, std::size_t i);
// rows[i][j] of a matrix or of an evaluator's values; empty rows where absent.
double element(const std::vector<std::vector<double>> &rows, int i, int j);

// The plots over grids.
void draw_contours(const Call &call);
void draw_vectors(const Call &call);
void draw_shade(const Call &call);
void draw_shades(const Call &call);
void draw_image(const Call &call);
void draw_image_fr(const Call &call);

}  // namespace zvdraw

#endif
