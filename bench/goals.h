// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The goals the benchmarks are judged by, printed at the end of a run: each
// measured value beside its limit, and whether it is met or by how much it
// is missed.
#ifndef ZEVRIX_BENCH_GOALS_H
#define ZEVRIX_BENCH_GOALS_H

#include <string>
#include <vector>

namespace zvbench {

struct Goal {
    enum Bound { at_most, at_least };
    std::string what;
    double measured;
    Bound bound;
    double limit;
};

// A table of the goals, one a line, under a heading.
void print_goals(const std::vector<Goal> &goals);

}  // namespace zvbench

#endif
