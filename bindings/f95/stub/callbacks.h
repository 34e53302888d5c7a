// Private to the stub library: what the map stubs need of the map-form slot.
// The library is built with hidden visibility, so this stays unexported.
#ifndef ZEVRIX_STUB_CALLBACKS_H
#define ZEVRIX_STUB_CALLBACKS_H

#include "core.h"

namespace zvstub {

// The map form to hand the core: the bridge while a Fortran map-form
// procedure is set, null while the slot is empty.  Read at every map call.
ZvMapForm map_form_for_core();

}  // namespace zvstub

#endif
