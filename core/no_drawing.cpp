// The renderer's place when cairo is not available: the stand-in records only.
#include "drawing.h"

namespace zvcore {

void draw(const Call & /*call*/) {}

}  // namespace zvcore
