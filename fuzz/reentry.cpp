// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Calls of the binding from inside the program's procedures that the core
// calls back: map forms (zvmap1, zvmeridians1), the label procedure (the
// numbers of zvbox) and the transform procedure (the place of zvptex), with
// the stand-in drawing, so that callbacks come both while a call is being
// recorded and while it is being drawn.  Each time the core calls one of the
// target's procedures, that procedure makes the next call of the input's
// script: module procedures and stubs, text, map, slot and stream calls
// among them, and simple array calls whose drawing calls the transform
// procedure again (nested).  After the outer call:
// - every call of the script was either refused, by one zvabort naming the
//   procedure and one of the outer call's callbacks, or reached the core,
//   in the order the script made them;
// - the outer call reached the core once, with its own text and values, and
//   its map form left the points the target's map form makes;
// - no procedure but the outer call's own was called back.
//
// Input: one byte choosing the outer call (modulo 4), one of flags (bit 0:
// a label procedure is registered, bit 1: a transform procedure; zvbox
// always has the first, zvptex the second), then one byte per call of the
// script (at most most_script_calls).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "invariant.h"
#include "recorder.h"

extern "C" {
void fuzz_reentry_outer(int outer);
void fuzz_reentry_module_call(int call_number);

void zvinit_(void);
void zvend_(void);
void zvadv_(const int *page);
void zvcol0_(const int *colour);
void zvlab7_(const char *xlabel, const char *ylabel, const char *title);
void zvsdev7_(const char *device);
void zvsfnam7_(const char *file_name);
void zvspage_(const double *xdpi, const double *ydpi, const int *xlength, const int *ylength,
              const int *xoffset, const int *yoffset);
void zvslabelfunc_on_(void *label_procedure);
void zvslabelfunc_none_(void);
void zvstransform1_(void *transform_procedure);
void zvstransform3_(void);

void fuzz_map_form(int *n, double *x, double *y);
void fuzz_intruding_map_form(int *n, double *x, double *y);

// What a Fortran main program does first: zvparseopts reads the command
// line through the Fortran run-time.
void _gfortran_set_args(int argc, char **argv);
}

namespace {

constexpr std::size_t most_script_calls = 32;

// A call a callback can make: its name as a refusal names it, the entry
// point of the core it reaches when it goes through, and whether it changes
// the stream (its file, or its pages).
struct ScriptCall {
    const char *procedure;
    const char *core_entry;
    void (*make)();
    bool changes_stream = false;
};

void label_procedure(int *axis, double *value, char *text, int *length, std::size_t text_length);
void intruding_label(int *axis, double *value, char *text, int *length, std::size_t text_length);
void transform_procedure(double *x, double *y, double *tx, double *ty);
void intruding_transform(double *x, double *y, double *tx, double *ty);

template <int number>
void module_call() {
    fuzz_reentry_module_call(number);
}

const ScriptCall script_calls[] = {
    {"zvline", "c_zvline", module_call<0>},
    {"zvpoin", "c_zvpoin", module_call<1>},
    {"zvlab", "c_zvlab", module_call<2>},
    {"zvptex", "c_zvptex", module_call<3>},
    {"zvmap2", "c_zvmap", module_call<4>},
    {"zvmap1", "c_zvmap", module_call<5>},
    {"zvmeridians2", "c_zvmeridians", module_call<6>},
    {"zvparseopts", "c_zvparseopts", module_call<7>},
    {"zvabort", "zvabort", module_call<8>},
    {"zvgver", "c_zvgver", module_call<9>},
    {"zvbox", "c_zvbox", module_call<10>},
    {"zvsfnam", "c_zvsfnam", module_call<11>, true},
    {"zvinit", "c_zvinit", [] { zvinit_(); }, true},
    {"zvend", "c_zvend", [] { zvend_(); }, true},
    {"zvadv", "c_zvadv",
     [] {
         const int page = 0;
         zvadv_(&page);
     },
     true},
    {"zvcol0", "c_zvcol0",
     [] {
         const int colour = 3;
         zvcol0_(&colour);
     }},
    {"zvlab7", "c_zvlab", [] { zvlab7_("stub x", "stub y", "stub title"); }},
    {"zvslabelfunc_on", "c_zvslabelfunc",
     [] { zvslabelfunc_on_(reinterpret_cast<void *>(&intruding_label)); }},
    {"zvslabelfunc_none", "c_zvslabelfunc", [] { zvslabelfunc_none_(); }},
    {"zvstransform1", "c_zvstransform",
     [] { zvstransform1_(reinterpret_cast<void *>(&intruding_transform)); }},
    {"zvstransform3", "c_zvstransform", [] { zvstransform3_(); }},
};
constexpr std::size_t script_call_count = sizeof script_calls / sizeof script_calls[0];

// The outer calls, as fuzz_reentry_outer numbers them.
enum Outer { map = 0, meridians = 1, box = 2, text = 3, outer_count = 4 };

struct Run {
    std::vector<const ScriptCall *> script;
    std::size_t next = 0;
    // The procedures the core may call back during the outer call, as a
    // refusal names them.  A refusal need not name the innermost: the
    // module layer knows only which outer call the core is inside.
    std::vector<std::string> callbacks;
    std::vector<const ScriptCall *> made;
    bool intruded = false;
} run;

// One of the target's procedures was called back: it makes the next call of
// the script, if any is left.
void called_back() {
    if (run.next == run.script.size()) return;
    const ScriptCall *next = run.script[run.next++];
    run.made.push_back(next);
    next->make();
}

// Label and transform procedures with Fortran's conventions.
void label_procedure(int *, double *, char *text, int *, std::size_t text_length) {
    called_back();
    if (text_length > 0) text[0] = 'L';
}
void intruding_label(int *, double *, char *, int *, std::size_t) { run.intruded = true; }

void transform_procedure(double *x, double *y, double *tx, double *ty) {
    called_back();
    *tx = *x;
    *ty = *y;
}
void intruding_transform(double *, double *, double *, double *) { run.intruded = true; }

// Opens a stream of one small page in a file of the target's own, so that
// what is drawn costs little.  Opened again only after a script changed it,
// so that pages do not pile up.
void open_stream() {
    static const std::string file = [] {
        const char *folder = std::getenv("TMPDIR");
        return std::string(folder != nullptr ? folder : "/tmp") + "/zevrix-reentry-fuzz-" +
               std::to_string(getpid()) + ".png";
    }();
    zvsdev7_("png");
    zvsfnam7_(file.c_str());
    const double dpi = 10.0;
    const int pixels = 24;
    const int offset = 0;
    zvspage_(&dpi, &dpi, &pixels, &pixels, &offset, &offset);
    zvinit_();
}

// The outer call's own record, as the program made it.
bool is_outer(const zvcore::Call &call, Outer outer) {
    const auto reals_from = [&call](std::size_t first, std::vector<double> values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (call.args.at(first + i).real != values[i]) return false;
        }
        return true;
    };
    switch (outer) {
    case map:
        return call.name == "c_zvmap" && call.args.at(1).text == "globe" &&
               reals_from(2, {-180.0, 180.0, -90.0, 90.0});
    case meridians:
        return call.name == "c_zvmeridians" &&
               reals_from(1, {180.0, 90.0, -180.0, 180.0, -90.0, 90.0});
    case box:
        return call.name == "c_zvbox" && call.args.at(0).text == "bcnst" &&
               call.args.at(3).text == "bcnstv";
    case text:
        return call.name == "c_zvptex" && call.args.at(5).text == "outer text";
    default:
        return false;
    }
}

