// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Registration of the calls that zevrix_bench measures, and the summary it
// prints after Google Benchmark's own report: per call, the median time of
// five repetitions, its ratio to each baseline named, and the heap
// allocations it made, counted by heap_probe; then the goals.
#ifndef ZEVRIX_BENCH_SUMMARY_H
#define ZEVRIX_BENCH_SUMMARY_H

#include <string>
#include <vector>

namespace zvbench {

// Measures call() once per iteration.  Its median time is divided by the
// median time of each of baselines (names of other calls) in the summary.
void add_call(const std::string &name, void (*call)(),
              const std::vector<std::string> &baselines = {});

// Goals judged after the summary, for the calls measured in the run: the
// call's median time at most limit times the baseline's (what names the
// two shortly), and no heap allocation during the call.
void add_time_goal(const std::string &what, const std::string &call, const std::string &baseline,
                   double limit);
void add_no_allocation_goal(const std::string &call);

// The conversion of a 1024 x 1024 matrix into a row-pointer matrix alone,
// the floor of every whole matrix call of that size.
constexpr const char *conversion_1024 = "conversion alone into the core's rows, 1024 x 1024";

}  // namespace zvbench

#endif
