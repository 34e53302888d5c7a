// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The one owner of a call's row-pointer matrices, used by every stub that
// hands the core a matrix or lets it fill one (shade, image, surface and
// gridding stubs alike).  Each matrix comes from zvAlloc2dGrid; once the
// core has not provided one, no further one is asked for, and the stub is
// refused (zvrefuse) with the reason zvreason_out_of_memory.  The matrices made
// are released, each with its own extents, in the order they were made,
// when the call is over.
#ifndef ZEVRIX_STUB_CALL_MATRICES_H
#define ZEVRIX_STUB_CALL_MATRICES_H

#include <cstddef>

#include "core.h"
#include "fortran.h"
#include "matrix.h"

namespace zvmatrix {

class CallMatrices {
public:
    // stub (the stub's __func__) is refused when a matrix is not provided.
    explicit CallMatrices(const char *stub) : stub_(stub) {}

    ~CallMatrices() {
        for (std::size_t k = 0; k < count_; ++k) {
            if (made_[k].rows != nullptr) zvFree2dGrid(made_[k].rows, made_[k].nx, made_[k].ny);
        }
    }

    CallMatrices(const CallMatrices &) = delete;
    CallMatrices &operator=(const CallMatrices &) = delete;

    // A copy of the Fortran matrix of nx x ny reals with leading dimension ld.
    const double *const *copy(const double *fortran, int nx, int ny, int ld) {
        if (!provided_) return nullptr;
        return keep(new_rows(fortran, nx, ny, ld), nx, ny);
    }

    // A matrix for the core to fill.
    double **blank(int nx, int ny) {
        if (!provided_) return nullptr;
        double **rows = nullptr;
        zvAlloc2dGrid(&rows, nx, ny);
        return keep(rows, nx, ny);
    }

    // True when every matrix asked for was provided.  Otherwise the failure
    // is reported, and the core must not be called.
    bool provided_or_reported() const {
        if (!provided_) zvrefuse(stub_, zvreason_out_of_memory);
        return provided_;
    }

private:
    struct Made {
        double **rows;
        int nx;
        int ny;
    };

    double **keep(double **rows, int nx, int ny) {
        made_[count_++] = {rows, nx, ny};
        provided_ = !missing(rows, nx);
        return rows;
    }

    const char *stub_;
    Made made_[3] = {};  // no stub hands the core more than three
    std::size_t count_ = 0;
    bool provided_ = true;
};

}  // namespace zvmatrix

#endif
