#pragma once

#include <span>
#include <vector>

#include "platform/FormDescription.h"

namespace forms {

// Where a window goes within the area of the screen it may use: where it asks
// to be when it fits there, else made no larger than the area and moved just
// far enough to lie within it (the window scrolls what it can no longer show).
Bounds FitIn(const Bounds& window, const Bounds& area);

// Where a window goes beside another, within the area, so that neither covers
// the other: fitted in the area, then to the other's right when there is room,
// else to its left; else the other moves toward the area's left edge, just far
// enough, and the window goes to its right, made narrower (it scrolls) when
// the area is too narrow for both. Only when even half the window's width is
// not left beside the other does it go against the area's right edge, over the
// other. It is level with the other's top, raised no higher than the area
// allows. On an area taller than wide (a tablet held upright) it goes below
// the other instead, left-aligned with it as far as the area allows, the other
// raised as far as it must, made shorter where it must (it reflows or
// scrolls), when at least half its height is left there. An empty area places
// it to the right, level, and moves nothing.
struct SideBySide {
    Bounds Window;
    Bounds Other;
};
SideBySide PlaceBeside(const Bounds& window, const Bounds& other, const Bounds& area);

// Where a window beside `other` goes when it takes a new size (a zoom): from
// where it is, within the area (FitIn); but one that covered no part of the
// other does not come to: it keeps its side and is made no wider than the
// room left there (it then lays itself out narrower).
Bounds Resized(const Bounds& now, int width, int height, const Bounds& other, const Bounds& area);
bool Overlap(const Bounds& a, const Bounds& b);

// Where a window goes beside another that already has windows of its own
// shown (`shown`): beside them all, as one block that moves as one
// (PlaceBeside), when that covers none of them; else beside the other alone,
// over those shown, which stay. The other's bounds and those shown come back
// where they go.
struct BesideFamily {
    Bounds Window;
    Bounds Other;
    std::vector<Bounds> Shown;
};
BesideFamily PlaceBesideFamily(const Bounds& window, const Bounds& other, std::span<const Bounds> shown,
                               const Bounds& area);

}  // namespace forms
