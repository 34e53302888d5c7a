// zvAlloc2dGrid and zvFree2dGrid for the benchmarks' core, whose other
// entry points do nothing: the stubs copy into the matrix these make, so
// without them a stub that converts a matrix would copy nothing.  One
// block of nx row addresses and nx * ny reals, as a core makes it.
#include <cstddef>
#include <cstdlib>

extern "C" {

void zvAlloc2dGrid(double ***matrix, int nx, int ny) {
    const std::size_t rows = nx > 0 ? static_cast<std::size_t>(nx) : 0;
    const std::size_t columns = ny > 0 ? static_cast<std::size_t>(ny) : 0;
    const std::size_t row_bytes = (rows > 0 ? rows : 1) * sizeof(double *);
    void *block = std::malloc(row_bytes + rows * columns * sizeof(double));
    auto **row = static_cast<double **>(block);
    if (block != nullptr) {
        auto *data = reinterpret_cast<double *>(static_cast<char *>(block) + row_bytes);
        for (std::size_t i = 0; i < rows; ++i) row[i] = data + i * columns;
    }
    *matrix = row;
}

void zvFree2dGrid(double **matrix, int, int) { std::free(matrix); }

}  // extern "C"
