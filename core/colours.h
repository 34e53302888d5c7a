// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The renderer's two colour maps: map 0 of indexed colours (index 0 is the
// background) and map 1, a continuous map read at positions from 0 to 1.
#ifndef ZEVRIX_CORE_COLOURS_H
#define ZEVRIX_CORE_COLOURS_H

#include <vector>

namespace zvdraw {

struct Colour {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;
};

// Hue in degrees, lightness and saturation from 0 to 1.
Colour from_hls(double hue, double lightness, double saturation, double alpha = 1.0);

class Colours {
public:
    Colours();

    // Map 0.  An index outside the map reads as colour 1.
    Colour indexed(int index) const;
    // Sets one entry, growing the map to hold it.
    void set_indexed(int index, Colour colour);
    // The map becomes exactly these colours.
    void set_map0(std::vector<Colour> colours);
    // Keeps the first count entries, filling new ones from the defaults.
    void resize_map0(int count);

    // Map 1: control points at increasing positions, interpolated in RGB.
    void set_map1(std::vector<double> positions, std::vector<Colour> colours);
    // Colours evenly spaced from position 0 to 1.
    void set_map1(std::vector<Colour> colours);
    // Position p of map 1 reads the map at min + p * (max - min).
    void set_map1_range(double min, double max);
    Colour continuous(double position) const;

private:
    std::vector<Colour> map0_;
    std::vector<double> positions_;
    std::vector<Colour> map1_;
    double range_min_ = 0.0;
    double range_max_ = 1.0;
};

}  // namespace zvdraw

#endif
