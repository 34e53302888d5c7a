// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The soak: 10^6 rounds of each family's module procedures (see
// soak_drivers.f90), with the process's resident memory and its live heap
// blocks read before and after and printed beside the time.  A round that
// keeps anything shows as growth in both; the live blocks are exact, so
// any growth there is reported as an error of that family.  A thousand
// rounds first let one-off allocations (GNU Fortran's run-time, the C++
// library) happen before the first reading, and fill the stand-in core's
// log: stand_in_soak runs these rounds over the stand-in, which records,
// traces and draws every call, and zevrix_bench over a core that does
// nothing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "heap_probe.h"

extern "C" {
void soak_arrays();
void soak_text();
void soak_contour_vector();
void soak_shade();
void soak_legend();
void soak_maps();
void soak_surface();
void soak_image();
}

namespace {

constexpr benchmark::IterationCount rounds = 1000000;
constexpr int warm_up_rounds = 1000;

struct Footprint {
    double resident_kib = 0;
    double live_blocks = 0;  // heap blocks allocated and not released
};

// Resident pages from /proc/self/statm; the live blocks are counted before
// the file is opened, so that its own buffer is not among them.
Footprint footprint() {
    Footprint now;
    now.live_blocks = static_cast<double>(heap_probe::allocations()) -
                      static_cast<double>(heap_probe::releases());
    unsigned long size_pages = 0;
    unsigned long resident_pages = 0;
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu %lu", &size_pages, &resident_pages) != 2) resident_pages = 0;
        std::fclose(statm);
    }
    now.resident_kib = static_cast<double>(resident_pages) *
                       static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
    return now;
}

void soak(benchmark::State &state, void (*round)()) {
    for (int i = 0; i < warm_up_rounds; ++i) round();
    const Footprint before = footprint();
    for (auto _ : state) round();
    const Footprint after = footprint();

    state.counters["RSS_KiB_before"] = before.resident_kib;
    state.counters["RSS_KiB_growth"] = after.resident_kib - before.resident_kib;
    if (!heap_probe::available()) return;  // no live count under valgrind
    state.counters["live_blocks_before"] = before.live_blocks;
    const double growth = after.live_blocks - before.live_blocks;
    state.counters["live_block_growth"] = growth;
    if (growth != 0) {
        const std::string message =
            std::to_string(static_cast<long long>(growth)) + " heap blocks kept";
        state.SkipWithError(message.c_str());
    }
}

const bool registered = [] {
    const struct {
        const char *name;
        void (*round)();
    } families[] = {
        {"soak/arrays: zvline zvpoin zverry zvfill zvhist", soak_arrays},
        {"soak/text: zvlab zvmtex zvptex zvbox zvstring", soak_text},
        {"soak/contour_vector: zvcontour_1 zvvectors_1", soak_contour_vector},
        {"soak/shade: zvshades_multiple_1 zvshade_single_0", soak_shade},
        {"soak/legend: zvlegend_2 zvcolorbar_2 zvstripc", soak_legend},
        {"soak/maps: zvmap1 zvmap2 zvmeridians1 zvmeridians2", soak_maps},
        {"soak/surface: zvsurf3d zvot3d zvmesh", soak_surface},
        {"soak/image: zvgriddata zvimage zvimagefr_1", soak_image},
    };
    for (const auto &family : families) {
        benchmark::RegisterBenchmark(family.name, soak, family.round)
            ->Iterations(rounds)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
