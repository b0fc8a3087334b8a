#pragma once

#include "platform/FormDescription.h"

namespace forms {

// Where a window goes within the area of the screen it may use: where it asks
// to be when it fits there, else made no larger than the area and moved just
// far enough to lie within it (the window scrolls what it can no longer show).
Bounds FitIn(const Bounds& window, const Bounds& area);

}  // namespace forms
