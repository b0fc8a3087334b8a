#pragma once

#include "platform/FormDescription.h"

namespace forms {

// Where a window goes within the area of the screen it may use: where it asks
// to be when it fits there, else made no larger than the area and moved just
// far enough to lie within it (the window scrolls what it can no longer show).
Bounds FitIn(const Bounds& window, const Bounds& area);

// Where a window goes beside another, within the area: fitted in it, then to
// the other's right when the area has room there, else to its left, else
// against the area's right edge; level with the other's top, raised no higher
// than the area allows. An empty area places it to the right, level.
Bounds PlaceBeside(const Bounds& window, const Bounds& other, const Bounds& area);

}  // namespace forms
