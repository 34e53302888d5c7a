// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The one seam between the recorder and the renderer.  The recorder hands
// every call it logs to draw(), in the order received, while the call is
// still being made (its addresses are valid) unless it was made from inside
// a drawing: such a call is drawn once that drawing ends, after its own call
// has returned (the grids of the core's own transforms rebuilt from its
// record, since its caller's may be gone).  The core counts as busy meanwhile, so the core's own
// transforms that the renderer calls are not logged.  Without cairo, draw()
// does nothing.
#ifndef ZEVRIX_CORE_DRAWING_H
#define ZEVRIX_CORE_DRAWING_H

namespace zvcore {

struct Call;

void draw(const Call &call);

}  // namespace zvcore

#endif
