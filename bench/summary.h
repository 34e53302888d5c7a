// Registration of the calls that zevrix_bench measures, and the summary it
// prints after Google Benchmark's own report: per call, the median time of
// five repetitions, its ratio to each baseline named, and the heap
// allocations it made, counted by heap_probe.
#ifndef ZEVRIX_BENCH_SUMMARY_H
#define ZEVRIX_BENCH_SUMMARY_H

#include <string>
#include <vector>

namespace zvbench {

// Measures call() once per iteration.  Its median time is divided by the
// median time of each of baselines (names of other calls) in the summary.
void add_call(const std::string &name, void (*call)(),
              const std::vector<std::string> &baselines = {});

}  // namespace zvbench

#endif
