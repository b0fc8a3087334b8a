// The Win32 form's layout: its controls and font at the screen's DPI and the
// zoom, the window within its work area, and the scrolling of what it cannot show.
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "platform/Placement.h"
#include "platform/win32/FormParts.h"
#include "platform/win32/Native.h"

namespace forms {

namespace native {

using namespace formparts;

void Form::FitInWorkArea() {
    RECT self{};
    GetWindowRect(handle_, &self);
    const Bounds fitted = FitIn(Of(self), WorkAreaOf(handle_));
    SetWindowPos(handle_, nullptr, fitted.Left, fitted.Top, fitted.Width, fitted.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int Form::Scale(int designed) const { return form_.Scale(designed); }

Bounds OuterBounds(const Form& form) {
    RECT self{};
    GetWindowRect(form.Handle(), &self);
    return Of(self);
}
Bounds WorkArea(const Form& form) { return WorkAreaOf(form.Handle()); }
bool Showing(const Form& form) { return IsWindowVisible(form.Handle()) != FALSE; }
void SetOuterBounds(Form& form, const Bounds& bounds) {
    SetWindowPos(form.Handle(), nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}
int ScreenDpi(const Form& form) { return form.ScreenDpi(); }
bool StretchesDenserScreens() { return true; }  // Windows stretches a program that knows nothing of densities

void SetFontPixels(Form& form, int pixels) { form.SetFontPixels(pixels); }

void Form::SetFontPixels(int pixels) {
    LOGFONTW font{};
    font.lfHeight = -pixels;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    lstrcpynW(font.lfFaceName, Wide(description_.Font.Name).c_str(), LF_FACESIZE);
    HFONT made = CreateFontIndirectW(&font);
    for (const ControlDescription& row : description_.Controls) {
        Control& control = form_.Control<TControl>(row.Name)->Part();
        SendMessageW(control.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(made), FALSE);
        if (auto* box = dynamic_cast<GroupBox*>(&control)) {
            SendMessageW(box->Frame(), WM_SETFONT, reinterpret_cast<WPARAM>(made), FALSE);
        }
    }
    if (font_) DeleteObject(font_);
    font_ = made;
    redrawWhole_ = true;
}

namespace {

// A text as the control draws it, measured in its font with DrawText's flags.
SIZE Measured(const Control& control, int width, UINT flags) {
    const HWND window = control.Handle();
    const std::wstring text = WindowText(window);
    HDC dc = GetDC(window);
    const HGDIOBJ was = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    RECT r{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, flags | DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, was);
    ReleaseDC(window, dc);
    return {r.right - r.left, text.empty() ? 0 : r.bottom - r.top};
}

}  // namespace

int TextWidth(const Control& label) { return static_cast<int>(Measured(label, 0, DT_SINGLELINE).cx); }
int TextHeight(const Control& text, int width) { return static_cast<int>(Measured(text, width, DT_WORDBREAK).cy); }

void PlaceControl(Control& control, ControlKind kind, const Bounds& b) {
    // A drop-down list's window is only its room in the layout (it covers
    // nothing below): its open list's height is its own (Choice).
    static_cast<void>(kind);
    RECT was{};
    GetWindowRect(control.Handle(), &was);
    MoveWindow(control.Handle(), b.Left, b.Top, b.Width, b.Height, TRUE);
    // A static text made narrower is not drawn again by the system (its class
    // redraws only what a move uncovers): its old lines would stay beside the
    // new ones, a word shown twice.
    if (was.right - was.left != b.Width || was.bottom - was.top != b.Height) InvalidateRect(control.Handle(), nullptr, TRUE);
    if (auto* grid = dynamic_cast<Grid*>(&control)) grid->ResetBars();
    if (auto* box = dynamic_cast<GroupBox*>(&control)) MoveWindow(box->Frame(), 0, 0, b.Width, b.Height, TRUE);
}

Bounds Inside(const Form& form) { return form.Inside(); }

// The window's inside with no scroll bar taken off: what the client rectangle
// would be with neither bar.
Bounds Form::Inside() const {
    RECT inside{};
    GetClientRect(handle_, &inside);
    const LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
    const UINT dpi = static_cast<UINT>(screenDpi_);
    if (style & WS_VSCROLL) inside.right += GetSystemMetricsForDpi(SM_CXVSCROLL, dpi);
    if (style & WS_HSCROLL) inside.bottom += GetSystemMetricsForDpi(SM_CYHSCROLL, dpi);
    return {0, 0, inside.right, inside.bottom};
}

int ScrollBarWidth(const Form& form) {
    return GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(form.ScreenDpi()));
}

void SetExtent(Form& form, int width, int height) { form.SetExtent(width, height); }

void Form::SetExtent(int width, int height) {
    extentWidth_ = width;
    extentHeight_ = height;
    UpdateScrolling();
    // Controls drawn in another font leave pieces of their old drawing where
    // nothing covers them now: once laid out in a new font, all is drawn anew.
    if (redrawWhole_) RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    redrawWhole_ = false;
}

void ScrollHome(Form& form) { form.ScrollHome(); }
void ScrollIntoView(Form& form, Control& control) { form.ScrollIntoView(control.Handle()); }

void Form::ScrollHome() {
    scrollX_ = scrollY_ = 0;
    UpdateScrolling();
}

// The client area is as large as the controls' extent, or the window's inside
// when that is larger; scroll bars show the rest. Which bars show is decided
// at once from the inside with neither (a bar that shows may call for the
// other), never from the bars shown now: one left from a larger extent would
// stay, narrowing the inside the controls were laid out in.
void Form::UpdateScrolling() {
    if (scrolling_) return;
    scrolling_ = true;
    const Bounds full = Inside();
    const int barWidth = ScrollBarWidth(*this);
    const int barHeight = GetSystemMetricsForDpi(SM_CYHSCROLL, static_cast<UINT>(screenDpi_));
    bool vertical = extentHeight_ > full.Height;
    const bool horizontal = extentWidth_ > full.Width - (vertical ? barWidth : 0);
    vertical = vertical || (horizontal && extentHeight_ > full.Height - barHeight);
    const int width = std::max(0, full.Width - (vertical ? barWidth : 0));
    const int height = std::max(0, full.Height - (horizontal ? barHeight : 0));
    scrollX_ = std::clamp(scrollX_, 0, std::max(0, extentWidth_ - width));
    scrollY_ = std::clamp(scrollY_, 0, std::max(0, extentHeight_ - height));
    // A bar shows where its page is smaller than its range, as decided.
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    bar.nMax = horizontal ? extentWidth_ - 1 : 0;
    bar.nPage = static_cast<UINT>(horizontal ? width : 1);
    bar.nPos = scrollX_;
    SetScrollInfo(handle_, SB_HORZ, &bar, TRUE);
    bar.nMax = vertical ? extentHeight_ - 1 : 0;
    bar.nPage = static_cast<UINT>(vertical ? height : 1);
    bar.nPos = scrollY_;
    SetScrollInfo(handle_, SB_VERT, &bar, TRUE);
    MoveWindow(client, -scrollX_, -scrollY_, std::max(extentWidth_, width), std::max(extentHeight_, height), TRUE);
    scrolling_ = false;
}

void Form::Scroll(int which, unsigned request) {
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    GetScrollInfo(handle_, which, &bar);
    int& position = which == SB_HORZ ? scrollX_ : scrollY_;
    const int line = Scale(16);
    switch (request) {
        case SB_LINEUP: position -= line; break;
        case SB_LINEDOWN: position += line; break;
        case SB_PAGEUP: position -= static_cast<int>(bar.nPage); break;
        case SB_PAGEDOWN: position += static_cast<int>(bar.nPage); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: position = bar.nTrackPos; break;
        case SB_TOP: position = 0; break;
        case SB_BOTTOM: position = bar.nMax; break;
        default: return;
    }
    UpdateScrolling();
}

// Scrolls the client area just enough to show the control whole, or its
// top-left corner when it is larger than the window's inside.
void Form::ScrollIntoView(HWND control) {
    RECT shown{};
    GetWindowRect(control, &shown);
    MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&shown), 2);  // within the whole client area
    RECT inside{};
    GetClientRect(handle_, &inside);
    const auto bring = [](int& scroll, int from, int to, int view) {
        if (to > scroll + view) scroll = to - view;
        if (from < scroll) scroll = from;
    };
    const int x = scrollX_;
    const int y = scrollY_;
    bring(scrollX_, shown.left, shown.right, inside.right);
    bring(scrollY_, shown.top, shown.bottom, inside.bottom);
    if (x != scrollX_ || y != scrollY_) UpdateScrolling();
}

}  // namespace native
}  // namespace forms
