// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Colour maps 0 and 1 and the HLS conversion.
#include "colours.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zvdraw {

namespace {

// Map 0 as a stream starts: a white background, then black, red, green,
// blue and twelve more colours that are easy to tell apart.
const std::vector<Colour> &default_map0() {
    // The function-local static is built once, on first use, so the returned reference stays valid
    // and later calls share the same sixteen colours.
    static const std::vector<Colour> colours = {
        {1.0, 1.0, 1.0, 1.0},   {0.0, 0.0, 0.0, 1.0},   {0.85, 0.1, 0.1, 1.0},
        {0.1, 0.6, 0.1, 1.0},   {0.1, 0.25, 0.85, 1.0}, {0.95, 0.55, 0.0, 1.0},
        {0.0, 0.7, 0.75, 1.0},  {0.75, 0.1, 0.7, 1.0},  {0.85, 0.75, 0.0, 1.0},
        {0.5, 0.5, 0.5, 1.0},   {0.55, 0.3, 0.1, 1.0},  {0.0, 0.1, 0.45, 1.0},
        {0.45, 0.5, 0.0, 1.0},  {1.0, 0.6, 0.7, 1.0},   {0.0, 0.45, 0.45, 1.0},
        {0.4, 0.15, 0.55, 1.0},
    };
    return colours;
}

// One channel as a trapezoid over the hue circle: it climbs from m1 to m2 over 0 to 60 degrees,
// holds m2 until 180, falls back by 240 and stays at m1. Callers may pass hues outside the circle,
// such as -120, which becomes 240.
double hls_component(double m1, double m2, double hue) {
    hue = std::fmod(hue, 360.0);
    if (hue < 0.0) hue += 360.0;
    if (hue < 60.0) return m1 + (m2 - m1) * hue / 60.0;
    if (hue < 180.0) return m2;
    if (hue < 240.0) return m1 + (m2 - m1) * (240.0 - hue) / 60.0;
    return m1;
}

double mix(double from, double to, double f) { return from + f * (to - from); }

}  // namespace

Colour from_hls(double hue, double lightness, double saturation, double alpha) {
    // For hue 0, lightness 0.5 and saturation 1, m2 is 1 and m1 is 0; the channels are read at
    // 120, 0 and -120 degrees and give 1, 0, 0, pure red.
    const double m2 = lightness <= 0.5 ? lightness * (1.0 + saturation)
                                       : lightness + saturation - lightness * saturation;
    const double m1 = 2.0 * lightness - m2;
    if (saturation == 0.0) return {lightness, lightness, lightness, alpha};
    return {hls_component(m1, m2, hue + 120.0), hls_component(m1, m2, hue),
            hls_component(m1, m2, hue - 120.0), alpha};
}

// Map 1 starts from blue to red.
Colours::Colours()
    : map0_(default_map0()),
      positions_{0.0, 1.0},
      map1_{{0.0, 0.0, 1.0, 1.0}, {1.0, 0.0, 0.0, 1.0}} {}

Colour Colours::indexed(int index) const {
    // With fewer than two entries there is no colour 1 to fall back on, so opaque black is
    // returned.
    if (index < 0 || static_cast<std::size_t>(index) >= map0_.size())
        return map0_.size() > 1 ? map0_[1] : Colour();
    return map0_[static_cast<std::size_t>(index)];
}

void Colours::set_indexed(int index, Colour colour) {
    if (index < 0) return;
    // Setting index 20 in a map of 16 grows it to 21; entries 16 to 19 lie past the defaults and
    // become opaque black.
    if (static_cast<std::size_t>(index) >= map0_.size()) resize_map0(index + 1);
    map0_[static_cast<std::size_t>(index)] = colour;
}

void Colours::set_map0(std::vector<Colour> colours) { map0_ = std::move(colours); }

void Colours::resize_map0(int count) {
    const std::size_t old_size = map0_.size();
    map0_.resize(static_cast<std::size_t>(std::max(count, 0)));
    const std::vector<Colour> &defaults = default_map0();
    // Shrinking forgets entries: a map cut to 4 and grown to 8 has the default colours at 4 to 7,
    // whatever was there before.
    for (std::size_t i = old_size; i < map0_.size(); ++i) {
        map0_[i] = i < defaults.size() ? defaults[i] : Colour();
    }
}

void Colours::set_map1(std::vector<double> positions, std::vector<Colour> colours) {
    // A refused map leaves the old one in force. This keeps both lists non-empty and equally long,
    // which continuous() relies on for front(), back() and its shared index.
    if (colours.empty() || positions.size() != colours.size()) return;
    positions_ = std::move(positions);
    map1_ = std::move(colours);
}

void Colours::set_map1(std::vector<Colour> colours) {
    std::vector<double> positions;
    const std::size_t n = colours.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Three colours land at 0, 0.5 and 1; a single colour sits at 0, which avoids dividing by
        // zero.
        positions.push_back(n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0);
    }
    set_map1(std::move(positions), std::move(colours));
}

void Colours::set_map1_range(double min, double max) {
    range_min_ = min;
    range_max_ = max;
}

Colour Colours::continuous(double position) const {
    // With a range of 0.2 to 0.8, position 0.25 reads the map at 0.35; a min above max reads it
    // backwards.
    double p = range_min_ + position * (range_max_ - range_min_);
    if (!std::isfinite(p)) p = 0.0;
    if (p <= positions_.front()) return map1_.front();
    if (p >= positions_.back()) return map1_.back();
    std::size_t i = 1;
    while (i + 1 < positions_.size() && positions_[i] < p) ++i;
    // The loop has stopped where positions_[i - 1] < p <= positions_[i]. In the starting map p =
    // 0.25 gives f = 0.25, so red is 0.25 and blue 0.75.
    const double span = positions_[i] - positions_[i - 1];
    const double f = span > 0.0 ? (p - positions_[i - 1]) / span : 0.0;
    const Colour &from = map1_[i - 1];
    const Colour &to = map1_[i];
    return {mix(from.r, to.r, f), mix(from.g, to.g, f), mix(from.b, to.b, f), mix(from.a, to.a, f)};
}

}  // namespace zvdraw
