// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The 3-D surface stubs.  Four of them end in c_zvot3dc: the plain 3-D and
// mesh views are c_zvot3dc with a bit of the option word set and, where the
// caller gives no levels, an empty level array.  They hand the core a
// row-pointer copy of z made by zvAlloc2dGrid, and report a copy the core
// cannot provide through zvabort, as every matrix stub does.  zvsurf3df95_
// makes its copy with blocks of its own, checks every one of them, and
// reports running out of memory through zvabort instead of drawing.  No stub writes the
// caller's option word: bits are set in a copy.
#include <cstddef>
#include <cstdint>

#include "allocation.h"
#include "call_matrices.h"
#include "core.h"
#include "fortran.h"
#include "matrix.h"

namespace {

// Bits of the option word that the stubs set: the mesh views always, the
// 3-D view when its flag is non-zero.
constexpr int mesh_bit = 0x100;
constexpr int flag_bit = 0x40;

// The level array of the stubs that take no levels: a valid address of one
// real, with count 0.
struct NoLevels {
    double level = 0.0;
    int count = 0;
};

// One c_zvot3dc call over a row-pointer copy of z.  The option word and
// the level count come by address, so that a stub can hand in its own.  A
// copy the core cannot provide refuses the stub (its __func__), as in
// "zvmeshf95: out of memory", and nothing is drawn.
void zvot3dc_transpose(const char *stub, const double *x, const double *y, const double *z,
                       const int *nx, const int *ny, const int *option, const double *levels,
                       const int *nlevels, const int *ld) {
    zvmatrix::CallMatrices matrices(stub);
    const double *const *rows = matrices.copy(z, *nx, *ny, *ld);
    if (!matrices.provided_or_reported()) return;
    c_zvot3dc(x, y, rows, *nx, *ny, *option, levels, *nlevels);
}

// A row-pointer matrix of nx rows of ny reals, each row a block of its own
// from the stub layer's allocator; the rows made so far and the row array
// are released, in that order, when it goes.  A zero-length request may be
// served as null: a matrix without rows, or a row without reals, is never
// read, so only a null where reals are needed makes the matrix incomplete.
class CheckedRows {
public:
    CheckedRows(int nx, int ny) {
        // A negative count asks for more than any allocator has, and so do
        // nx x ny reals beyond a size_t (65536 x 65536 with 4-byte
        // pointers): refused here, before a block is asked for.
        if (nx < 0 || (nx > 0 && ny < 0)) return;
        if (ny > 0 && static_cast<std::size_t>(nx) >
                          SIZE_MAX / sizeof(double) / static_cast<std::size_t>(ny)) {
            return;
        }
        rows_ = static_cast<double **>(
            zvstub::allocate(static_cast<std::size_t>(nx), sizeof(double *)));
        if (rows_ == nullptr && nx > 0) return;
        for (; made_ < nx; ++made_) {
            rows_[made_] = static_cast<double *>(
                zvstub::allocate(static_cast<std::size_t>(ny), sizeof(double)));
            if (rows_[made_] == nullptr && ny > 0) return;
        }
        complete_ = true;
    }

    ~CheckedRows() {
        for (int i = 0; i < made_; ++i) zvstub::release(rows_[i]);
        zvstub::release(rows_);
    }

    CheckedRows(const CheckedRows &) = delete;
    CheckedRows &operator=(const CheckedRows &) = delete;

    bool complete() const { return complete_; }
    double *const *rows() const { return rows_; }

private:
    double **rows_ = nullptr;
    int made_ = 0;  // rows allocated, all of them when complete
    bool complete_ = false;
};

// One c_zvsurf3d call over a checked row-pointer copy of z, released before
// it returns; false, and nothing drawn, when a block could not be had.
bool surf3d_with_checked_rows(const double *x, const double *y, const double *z, int nx, int ny,
                              int option, const double *levels, int nlevels, int ld) {
    const CheckedRows copy(nx, ny);
    if (!copy.complete()) return false;
    zvmatrix::fortran_to_rows(z, nx, ny, ld, copy.rows());
    c_zvsurf3d(x, y, copy.rows(), nx, ny, option, levels, nlevels);
    return true;
}

}  // namespace

// x, y, z, nx, ny, option word, level array, level count, ld.
ZV_EXPORT void zvot3dcf95_(const double *x, const double *y, const double *z, const int *nx,
                           const int *ny, const int *option, const double *levels,
                           const int *nlevels, const int *ld) {
    zvot3dc_transpose(__func__, x, y, z, nx, ny, option, levels, nlevels, ld);
}

ZV_EXPORT void zvmeshcf95_(const double *x, const double *y, const double *z, const int *nx,
                           const int *ny, const int *option, const double *levels,
                           const int *nlevels, const int *ld) {
    const int mesh_option = *option | mesh_bit;
    zvot3dc_transpose(__func__, x, y, z, nx, ny, &mesh_option, levels, nlevels, ld);
}

// x, y, z, nx, ny, option word, ld.
ZV_EXPORT void zvmeshf95_(const double *x, const double *y, const double *z, const int *nx,
                          const int *ny, const int *option, const int *ld) {
    const int mesh_option = *option | mesh_bit;
    const NoLevels none;
    zvot3dc_transpose(__func__, x, y, z, nx, ny, &mesh_option, &none.level,
                      &none.count, ld);
}

// x, y, z, nx, ny, option word, flag, ld.
ZV_EXPORT void zvot3df95_(const double *x, const double *y, const double *z, const int *nx,
                          const int *ny, const int *option, const int *flag, const int *ld) {
    const int flagged_option = *flag != 0 ? *option | flag_bit : *option;
    const NoLevels none;
    zvot3dc_transpose(__func__, x, y, z, nx, ny, &flagged_option, &none.level,
                      &none.count, ld);
}

// x, y, z, nx, ny, option word, level array, level count, ld.
ZV_EXPORT void zvsurf3df95_(const double *x, const double *y, const double *z, const int *nx,
                            const int *ny, const int *option, const double *levels,
                            const int *nlevels, const int *ld) {
    // The one refusal of the stubs whose text is fixed, name and all.
    if (!surf3d_with_checked_rows(x, y, z, *nx, *ny, *option, levels, *nlevels, *ld)) {
        zvrefuse("ZVSURF3D", "Out of memory");
    }
}
