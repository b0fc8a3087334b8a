/*
 * Computes window rectangles by plain arithmetic on Bounds, keeping no state between calls. FitIn
 * limits size and position to the area, and both PlaceBeside and Resized start from its result.
 * PlaceBesideFamily merges the windows into one block, hands it to PlaceBeside, and uses Overlap
 * to decide whether that answer stands or the other window is placed alone.
 */
#include "platform/Placement.h"

#include <algorithm>

namespace forms {

Bounds FitIn(const Bounds& window, const Bounds& area) {
    if (area.Width <= 0 || area.Height <= 0) return window;  // no screen known
    Bounds fitted = window;
    // The size is cut before the position, so that neither clamp gets an upper bound below its
    // lower one. A window 300 wide at 900 in an area from 0 to 1000 moves to 700.
    fitted.Width = std::min(window.Width, area.Width);
    fitted.Height = std::min(window.Height, area.Height);
    fitted.Left = std::clamp(window.Left, area.Left, area.Left + area.Width - fitted.Width);
    fitted.Top = std::clamp(window.Top, area.Top, area.Top + area.Height - fitted.Height);
    return fitted;
}

SideBySide PlaceBeside(const Bounds& window, const Bounds& other, const Bounds& area) {
    SideBySide placed{FitIn(window, area), other};
    Bounds& w = placed.Window;
    Bounds& o = placed.Other;
    // Only the size from FitIn is kept; the position starts again from the other's right edge.
    w.Left = other.Left + other.Width;
    w.Top = other.Top;
    if (area.Width <= 0 || area.Height <= 0) return placed;
    const int right = area.Left + area.Width;
    const int bottom = area.Top + area.Height;
    if (area.Height > area.Width) {
        Bounds below = o;
        // In an area 1000 high from 0, an other at 300, 400 high, rises to 100 for a window 500
        // high. For one 800 high it stops at 0, and the window is cut to 600.
        below.Top = std::clamp(o.Top, area.Top, std::max(area.Top, bottom - o.Height - w.Height));
        if (bottom - (below.Top + below.Height) >= (w.Height + 1) / 2) {
            o = below;
            w.Left = std::clamp(o.Left, area.Left, right - w.Width);
            w.Top = o.Top + o.Height;
            w.Height = std::min(w.Height, bottom - w.Top);
            return placed;
        }
    }
    if (w.Left + w.Width > right && other.Left - w.Width >= area.Left) {
        w.Left = other.Left - w.Width;  // to the left
    } else if (w.Left + w.Width > right) {
        // In an area from 0 to 1000, an other at 300, 500 wide, moves to 100 for a window 400
        // wide, which then starts at 600.
        const int moved = std::clamp(right - w.Width - other.Width, area.Left, other.Left);
        if (right - (moved + other.Width) >= (w.Width + 1) / 2) {
            o.Left = moved;
            w.Left = moved + other.Width;
            w.Width = std::min(w.Width, right - w.Left);
        } else {
            w.Left = std::max(area.Left, right - w.Width);  // no room beside: over the other
        }
    }
    if (w.Top + w.Height > bottom) w.Top = std::max(area.Top, bottom - w.Height);
    return placed;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    // The comparisons are strict, so windows that merely share an edge do not overlap.
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

Bounds Resized(const Bounds& now, int width, int height, const Bounds& other, const Bounds& area) {
    Bounds fitted = FitIn({now.Left, now.Top, width, height}, area);
    if (area.Width <= 0 || Overlap(now, other) || !Overlap(fitted, other)) return fitted;
    // FitIn may have slid the window over the other, so its left edge is put back and the width
    // gives way instead.
    if (now.Left >= other.Left + other.Width) {  // on its right
        fitted.Left = now.Left;
        fitted.Width = std::min(width, area.Left + area.Width - now.Left);
    } else if (now.Left + now.Width <= other.Left) {  // on its left
        fitted.Width = std::min(width, other.Left - area.Left);
        fitted.Left = std::max(area.Left, now.Left + now.Width - fitted.Width);
        fitted.Left = std::min(fitted.Left, other.Left - fitted.Width);
    }
    return fitted;
}

BesideFamily PlaceBesideFamily(const Bounds& window, const Bounds& other, std::span<const Bounds> shown,
                               const Bounds& area) {
    if (!shown.empty()) {
        Bounds block = other;
        for (const Bounds& s : shown) {
            // Right and bottom are taken before Left and Top change, since the old width and
            // height count from the old corner.
            const int right = std::max(block.Left + block.Width, s.Left + s.Width);
            const int bottom = std::max(block.Top + block.Height, s.Top + s.Height);
            block.Left = std::min(block.Left, s.Left);
            block.Top = std::min(block.Top, s.Top);
            block.Width = right - block.Left;
            block.Height = bottom - block.Top;
        }
        const SideBySide together = PlaceBeside(window, block, area);
        if (!Overlap(together.Window, together.Other)) {
            // PlaceBeside moves the block without resizing it, so one offset serves the other and
            // all those shown.
            const int dx = together.Other.Left - block.Left;
            const int dy = together.Other.Top - block.Top;
            const auto moved = [&](const Bounds& b) { return Bounds{b.Left + dx, b.Top + dy, b.Width, b.Height}; };
            BesideFamily placed{together.Window, moved(other), {}};
            for (const Bounds& s : shown) placed.Shown.push_back(moved(s));
            return placed;
        }
    }
    const SideBySide alone = PlaceBeside(window, other, area);
    return {alone.Window, alone.Other, {shown.begin(), shown.end()}};
}

}  // namespace forms
