// SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
// SPDX-License-Identifier: MIT
// The renderer's place when cairo is not available: the stand-in records only.
#include "drawing.h"

namespace zvcore {

void draw(const Call & /*call*/) {}

}  // namespace zvcore
