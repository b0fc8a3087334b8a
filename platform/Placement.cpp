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

}  // namespace forms
