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

// The library exports the core's C interface and the tests' interface
// (recorder.h); everything else of it is hidden.
#pragma GCC visibility push(default)
#include "core.h"
#pragma GCC visibility pop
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

// Appends the call to the log and traces it, unless the core is busy: calls
// that reach the core's entry points while it calls out (probing a transform,
// reading through an evaluator) are its own work, not the binding's.  A
// zvabort is logged even then: a report is never lost.  The first call that
// draws before zvinit (or zvstart) is reported.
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

// Marks the core as busy while it calls a function it was given.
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
