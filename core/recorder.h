// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Test interface of the stand-in core library: read and clear the log of
// calls that reached the core, set what the core answers, and make the core
// call the callbacks that were registered with it.
#ifndef ZEVRIX_CORE_RECORDER_H
#define ZEVRIX_CORE_RECORDER_H

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zvcore {

// One argument as it reached the core.  Arrays, matrices and texts are copied
// during the call, sized from the call's own arguments, because the binding
// frees its temporaries as soon as the call returns.
struct Value {
    enum class Kind {
        Integer,   // integer: the value
        Real,      // real: the value
        Address,   // address: an opaque address, or an output the core wrote
        Text,      // address, text (empty for a null address)
        Reals,     // address, reals
        Integers,  // address, integers
        Matrix,    // address, rows: a row-pointer matrix or ragged groups
        Texts,     // address, texts and the address of each in addresses
        Function,  // address, function (see below)
        Record,    // address, fields: a record the core knows how to read
    };

    Kind kind = Kind::Address;
    long long integer = 0;
    double real = 0.0;
    const void *address = nullptr;
    std::string text;
    std::vector<double> reals;
    std::vector<long long> integers;
    std::vector<std::vector<double>> rows;
    std::vector<std::string> texts;
    std::vector<const void *> addresses;
    std::vector<Value> fields;

    // For a function: the name of the core's own function it is ("zvtr1",
    // "zvf2evalr", "c_zvfill", ...) or empty for any other.  A transform is
    // also called at each of probe_points with the data that came with it
    // (probes holds tx, ty per point); a map form is called on map_points and
    // rows holds the x and the y coordinates it left.  The data of an
    // evaluator (a Record of data, nx, ny where it is zvf2evalr) holds in
    // rows[ix][iy] the values read through the evaluator over the grid.
    std::string function;
    std::vector<double> probes;
};

struct Call {
    std::string name;
    std::vector<Value> args;
    Value result;  // what the entry point returned or allocated, if anything
};

// The points every transform is probed at, in order.
extern const std::vector<std::pair<double, double>> probe_points;
// The points the map entry points hand to a map form.
extern const std::vector<double> map_points_x;
extern const std::vector<double> map_points_y;

// The log keeps the latest log_limit calls: every test reads far fewer, and
// a program that draws for hours keeps no more than these.
constexpr std::size_t log_limit = 1024;

// The calls received since clear(), oldest first: the latest log_limit.
// What calls() and last() return holds until the next call reaches the core.
const std::vector<Call> &calls();
// Forgets every call and every reply set below, and unregisters callbacks.
void clear();
// The last call of that name, or null.
const Call *last(const std::string &name);
std::size_t count(const std::string &name);

// Values the named entry point writes through its output addresses, in
// argument order (converted to int where the output is an integer).  Without
// them a getter writes 1, 2, 3, ... and c_zvparseopts leaves the count alone;
// c_zvgriddata writes result[i][j] = values[(i * nptsy + j) % size], or
// grids the points by inverse distance without them (DRAWING.md).
void set_outputs(const std::string &name, std::vector<double> values);
// Text that c_zvgver, c_zvgdev or c_zvgfnam writes (cut to 319 characters).
void set_text(const std::string &name, std::string text);
// What c_zvrandd or zvGetCursor returns (0 unless set).
void set_result(const std::string &name, double value);
// After `after` more calls of zvAlloc2dGrid that provide their matrix, the
// next `count` provide none: they store null, as a core out of memory does.
// A count of 0 stops refusing.
void refuse_grid_allocations(int count, int after = 0);

// Calls the label function registered with c_zvslabelfunc with a buffer of
// length + guard characters, all '*' before the call, and returns the buffer.
std::string call_label(int axis, double value, int length, std::size_t guard = 8);
// Calls the transform registered with c_zvstransform.
std::pair<double, double> call_transform(double x, double y);
bool label_registered();
bool transform_registered();

}  // namespace zvcore

#endif