// A map form's record holds the points the map form left: the target's
// doubles every coordinate.
void require_own_map_form(const zvcore::Call &call) {
    const zvcore::Value &form = call.args.at(0);
    require(form.rows.size() == 2 && form.rows[0].size() == zvcore::map_points_x.size(),
            "the outer call's map form is called on the map points");
    for (std::size_t i = 0; i < zvcore::map_points_x.size(); ++i) {
        require(form.rows[0][i] == 2 * zvcore::map_points_x[i] &&
                    form.rows[1][i] == 2 * zvcore::map_points_y[i],
                "the outer call's map form is the one called back");
    }
}

// A call of the script went one of the two ways: refused by one zvabort
// that names it and a callback of the outer call, or received by the core.
void require_refused_or_received(const zvcore::Call &call, const ScriptCall &made) {
    bool refused = false;
    for (const std::string &callback : run.callbacks) {
        const std::string refusal = std::string(made.procedure) + ": called from inside ";
        refused = refused || (call.name == "zvabort" && call.args.at(0).text == refusal + callback);
    }
    require(refused || call.name == made.core_entry,
            "a call from a callback is refused with a message or received, in order");
}

}  // namespace

extern "C" {
void fuzz_map_form(int *n, double *x, double *y) {
    called_back();
    for (int i = 0; i < *n; ++i) {
        x[i] *= 2;
        y[i] *= 2;
    }
}
void fuzz_intruding_map_form(int *, double *, double *) { run.intruded = true; }
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    _gfortran_set_args(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2) return 0;
    const auto outer = static_cast<Outer>(data[0] % outer_count);
    const bool label = (data[1] & 1) != 0 || outer == box;
    const bool transform = (data[1] & 2) != 0 || outer == text;
    run = Run();
    if (outer == map) run.callbacks.emplace_back("zvmap1's map form");
    if (outer == meridians) run.callbacks.emplace_back("zvmeridians1's map form");
    if (label) run.callbacks.emplace_back("a label procedure");
    if (transform) run.callbacks.emplace_back("a transform procedure");
    for (std::size_t i = 2; i < size && run.script.size() < most_script_calls; ++i) {
        run.script.push_back(&script_calls[data[i] % script_call_count]);
    }

    static bool stream_changed = true;
    zvcore::clear();
    if (stream_changed) open_stream();
    if (label) {
        zvslabelfunc_on_(reinterpret_cast<void *>(&label_procedure));
    } else {
        zvslabelfunc_none_();
    }
    if (transform) {
        zvstransform1_(reinterpret_cast<void *>(&transform_procedure));
    } else {
        zvstransform3_();
    }
    const std::size_t set_up = zvcore::calls().size();

    fuzz_reentry_outer(outer);

    stream_changed = false;
    for (const ScriptCall *made : run.made) stream_changed = stream_changed || made->changes_stream;
    require(!run.intruded, "no procedure but the outer call's own is called back");
    const std::vector<zvcore::Call> &calls = zvcore::calls();
    std::size_t outer_at = set_up;
    while (outer_at < calls.size() && !is_outer(calls[outer_at], outer)) ++outer_at;
    require(outer_at < calls.size(),
            "the outer call reaches the core, with its own text and values");
    if (outer == map || outer == meridians) require_own_map_form(calls[outer_at]);
    std::size_t made = 0;
    for (std::size_t i = set_up; i < calls.size(); ++i) {
        if (i == outer_at) continue;
        require(made < run.made.size(), "nothing reaches the core but the calls made");
        require_refused_or_received(calls[i], *run.made[made]);
        ++made;
    }
    require(made == run.made.size(), "every call from a callback is refused or received");
    return 0;
}
