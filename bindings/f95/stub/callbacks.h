// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// Private to the stub library: what the map stubs need of the map-form slot.
// The library is built with hidden visibility, so this stays unexported.
#ifndef ZEVRIX_STUB_CALLBACKS_H
#define ZEVRIX_STUB_CALLBACKS_H

#include <string_view>

#include "core.h"

namespace zvstub {

// The map form to hand the core: the bridge while a Fortran map-form
// procedure is set, null while the slot is empty.  Read at every map call;
// caller names the map form while it runs, as in "zvmap1's map form".
ZvMapForm map_form_for_core(const char *caller);

// True, after telling the core "procedure: called from inside a label
// procedure" through zvabort, while the core is calling back one of the
// program's procedures: a slot stub called from there must not change the
// slot of the call the core is inside.  The module layer keeps its own
// record of the calls it has in the core, for the procedures it refuses.
bool refused_inside_callback(std::string_view procedure);

}  // namespace zvstub

#endif
