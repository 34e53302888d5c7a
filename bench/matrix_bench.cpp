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

// Prints the usual table, and at the end each benchmark's throughput as a
// ratio to memcpy's for the same shape.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) {
                continue;
            }
            const std::string name = run.run_name.function_name;
            const std::size_t slash = name.find('/');
            if (slash == std::string::npos) continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            seconds_[name.substr(slash + 1)][name.substr(0, slash)] = seconds;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nThroughput as a ratio to memcpy of the same bytes:\n");
        std::printf("%-12s %10s %10s %10s %10s\n", "shape", "loop", "convert", "baseline", "avx");
        for (const auto &[shape, kinds] : seconds_) {
            const auto floor = kinds.find("memcpy");
            if (floor == kinds.end()) continue;
            std::printf("%-12s", shape.c_str());
            for (const char *kind : {"loop", "convert", "baseline", "avx"}) {
                const auto it = kinds.find(kind);
                if (it == kinds.end()) {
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

void register_all() {
    std::vector<Shape> shapes;
    for (int n = 256; n <= 8192; n *= 2) shapes.push_back({n, n});
    shapes.push_back({10000, 100});
    shapes.push_back({100, 10000});
    for (const Shape &shape : shapes) {
        const std::string label = shape.label();
        benchmark::RegisterBenchmark(("memcpy/" + label).c_str(), memcpy_floor, shape);
        benchmark::RegisterBenchmark(("loop/" + label).c_str(), conversion, shape,
                                     Convert{matrixref::fortran_to_rows});
        benchmark::RegisterBenchmark(
            ("convert/" + label).c_str(), conversion, shape,
            Convert{static_cast<Convert>(zvmatrix::fortran_to_rows)});
        benchmark::RegisterBenchmark(("baseline/" + label).c_str(), conversion_with, shape,
                                     zvmatrix::Kernel::baseline);
        benchmark::RegisterBenchmark(("avx/" + label).c_str(), conversion_with, shape,
                                     zvmatrix::Kernel::avx);
    }
    benchmark::RegisterBenchmark("zvshades07_/1024x1024", whole_shades_call)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    register_all();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
