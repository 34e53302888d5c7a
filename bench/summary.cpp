// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
#include "summary.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "goals.h"
#include "heap_probe.h"

namespace zvbench {
namespace {

// Gathers one median per registered call and turns the medians into a summary table and goal
// verdicts. add_call stores an entry and registers the benchmark; the reporter later finds that
// entry by name and fills in its figures. Baselines and goals also refer to calls by name and are
// looked up only when printing, so registration order does not affect them. A call left out of the
// run stays unmeasured and is skipped.
struct Entry {
    std::string name;
    std::vector<std::string> baselines;
    double nanoseconds = 0;
    double allocations = 0;
    bool measured = false;
};

// In the order of registration, which is the order of the summary.
std::vector<Entry> &entries() {
    // Constructed on first use, because other files register their calls from static initialisers,
    // whose order across files is unspecified.
    static std::vector<Entry> all;
    return all;
}

// A goal on a call: with a baseline, a limit on the ratio of their times;
// without one, no allocation.
struct CallGoal {
    std::string what;
    std::string call;
    std::string baseline;
    double limit;
};

std::vector<CallGoal> &call_goals() {
    static std::vector<CallGoal> all;
    return all;
}

// Exact match, first hit: with a duplicate name only the earlier entry receives results. The
// pointer is into the vector, so another registration may invalidate it.
Entry *find(const std::string &name) {
    for (Entry &entry : entries()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

constexpr const char *allocations_counter = "allocations/call";

// Google Benchmark's console report, and the medians kept for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            // function_name is the bare registered name, without the repetition suffix that the
            // full run name carries. Benchmarks registered without add_call, such as the soak,
            // have no entry and are passed over.
            Entry *entry = find(run.run_name.function_name);
            if (entry == nullptr) continue;
            // In the benchmark's own time unit, which is nanoseconds because add_call sets it.
            entry->nanoseconds = run.GetAdjustedRealTime();
            const auto counter = run.counters.find(allocations_counter);
            entry->allocations = counter == run.counters.end() ? 0 : counter->second.value;
            entry->measured = true;
        }
    }
};

void print_summary() {
    std::printf("\n%-48s %12s %18s  %s\n", "call", "ns/call", "allocations/call", "ratio");
    for (const Entry &entry : entries()) {
        if (!entry.measured) continue;
        std::printf("%-48s %12.1f %18.2f ", entry.name.c_str(), entry.nanoseconds,
                    entry.allocations);
        for (const std::string &baseline : entry.baselines) {
            const Entry *base = find(baseline);
            // A baseline that was filtered out or has no positive time gives no ratio, which also
            // avoids dividing by zero.
            if (base == nullptr || !base->measured || base->nanoseconds <= 0) continue;
            std::printf(" %.2f x %s;", entry.nanoseconds / base->nanoseconds, baseline.c_str());
        }
        std::printf("\n");
    }
    if (!heap_probe::available()) std::printf("(allocations not counted in this build)\n");
}

void print_goal_verdicts() {
    std::vector<Goal> goals;
    for (const CallGoal &goal : call_goals()) {
        const Entry *entry = find(goal.call);
        if (entry == nullptr || !entry->measured) continue;
        // An empty baseline marks a no-allocation goal.
        if (goal.baseline.empty()) {
            if (!heap_probe::available()) continue;
            goals.push_back({"allocations, " + goal.call, entry->allocations, Goal::at_most, 0});
            continue;
        }
        const Entry *base = find(goal.baseline);
        if (base == nullptr || !base->measured || base->nanoseconds <= 0) continue;
        // With 1500 ns against a baseline of 1000 ns the ratio is 1.5; under a limit of 1.2 that
        // prints as missed by 25 %.
        goals.push_back(
            {goal.what, entry->nanoseconds / base->nanoseconds, Goal::at_most, goal.limit});
    }
    print_goals(goals);
}

}  // namespace

void add_time_goal(const std::string &what, const std::string &call, const std::string &baseline,
                   double limit) {
    call_goals().push_back({what, call, baseline, limit});
}

void add_no_allocation_goal(const std::string &call) {
    call_goals().push_back({"", call, "", 0});
}

void add_call(const std::string &name, void (*call)(), const std::vector<std::string> &baselines) {
    entries().push_back(Entry{name, baselines});
    benchmark::RegisterBenchmark(name.c_str(),
                                 [call](benchmark::State &state) {
                                     const std::size_t before = heap_probe::allocations();
                                     for (auto _ : state) call();
                                     const double made =
                                         static_cast<double>(heap_probe::allocations() - before);
                                     // An average over the iterations: one allocation in 1000
                                     // calls gives 0.001, which the table rounds to 0.00 but which
                                     // still misses a limit of 0.
                                     state.counters[allocations_counter] =
                                         made / static_cast<double>(state.iterations());
                                 })
        ->Unit(benchmark::kNanosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

}  // namespace zvbench

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    zvbench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Must follow the run, which fills the entries. A missed goal is only printed; the exit status
    // stays 0.
    zvbench::print_summary();
    zvbench::print_goal_verdicts();
    return 0;
}
