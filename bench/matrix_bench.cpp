// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The Fortran-matrix -> row-pointer conversion of the stub layer beside its
// physical floor, memcpy of the same bytes, and beside the straightforward
// loop (i outer, j inner), for each shape, with rows that start on a cache
// line and rows that start 16 bytes past one, as the rows of a block from
// malloc do.  After the runs a table gives each throughput as a ratio to
// memcpy's, and the goals say whether the conversion keeps up.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "goals.h"
#include "matrix.h"
#include "matrix_reference.h"

namespace {

struct Shape {
    int nx;
    int ny;
    // Where the first row starts past a cache line.
    int offset_bytes;
    std::string label() const {
        return std::to_string(nx) + "x" + std::to_string(ny) +
               (offset_bytes == 0 ? "" : "+" + std::to_string(offset_bytes));
    }
};

constexpr std::uintptr_t cache_line = 64;

// A Fortran matrix of nx x ny distinct reals and a row-pointer matrix of the
// same shape in one block, as the core allocates it, its first row
// offset_bytes past a cache line.
struct Matrices {
    int nx;
    int ny;
    std::vector<double> fortran;
    std::vector<double> storage;
    double *first_row;
    std::vector<double *> rows;

    explicit Matrices(Shape shape)
        : nx(shape.nx),
          ny(shape.ny),
          fortran(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny)),
          storage(fortran.size() + (cache_line + shape.offset_bytes) / sizeof(double)),
          first_row(reinterpret_cast<double *>(
              (reinterpret_cast<std::uintptr_t>(storage.data()) + cache_line - 1) / cache_line *
                  cache_line +
              static_cast<std::uintptr_t>(shape.offset_bytes))),
          rows(static_cast<std::size_t>(nx)) {
        for (std::size_t k = 0; k < fortran.size(); ++k) fortran[k] = 0.5 * static_cast<double>(k);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i] = first_row + i * static_cast<std::size_t>(ny);
        }
    }

    std::int64_t bytes() const { return static_cast<std::int64_t>(fortran.size() * sizeof(double)); }
};

