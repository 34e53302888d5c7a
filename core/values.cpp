// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Snapshots of what reaches the stand-in core, taken during the call.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "record.h"

namespace zvcore {

namespace {

// Turns the arguments of a core call into Value objects that can be examined after the call.
// Strings and arrays are copied element by element, while the original pointer is kept beside the
// copy, so a null argument stays distinct from an empty one. Every snapshot starts in of_kind, and
// records nest the simpler snapshots in their fields. Callbacks can't be copied, so they are run
// during the call and their results stored.
Value of_kind(Value::Kind kind, const void *where) {
    Value value;
    value.kind = kind;
    value.address = where;
    return value;
}

// The name of a function that is the core's own, or empty.
std::string own_function_name(const void *where) {
    struct Known {
        const void *address;
        const char *name;
    };
    const Known known[] = {
        {reinterpret_cast<const void *>(&zvtr0), "zvtr0"},
        {reinterpret_cast<const void *>(&zvtr1), "zvtr1"},
        {reinterpret_cast<const void *>(&zvtr2), "zvtr2"},
        {reinterpret_cast<const void *>(&zvtr2f), "zvtr2f"},
        {reinterpret_cast<const void *>(&zvf2evalr), "zvf2evalr"},
        {reinterpret_cast<const void *>(&c_zvfill), "c_zvfill"},
    };
    for (const Known &k : known) {
        // Matching is by address alone, so a caller's own callback falls through to the empty
        // name.
        if (k.address == where) return k.name;
    }
    return std::string();
}

// Elements of an nx by ny grid; a negative extent makes the grid empty, never
// a positive count out of two negative ones.
long long product(int nx, int ny) {
    // Without this test, -3 by -4 would give 12 and the caller would read 12 elements.
    if (nx <= 0 || ny <= 0) return 0;
    // Widened before multiplying: 65536 by 65536 is 2^32, which overflows a 32-bit int.
    return static_cast<long long>(nx) * static_cast<long long>(ny);
}

}  // namespace

Value integer(long long v) {
    Value value = of_kind(Value::Kind::Integer, nullptr);
    value.integer = v;
    return value;
}

Value real(double v) {
    Value value = of_kind(Value::Kind::Real, nullptr);
    value.real = v;
    return value;
}

Value address(const void *where) { return of_kind(Value::Kind::Address, where); }

Value text(const char *where) {
    Value value = of_kind(Value::Kind::Text, where);
    if (where != nullptr) value.text = where;
    return value;
}

// The caller vouches for count readable elements; a null pointer or a count of 0 or less gives an
// empty list.
Value reals(const double *where, long long count) {
    Value value = of_kind(Value::Kind::Reals, where);
    if (where != nullptr && count > 0) value.reals.assign(where, where + count);
    return value;
}

Value integers(const int *where, long long count) {
    Value value = of_kind(Value::Kind::Integers, where);
    if (where != nullptr && count > 0) value.integers.assign(where, where + count);
    return value;
}

Value matrix(const double *const *rows, int nx, int ny) {
    Value value = of_kind(Value::Kind::Matrix, rows);
    if (rows == nullptr) return value;
    for (int i = 0; i < nx; ++i) {
        std::vector<double> row;
        // A null row is still pushed, as an empty one, so later rows keep their index.
        if (rows[i] != nullptr && ny > 0) row.assign(rows[i], rows[i] + ny);
        value.rows.push_back(std::move(row));
    }
    return value;
}

// Rows may differ in length: counts of 2, 0 and 3 give rows of 2, 0 and 3 values.
Value groups(const double *const *rows, int ngroups, const int *counts) {
    Value value = of_kind(Value::Kind::Matrix, rows);
    if (rows == nullptr || counts == nullptr) return value;
    for (int i = 0; i < ngroups; ++i) {
        std::vector<double> row;
        if (rows[i] != nullptr && counts[i] > 0) row.assign(rows[i], rows[i] + counts[i]);
        value.rows.push_back(std::move(row));
    }
    return value;
}

Value texts(const char *const *where, long long count) {
    Value value = of_kind(Value::Kind::Texts, where);
    if (where == nullptr) return value;
    for (long long i = 0; i < count; ++i) {
        // Kept in step with texts, since a null entry and an empty string both become an empty
        // text.
        value.addresses.push_back(where[i]);
        value.texts.push_back(where[i] != nullptr ? std::string(where[i]) : std::string());
    }
    return value;
}

Value function(const void *where) {
    Value value = of_kind(Value::Kind::Function, where);
    if (where != nullptr) value.function = own_function_name(where);
    return value;
}

Value transform_of(ZvTransform f, void *data) {
    Value value = function(reinterpret_cast<const void *>(f));
    if (f == nullptr) return value;
    Busy busy;
    for (const auto &point : probe_points) {
        // Zeroed for each point, so a callback that leaves an output unset records 0.
        double tx = 0.0;
        double ty = 0.0;
        f(point.first, point.second, &tx, &ty, data);
        // Results lie flat in pairs: point k is at probes 2k and 2k + 1.
        value.probes.push_back(tx);
        value.probes.push_back(ty);
    }
    return value;
}

// The layout behind data is known only through f, so data is cast only once f matches one of the
// core's own transforms.
Value transform_data_of(ZvTransform f, void *data) {
    if (data == nullptr) return address(data);
    Value value = of_kind(Value::Kind::Record, data);
    if (f == &zvtr1 || f == &zvtr2f) {
        const auto *grid = static_cast<const ZvCoordGrid *>(data);
        const bool one_dimensional = f == &zvtr1;
        // For a 3 by 4 grid, zvtr1 reads 3 x and 4 y values, zvtr2f 12 of each.
        const long long nxg = one_dimensional ? grid->nx : product(grid->nx, grid->ny);
        const long long nyg = one_dimensional ? grid->ny : product(grid->nx, grid->ny);
        value.fields = {reals(grid->xg, nxg), reals(grid->yg, nyg), integer(grid->nx),
                        integer(grid->ny)};
    } else if (f == &zvtr2) {
        const auto *grid = static_cast<const ZvCoordGrid2 *>(data);
        value.fields = {matrix(grid->xg, grid->nx, grid->ny), matrix(grid->yg, grid->nx, grid->ny),
                        integer(grid->nx), integer(grid->ny)};
    } else {
        return address(data);
    }
    return value;
}

// Stores f(ix, iy) at rows[ix][iy]; f must accept every index below nx and ny.
Value evaluated(ZvEvaluator f, void *data, int nx, int ny) {
    Value value = address(data);
    if (f == &zvf2evalr && data != nullptr) {
        const auto *grid = static_cast<const ZvEvalGrid *>(data);
        // Only the kind changes; the address of data set above stays.
        value.kind = Value::Kind::Record;
        value.fields = {address(grid->data), integer(grid->nx), integer(grid->ny)};
    }
    if (f == nullptr) return value;
    Busy busy;
    for (int ix = 0; ix < nx; ++ix) {
        std::vector<double> row;
        for (int iy = 0; iy < ny; ++iy) row.push_back(f(ix, iy, data));
        value.rows.push_back(std::move(row));
    }
    return value;
}

}  // namespace zvcore
