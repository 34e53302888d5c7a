// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Internal to the stand-in core: building the recorded values and appending
// calls to the log.  Every builder copies what it needs at once and never
// reads through a null address.
#ifndef ZEVRIX_CORE_RECORD_H
#define ZEVRIX_CORE_RECORD_H

#include <initializer_list>
#include <string>
#include <vector>

#include "core.h"
#include "recorder.h"

namespace zvcore {

Value integer(long long value);
Value real(double value);
Value address(const void *where);
Value text(const char *where);
Value reals(const double *where, long long count);
Value integers(const int *where, long long count);
Value matrix(const double *const *rows, int nx, int ny);
// Group i holds counts[i] reals (the colour bar's ragged values).
Value groups(const double *const *rows, int ngroups, const int *counts);
Value texts(const char *const *where, long long count);
// A transform, identified and probed with the data that came with it.
Value transform_of(ZvTransform function, void *data);
// The data of a transform, read as a record where the transform is the core's.
Value transform_data_of(ZvTransform function, void *data);
// The data of an evaluator (a record where it is zvf2evalr), with the values
// read through the evaluator over the nx by ny grid.
Value evaluated(ZvEvaluator function, void *data, int nx, int ny);
// Any other function address: identified only.
Value function(const void *where);

// Logs the call, traces it and draws it, every call in the order the core
// receives it, calls made from the program's procedures that the core calls
// back included.  One that arrives while another is being drawn is drawn
// after it.  Only the core's own transforms and evaluator, called while the
// core is busy, are its own work and not logged.  The first call that draws
// before zvinit (or zvstart) is reported.
void record(const char *name, std::vector<Value> args, Value result = Value());

// Writes one line "zevrix: <message>" on standard error, as the core reports
// what it refuses; trailing line ends of the message are dropped.
void report(const std::string &message);

// The output values for the named entry point (see set_outputs), at least
// count of them.
std::vector<double> outputs(const char *name, std::size_t count);
// Replies set for the named entry point, or empty.
const std::vector<double> &replies(const char *name);
std::string reply_text(const char *name, const char *fallback);
double reply_result(const char *name);
// True when this zvAlloc2dGrid is one that refuse_grid_allocations refuses.
bool grid_allocation_refused();

// Marks the core as busy while it calls a function it was given, or draws.
class Busy {
public:
    Busy();
    ~Busy();
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
};

// The callbacks registered with c_zvslabelfunc and c_zvstransform.
struct Registered {
    ZvLabelFunc label = nullptr;
    void *label_data = nullptr;
    ZvTransform transform = nullptr;
    void *transform_data = nullptr;
};
Registered &registered();

}  // namespace zvcore

#endif
