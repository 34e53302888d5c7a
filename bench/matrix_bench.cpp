// The Fortran-matrix -> row-pointer conversion of the stub layer beside its
// physical floor, memcpy of the same bytes, and beside the straightforward
// loop (i outer, j inner), for each shape; then one whole zvshades07_ call.
// After the runs a table gives each throughput as a ratio to memcpy's.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "matrix.h"
#include "matrix_reference.h"

extern "C" void zvshades07_(const double *z, const int *nx, const int *ny, const void *defined,
                            const double *xmin, const double *xmax, const double *ymin,
                            const double *ymax, const double *levels, const int *nlevels,
                            const double *fill_width, const int *contour_colour,
                            const double *contour_width, const int *ld, const int *rectangular);

namespace {

struct Shape {
    int nx;
    int ny;
    std::string label() const { return std::to_string(nx) + "x" + std::to_string(ny); }
};

// A Fortran matrix of nx x ny distinct reals and a row-pointer matrix of the
// same shape in one block, as the core allocates it.
struct Matrices {
    int nx;
    int ny;
    std::vector<double> fortran;
    std::vector<double> storage;
    std::vector<double *> rows;

    explicit Matrices(Shape shape)
        : nx(shape.nx),
          ny(shape.ny),
          fortran(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny)),
          storage(fortran.size()),
          rows(static_cast<std::size_t>(nx)) {
        for (std::size_t k = 0; k < fortran.size(); ++k) fortran[k] = 0.5 * static_cast<double>(k);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i] = storage.data() + i * static_cast<std::size_t>(ny);
        }
    }

    std::int64_t bytes() const { return static_cast<std::int64_t>(fortran.size() * sizeof(double)); }
};

void memcpy_floor(benchmark::State &state, Shape shape) {
    Matrices m(shape);
    for (auto _ : state) {
        std::memcpy(m.storage.data(), m.fortran.data(), static_cast<std::size_t>(m.bytes()));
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

// One multi-range shade of a 1024 x 1024 matrix through the stub, against
// the stand-in core, whose recording copies the matrix once more.  The log
// is cleared outside the timing.
void whole_shades_call(benchmark::State &state) {
    const Shape shape{1024, 1024};
    Matrices m(shape);
    const double xmin = 0, xmax = 1, ymin = 0, ymax = 1, fill_width = 1, contour_width = 0.5;
    const std::vector<double> levels{0.25, 0.5, 0.75};
    const int nlevels = 3, contour_colour = 2, rectangular = 1;
    for (auto _ : state) {
        zvshades07_(m.fortran.data(), &m.nx, &m.ny, nullptr, &xmin, &xmax, &ymin, &ymax,
                    levels.data(), &nlevels, &fill_width, &contour_colour, &contour_width, &m.nx,
                    &rectangular);
    }
    state.SetBytesProcessed(state.iterations() * m.bytes());
}

// Shapes in the order of registration, which is the order of the table.
std::vector<std::string> &shape_labels() {
    static std::vector<std::string> labels;
    return labels;
}

// Prints the usual table, and at the end each conversion's throughput as a
// ratio to memcpy's for the same shape, both from the medians of their
// repetitions.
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
        std::printf("%-12s %10s %10s %10s %10s\n", "shape", "loop", "convert", "baseline", "avx");
        for (const std::string &shape : shape_labels()) {
            const auto kinds = seconds_.find(shape);
            if (kinds == seconds_.end()) continue;
            const auto floor = kinds->second.find("memcpy");
            if (floor == kinds->second.end()) continue;
            std::printf("%-12s", shape.c_str());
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
    }

private:
    std::map<std::string, std::map<std::string, double>> seconds_;
};

// Each case runs five times and reports its median; the repetitions of all
// cases are interleaved in random order (unless the command line says
// otherwise), so a change in the machine's load while the program runs
// falls on memcpy and the conversions alike.
void register_all() {
    std::vector<Shape> shapes;
    for (int n = 256; n <= 8192; n *= 2) shapes.push_back({n, n});
    shapes.push_back({10000, 100});
    shapes.push_back({100, 10000});
    const auto repeated = [](benchmark::internal::Benchmark *b) {
        b->Repetitions(5)->ReportAggregatesOnly(true);
    };
    for (const Shape &shape : shapes) {
        const std::string label = shape.label();
        shape_labels().push_back(label);
        repeated(benchmark::RegisterBenchmark(("memcpy/" + label).c_str(), memcpy_floor, shape));
        repeated(benchmark::RegisterBenchmark(("loop/" + label).c_str(), conversion, shape,
                                              Convert{matrixref::fortran_to_rows}));
        repeated(benchmark::RegisterBenchmark(
            ("convert/" + label).c_str(), conversion, shape,
            Convert{static_cast<Convert>(zvmatrix::fortran_to_rows)}));
        repeated(benchmark::RegisterBenchmark(("baseline/" + label).c_str(), conversion_with,
                                              shape, zvmatrix::Kernel::baseline));
        repeated(benchmark::RegisterBenchmark(("avx/" + label).c_str(), conversion_with, shape,
                                              zvmatrix::Kernel::avx));
    }
    repeated(benchmark::RegisterBenchmark("zvshades07_/1024x1024", whole_shades_call)
                 ->Unit(benchmark::kMillisecond));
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
