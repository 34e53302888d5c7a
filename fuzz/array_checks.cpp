// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The module layer's length and shape checks, driven with random extents,
// steps and counts, including counts and products of extents beyond 2^31.
// Every array is a section of a heap block holding exactly the elements the
// section reaches, so AddressSanitizer stops any read or write outside it.
// At most one array of a call is huge; it lies in a sparse mapping that
// costs nothing until read.  After every call: either it was refused, by one
// zvabort and no other call of the core, or it went through with no
// zvabort; and a call whose count-giving array is beyond the core's 4-byte
// integers was refused.
//
// Input: one byte choosing the procedure, then three bytes per array
// argument: its first extent, its second extent (2-D arguments), its step
// (1 to 3).  An extent byte of 250 or more chooses a huge extent instead.
#include <sys/mman.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "invariant.h"
#include "recorder.h"

extern "C" void fuzz_array_call(int procedure, void *const *bases, const long long *extents,
                                const int *steps);

namespace {

// Each procedure's array arguments: 1 for a vector of reals, 2 for a
// matrix, 3 for a vector of logicals; the first gives the count.
struct Procedure {
    int kinds[6];
};

const Procedure procedures[] = {
    {{1, 1, 0, 0, 0, 0}},  // zvline
    {{1, 1, 1, 3, 0, 0}},  // zvpoly3
    {{1, 1, 1, 1, 1, 3}},  // zvscmap1la
    {{2, 1, 2, 2, 0, 0}},  // zvcontour_2_all
    {{2, 2, 2, 0, 0, 0}},  // zvimagefr_2
    {{1, 1, 1, 1, 1, 2}},  // zvgriddata
    {{1, 1, 2, 1, 0, 0}},  // zvsurf3d
    {{2, 2, 2, 2, 0, 0}},  // zvvectors_2
    {{2, 1, 2, 2, 0, 0}},  // zvshades_multiple_2
    {{2, 1, 1, 0, 0, 0}},  // zvimagefr_1
};
constexpr int procedure_count = sizeof procedures / sizeof procedures[0];

// Huge extents: 1-D ones beyond the core's integers, 2-D ones whose
// product, or whose corner count, is.
const long long huge_vectors[] = {1LL << 31, (1LL << 31) + 1, (1LL << 32) + 3};
const long long huge_rows[] = {65536, 65535, 1LL << 31, 1};
const long long huge_columns[] = {65536, 65535, 1, 1LL << 31};

// Address space for the one huge array: 2^33 reals, backed by no page
// until read (and then by the zero page).
constexpr std::size_t huge_bytes = (std::size_t{1} << 33) * sizeof(double);
void *huge_block() {
    static void *block = mmap(nullptr, huge_bytes, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    require(block != MAP_FAILED, "a sparse mapping for the huge array");
    return block;
}

long long reach(long long extent, int step) { return extent > 0 ? (extent - 1) * step + 1 : 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 1) return 0;
    const int choice = data[0] % procedure_count;
    const Procedure &p = procedures[choice];
    void *bases[6] = {};
    long long extents[12] = {};
    int steps[6] = {1, 1, 1, 1, 1, 1};
    bool huge_used = false;
    bool count_beyond = false;  // the count-giving array exceeds the core's integers
    std::size_t at = 1;
    for (int k = 0; k < 6 && p.kinds[k] != 0; ++k) {
        const std::uint8_t e1 = at < size ? data[at] : 0;
        const std::uint8_t e2 = at + 1 < size ? data[at + 1] : 0;
        const std::uint8_t s = at + 2 < size ? data[at + 2] : 0;
        at += 3;
        const bool matrix = p.kinds[k] == 2;
        const bool huge = e1 >= 250 && !huge_used;
        long long rows = e1 % 13, columns = matrix ? e2 % 13 : 1;
        steps[k] = 1 + s % 3;
        if (huge) {
            huge_used = true;
            steps[k] = 1;
            if (matrix) {
                rows = huge_rows[e2 % 4];
                columns = huge_columns[e2 % 4];
            } else {
                rows = huge_vectors[e2 % 3];
            }
        }
        extents[2 * k] = rows;
        extents[2 * k + 1] = columns;
        if (k == 0) count_beyond = rows > INT_MAX || columns > INT_MAX;
        if (huge) {
            bases[k] = huge_block();
            continue;
        }
        const std::size_t element = p.kinds[k] == 3 ? sizeof(int) : sizeof(double);
        const long long elements = reach(rows, steps[k]) * (matrix ? reach(columns, steps[k]) : 1);
        // Exactly the block the section reaches (one byte for none, never
        // read), filled with bytes of the input.
        const std::size_t bytes = static_cast<std::size_t>(elements) * element;
        auto *block = static_cast<unsigned char *>(std::malloc(bytes > 0 ? bytes : 1));
        for (std::size_t i = 0; i < bytes; ++i) block[i] = data[(at + i) % size];
        bases[k] = block;
    }

    zvcore::clear();
    fuzz_array_call(choice, bases, extents, steps);

    const std::size_t refusals = zvcore::count("zvabort");
    require(refusals <= 1, "a call is refused once");
    require(refusals == 0 || zvcore::calls().size() == 1, "a refused call reaches no stub");
    require(!count_beyond || refusals == 1, "a count beyond the core's integers is refused");
    for (void *base : bases) {
        if (base != nullptr && (!huge_used || base != huge_block())) std::free(base);
    }
    return 0;
}
