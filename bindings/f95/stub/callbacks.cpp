// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Fortran procedures handed to the core: one process-wide slot per kind
// (label, transform, map form) and a bridge that the core calls in place of
// the procedure, forwarding every argument by reference as Fortran expects.
// While a bridge runs the program's procedure, a slot stub is refused; the
// other stubs stay allowed.
// Also the contour-label settings, which belong to the same group of stubs.
#include "callbacks.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "core.h"
#include "fortran.h"

namespace {

// A Fortran label procedure: every argument by reference, then the hidden
// length of the label text by value.  GNU Fortran 8 and later read that
// length as a size_t; older compilers read its low 4 bytes, which hold the
// same value, so a size_t suits both (a 4-byte int would leave the upper half
// of the register undefined for the newer ones).
using FortranLabelProc = void (*)(int *axis, double *value, char *label, int *length,
                                  std::size_t label_length);
using FortranTransformProc = void (*)(double *x, double *y, double *tx, double *ty);
using FortranMapFormProc = void (*)(int *n, double *x, double *y);

// Null until a program sets them; a slot holds only the code address.
FortranLabelProc zvlabel_proc = nullptr;
FortranTransformProc zvtransform_proc = nullptr;
FortranMapFormProc zvmapform_proc = nullptr;

// The program's procedure the core is calling back right now, as a message
// names it ("a label procedure"), or null; set by the bridges for as long as
// the procedure runs.
const char *running_callback = nullptr;
const char *map_form_caller = "a map form";

class Running {
public:
    explicit Running(const char *callback) : outer_(running_callback) {
        running_callback = callback;
    }
    ~Running() { running_callback = outer_; }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;

private:
    const char *outer_;
};

// The bridges do not test their slot: the label and transform bridges are
// registered only while their slot is set, and the map stubs pass the map
// bridge only while its slot is set.  The data address is always null.

void zvlabel_bridge(int axis, double value, char *label, int length, void * /*data*/) {
    // A negative length is no text at all, and no Fortran length can say it.
    if (length < 0) return;
    // The procedure may change its arguments; the core and the trimming
    // below see the values the core passed.
    int axis_copy = axis;
    double value_copy = value;
    int length_copy = length;
    const Running label_procedure("a label procedure");
    zvlabel_proc(&axis_copy, &value_copy, label, &length_copy, static_cast<std::size_t>(length));
    // A text of length 0: the procedure could write nothing, and there is no
    // room for a NUL either.
    if (length == 0) return;

    // Fortran pads with blanks; only the blank is trimmed, a tab stays.
    int last = length - 1;
    while (last >= 0 && label[last] == ' ') --last;
    // A label that fills all length characters loses its last one to the NUL:
    // the core declared length characters, and nothing past them is ours.
    label[std::min(last + 1, length - 1)] = '\0';
}

// x and y are this call's own copies: whatever the procedure writes into them
// is lost, and only the transformed pair reaches the core.
void zvtransform_bridge(double x, double y, double *tx, double *ty, void * /*data*/) {
    const Running transform_procedure("a transform procedure");
    zvtransform_proc(&x, &y, tx, ty);
}

void zvmapform_bridge(int n, double *x, double *y) {
    const Running map_form(map_form_caller);
    zvmapform_proc(&n, x, y);
}

// name is the stub as the program calls it, for the refusal of a call from
// inside a callback.
void unregister_label(std::string_view name) {
    if (zvstub::refused_inside_callback(name)) return;
    zvlabel_proc = nullptr;
    c_zvslabelfunc(nullptr, nullptr);
}

void unregister_transform(std::string_view name) {
    if (zvstub::refused_inside_callback(name)) return;
    zvtransform_proc = nullptr;
    c_zvstransform(nullptr, nullptr);
}

}  // namespace

namespace zvstub {

ZvMapForm map_form_for_core(const char *caller) {
    map_form_caller = caller;
    return zvmapform_proc != nullptr ? zvmapform_bridge : nullptr;
}

bool refused_inside_callback(std::string_view procedure) {
    if (running_callback == nullptr) return false;
    char name[65];
    std::snprintf(name, sizeof name, "%.*s",
                  static_cast<int>(std::min<std::size_t>(procedure.size(), 64)), procedure.data());
    char reason[96];
    std::snprintf(reason, sizeof reason, "called from inside %s", running_callback);
    zvrefuse(name, reason);
    return true;
}

}  // namespace zvstub

// Label procedure.  The slot is written before the core call; registering
// again replaces the procedure and leaves the bridge registered.
ZV_EXPORT void zvslabelfunc_on_(FortranLabelProc label) {
    if (zvstub::refused_inside_callback("zvslabelfunc_on")) return;
    zvlabel_proc = label;
    c_zvslabelfunc(zvlabel_bridge, nullptr);
}
ZV_EXPORT void zvslabelfunc_on__(FortranLabelProc label) { zvslabelfunc_on_(label); }
// The argument is never read, so a program may pass anything.
ZV_EXPORT void zvslabelfunc_off_(const void * /*ignored*/) { unregister_label("zvslabelfunc_off"); }
ZV_EXPORT void zvslabelfunc_off__(const void *ignored) { zvslabelfunc_off_(ignored); }
ZV_EXPORT void zvslabelfunc_none_(void) { unregister_label("zvslabelfunc_none"); }
ZV_EXPORT void zvslabelfunc_none__(void) { zvslabelfunc_none_(); }

// Transform procedure.
ZV_EXPORT void zvstransform1_(FortranTransformProc transform) {
    if (zvstub::refused_inside_callback("zvstransform1")) return;
    zvtransform_proc = transform;
    c_zvstransform(zvtransform_bridge, nullptr);
}
// The argument is never read, so a program may pass anything.
ZV_EXPORT void zvstransform2_(const void * /*ignored*/) { unregister_transform("zvstransform2"); }
ZV_EXPORT void zvstransform3_(void) { unregister_transform("zvstransform3"); }

// Map-form procedure: the slot alone is the state, read by the map stubs at
// every call; nothing reaches the core here.
ZV_EXPORT void zvsetmapformc_(FortranMapFormProc map_form) {
    if (zvstub::refused_inside_callback("zvsetmapformc")) return;
    zvmapform_proc = map_form;
}
ZV_EXPORT void zvclearmapformc_(void) {
    if (zvstub::refused_inside_callback("zvclearmapformc")) return;
    zvmapform_proc = nullptr;
}

// Contour-label settings.
ZV_EXPORT void zv_setcontlabelformat_(const int *limit_exponent, const int *significant_digits) {
    c_zv_setcontlabelformat(*limit_exponent, *significant_digits);
}
ZV_EXPORT void zv_setcontlabelformat__(const int *limit_exponent, const int *significant_digits) {
    zv_setcontlabelformat_(limit_exponent, significant_digits);
}
ZV_EXPORT void zv_setcontlabelparam_(const double *offset, const double *size,
                                     const double *spacing, const int *active) {
    c_zv_setcontlabelparam(*offset, *size, *spacing, *active);
}
ZV_EXPORT void zv_setcontlabelparam__(const double *offset, const double *size,
                                      const double *spacing, const int *active) {
    zv_setcontlabelparam_(offset, size, spacing, active);
}
