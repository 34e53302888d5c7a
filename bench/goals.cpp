// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
#include "goals.h"

#include <cstdio>

namespace zvbench {

void print_goals(const std::vector<Goal> &goals) {
    std::printf("\n%-64s %10s  %-12s %s\n", "goal", "measured", "limit", "verdict");
    for (const Goal &goal : goals) {
        const bool at_most = goal.bound == Goal::at_most;
        const bool met = at_most ? goal.measured <= goal.limit : goal.measured >= goal.limit;
        char limit[32];
        std::snprintf(limit, sizeof limit, "%s %g", at_most ? "<=" : ">=", goal.limit);
        std::printf("%-64s %10.2f  %-12s ", goal.what.c_str(), goal.measured, limit);
        if (met) {
            std::printf("met\n");
        } else if (goal.limit == 0) {
            std::printf("missed by %g\n", goal.measured);
        } else {
            // How far the measured value is from the limit, as a share of it.
            const double share = at_most ? goal.measured / goal.limit - 1 : 1 - goal.measured / goal.limit;
            std::printf("missed by %.0f %%\n", 100 * share);
        }
    }
}

}  // namespace zvbench
