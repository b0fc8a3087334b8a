#include "platform/Placement.h"

#include <algorithm>

namespace forms {

Bounds FitIn(const Bounds& window, const Bounds& area) {
    if (area.Width <= 0 || area.Height <= 0) return window;  // no screen known
    Bounds fitted = window;
    fitted.Width = std::min(window.Width, area.Width);
    fitted.Height = std::min(window.Height, area.Height);
    fitted.Left = std::clamp(window.Left, area.Left, area.Left + area.Width - fitted.Width);
    fitted.Top = std::clamp(window.Top, area.Top, area.Top + area.Height - fitted.Height);
    return fitted;
}

Bounds PlaceBeside(const Bounds& window, const Bounds& other, const Bounds& area) {
    Bounds placed = FitIn(window, area);
    placed.Left = other.Left + other.Width;
    placed.Top = other.Top;
    if (area.Width <= 0 || area.Height <= 0) return placed;
    const int right = area.Left + area.Width;
    const int bottom = area.Top + area.Height;
    if (placed.Left + placed.Width > right) {
        placed.Left = other.Left - placed.Width;
        if (placed.Left < area.Left) placed.Left = std::max(area.Left, right - placed.Width);
    }
    if (placed.Top + placed.Height > bottom) placed.Top = std::max(area.Top, bottom - placed.Height);
    return placed;
}

}  // namespace forms
