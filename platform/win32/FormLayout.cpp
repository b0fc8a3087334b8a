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
void SetOuterBounds(Form& form, const Bounds& bounds) {
    SetWindowPos(form.Handle(), nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}
void LayControls(Form& form) { form.Lay(); }
int ScreenDpi(const Form& form) { return form.ScreenDpi(); }
bool StretchesDenserScreens() { return true; }  // Windows stretches a program that knows nothing of densities

void Form::Lay() {
    LOGFONTW font{};
    font.lfHeight = -std::max(1, Scale(std::abs(description_.Font.Height)));
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    lstrcpynW(font.lfFaceName, Wide(description_.Font.Name).c_str(), LF_FACESIZE);
    HFONT made = CreateFontIndirectW(&font);
    HDC dc = GetDC(handle_);
    const HGDIOBJ was = SelectObject(dc, made);
    extentWidth_ = extentHeight_ = 0;
    for (const ControlDescription& row : description_.Controls) {
        Control& control = form_.Control<TControl>(row.Name)->Part();
        const HWND window = control.Handle();
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(made), FALSE);
        const Bounds& b = row.Bounds;
        int width = Scale(b.Width);
        if (row.Kind == ControlKind::Label) {  // a label takes its text's width
            const std::wstring text = WindowText(window);
            SIZE size{};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
            width = size.cx;
        }
        const int height = Scale(b.Height);
        // A drop-down list's height is that of its field and its open list together.
        MoveWindow(window, Scale(b.Left), Scale(b.Top), width, row.Kind == ControlKind::Choice ? height * 8 : height,
                   TRUE);
        if (auto* box = dynamic_cast<GroupBox*>(&control)) {
            SendMessageW(box->Frame(), WM_SETFONT, reinterpret_cast<WPARAM>(made), FALSE);
            MoveWindow(box->Frame(), 0, 0, width, height, TRUE);
        }
        if (row.Parent.empty()) {
            extentWidth_ = std::max(extentWidth_, Scale(b.Left) + width);
            extentHeight_ = std::max(extentHeight_, Scale(b.Top) + height);
        }
    }
    SelectObject(dc, was);
    ReleaseDC(handle_, dc);
    if (font_) DeleteObject(font_);
    font_ = made;
    UpdateScrolling();
}

// The client area is as large as the controls' extent, or the window's inside
// when that is larger; scroll bars show the rest.
void Form::UpdateScrolling() {
    if (scrolling_) return;
    scrolling_ = true;
    for (int pass = 0; pass < 2; ++pass) {  // a bar that appears makes the inside smaller
        RECT inside{};
        GetClientRect(handle_, &inside);
        const int width = inside.right;
        const int height = inside.bottom;
        scrollX_ = std::clamp(scrollX_, 0, std::max(0, extentWidth_ - width));
        scrollY_ = std::clamp(scrollY_, 0, std::max(0, extentHeight_ - height));
        SCROLLINFO bar{};
        bar.cbSize = sizeof bar;
        bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        bar.nMax = extentWidth_ - 1;
        bar.nPage = static_cast<UINT>(std::max(width, 0));
        bar.nPos = scrollX_;
        SetScrollInfo(handle_, SB_HORZ, &bar, TRUE);
        bar.nMax = extentHeight_ - 1;
        bar.nPage = static_cast<UINT>(std::max(height, 0));
        bar.nPos = scrollY_;
        SetScrollInfo(handle_, SB_VERT, &bar, TRUE);
        MoveWindow(client, -scrollX_, -scrollY_, std::max(extentWidth_, width), std::max(extentHeight_, height), TRUE);
    }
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