void memcpy_floor(benchmark::State &state, Shape shape) {
    Matrices m(shape);
    for (auto _ : state) {
        std::memcpy(m.first_row, m.fortran.data(), static_cast<std::size_t>(m.bytes()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * m.bytes());
}

using Convert = void (*)(const double *, int, int, int, double *const *);

void conversion(benchmark::State &state, Shape shape, Convert convert) {
    Matrices m(shape);
    for (auto _ : state) {
        convert(m.fortran.data(), m.nx, m.ny, m.nx, m.rows.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * m.bytes());
}

void conversion_with(benchmark::State &state, Shape shape, zvmatrix::Kernel kernel) {
    if (!zvmatrix::available(kernel)) {
        state.SkipWithError("the processor lacks this instruction set");
        return;
    }
    Matrices m(shape);
    for (auto _ : state) {
        zvmatrix::fortran_to_rows(m.fortran.data(), m.nx, m.ny, m.nx, m.rows.data(), kernel);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * m.bytes());
}

// Shapes in the order of registration, which is the order of the table.
std::vector<Shape> &shapes() {
    static std::vector<Shape> all;
    return all;
}

// The goals for the conversion at each shape: at least a share of memcpy's
// throughput, and from 1024 x 1024 on at least this many times the
// straightforward loop's.  Where both matrices fit in cache, memcpy runs at
// the cache's speed and a transpose cannot: the share asked there is lower,
// and lower again with rows off a cache line and at 512 x 512, where rows
// a power of two apart meet in the same cache sets.
double share_of_memcpy(const Shape &shape) {
    if (shape.nx != shape.ny || shape.nx > 1024) return 0.6;
    if (shape.nx == 512) return 0.43;
    return shape.offset_bytes == 0 ? 0.5 : 0.45;
}
constexpr double times_the_loop = 6;
constexpr int loop_goal_from = 1024;

// Prints the usual table, and at the end each conversion's throughput as a
// ratio to memcpy's for the same shape, both from the medians of their
// repetitions, then the goals.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate ||
                run.aggregate_name != "median") {
                continue;
            }
            const std::string name = run.run_name.function_name;
            const std::size_t slash = name.find('/');
            if (slash == std::string::npos) continue;
            seconds_[name.substr(slash + 1)][name.substr(0, slash)] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nThroughput as a ratio to memcpy of the same bytes (medians):\n");
        std::printf("%-14s %10s %10s %10s %10s\n", "shape", "loop", "convert", "baseline", "avx");
        std::vector<zvbench::Goal> goals;
        for (const Shape &each : shapes()) {
            const std::string shape = each.label();
            const auto kinds = seconds_.find(shape);
            if (kinds == seconds_.end()) continue;
            const auto floor = kinds->second.find("memcpy");
            if (floor == kinds->second.end()) continue;
            const auto convert = kinds->second.find("convert");
            const auto loop = kinds->second.find("loop");
            if (convert != kinds->second.end()) {
                goals.push_back({"conversion, throughput / memcpy's, " + shape,
                                 floor->second / convert->second, zvbench::Goal::at_least,
                                 share_of_memcpy(each)});
                if (loop != kinds->second.end() && each.nx == each.ny &&
                    each.nx >= loop_goal_from) {
                    goals.push_back({"conversion, throughput / the plain loop's, " + shape,
                                     loop->second / convert->second, zvbench::Goal::at_least,
                                     times_the_loop});
                }
            }
            std::printf("%-14s", shape.c_str());
            for (const char *kind : {"loop", "convert", "baseline", "avx"}) {
                const auto it = kinds->second.find(kind);
                if (it == kinds->second.end()) {
                    std::printf(" %10s", "-");
                } else {
                    std::printf(" %10.2f", floor->second / it->second);
                }
            }
            std::printf("\n");
        }
        zvbench::print_goals(goals);
    }

private:
    std::map<std::string, std::map<std::string, double>> seconds_;
};

// Each case runs five times and reports its median; the repetitions of all
// cases are interleaved in random order (unless the command line says
// otherwise), so a change in the machine's load while the program runs
// falls on memcpy and the conversions alike.
// The kernels one by one only with rows as malloc places them.
void register_all() {
    std::vector<std::pair<int, int>> extents;
    for (int n = 256; n <= 8192; n *= 2) extents.emplace_back(n, n);
    extents.emplace_back(10000, 100);
    extents.emplace_back(100, 10000);
    for (const auto &[nx, ny] : extents) {
        shapes().push_back({nx, ny, 0});
        shapes().push_back({nx, ny, 16});
    }
    const auto repeated = [](benchmark::internal::Benchmark *b) {
        b->Repetitions(5)->ReportAggregatesOnly(true);
    };
    for (const Shape &shape : shapes()) {
        const std::string label = shape.label();
        repeated(benchmark::RegisterBenchmark(("memcpy/" + label).c_str(), memcpy_floor, shape));
        repeated(benchmark::RegisterBenchmark(("loop/" + label).c_str(), conversion, shape,
                                              Convert{matrixref::fortran_to_rows}));
        repeated(benchmark::RegisterBenchmark(
            ("convert/" + label).c_str(), conversion, shape,
            Convert{static_cast<Convert>(zvmatrix::fortran_to_rows)}));
        if (shape.offset_bytes == 0) continue;
        repeated(benchmark::RegisterBenchmark(("baseline/" + label).c_str(), conversion_with,
                                              shape, zvmatrix::Kernel::baseline));
        repeated(benchmark::RegisterBenchmark(("avx/" + label).c_str(), conversion_with, shape,
                                              zvmatrix::Kernel::avx));
    }
}

}  // namespace

int main(int argc, char **argv) {
    std::vector<char *> arguments(argv, argv + argc);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving.data());  // a later flag overrides it
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    register_all();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
