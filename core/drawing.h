// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The one seam between the recorder and the renderer.  The recorder hands
// every call it logs to draw(), while the call is still being made: its
// addresses are valid, and the core counts as busy, so whatever the renderer
// calls back (a transform, a label procedure) is not logged as the binding's.
// Without cairo, draw() does nothing.  Both say what goes wrong through
// report().
#ifndef ZEVRIX_CORE_DRAWING_H
#define ZEVRIX_CORE_DRAWING_H

#include <string>

namespace zvcore {

struct Call;

void draw(const Call &call);

// Writes one line "zevrix: <message>" on standard error, as the core reports
// what it refuses; trailing line ends of the message are dropped.  Every
// message of the stand-in goes through here.
void report(const std::string &message);

}  // namespace zvcore

#endif
