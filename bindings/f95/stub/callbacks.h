// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Private to the stub library: what the map stubs need of the map-form slot.
// The library is built with hidden visibility, so this stays unexported.
#ifndef ZEVRIX_STUB_CALLBACKS_H
#define ZEVRIX_STUB_CALLBACKS_H

#include <cstddef>
#include <string_view>

#include "core.h"

namespace zvstub {

// The map form to hand the core: the bridge while a Fortran map-form
// procedure is set, null while the slot is empty.  Read at every map call;
// caller names the map form while it runs, as in "zvmap1's map form".
ZvMapForm map_form_for_core(const char *caller);

// True, after telling the core "procedure: called from inside zvmap1's map
// form" through zvabort, while the core is calling back one of the
// program's procedures: a binding call made from there must not touch the
// slots, text buffers or matrices of the call the core is inside.
bool refused_inside_callback(const char *procedure, std::size_t length);

// The same for a procedure named by a string literal: no length to count.
inline bool refused_inside_callback(std::string_view procedure) {
    return refused_inside_callback(procedure.data(), procedure.size());
}

}  // namespace zvstub

#endif
