// The behaviour tests' driver on Win32: keys as the message loop gets them,
// posted to the focused control, under wine or on Windows.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "Driver.h"
#include "platform/Application.h"
#include "platform/win32/Native.h"

using forms::native::Handle;

namespace driver {

void Show(forms::TForm& form) {
    form.Show();
    Activate(form);
}

void Activate(forms::TForm& form) {
    SetForegroundWindow(Handle(&form));
    Pump();
}

void Pump() {
    for (int k = 0; k < 5; ++k) {
        forms::native::ProcessMessages();
        Sleep(5);
    }
}

void Focus(forms::TControl& control) { SetFocus(Handle(&control)); }

void Press(Key key) {
    const auto post = [](WPARAM code, bool shift = false, LPARAM extended = 0, bool control = false) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        keys[VK_CONTROL] = control ? 0x80 : 0;
        SetKeyboardState(keys);
        const HWND focused = GetFocus();
        PostMessageW(focused, WM_KEYDOWN, code, 1 | extended);
        PostMessageW(focused, WM_KEYUP, code, 1 | extended | (1u << 30) | (1u << 31));
        Pump();
        keys[VK_SHIFT] = 0;
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    };
    switch (key) {
        case Key::Tab: post(VK_TAB); break;
        case Key::ShiftTab: post(VK_TAB, true); break;
        case Key::Enter: post(VK_RETURN); break;
        case Key::KeypadEnter: post(VK_RETURN, false, 1 << 24); break;
        case Key::Space: post(VK_SPACE); break;
        case Key::Left: post(VK_LEFT); break;
        case Key::Right: post(VK_RIGHT); break;
        case Key::Down: post(VK_DOWN); break;
        case Key::Home: post(VK_HOME); break;
        case Key::End: post(VK_END); break;
        case Key::Escape: post(VK_ESCAPE); break;
        case Key::F2: post(VK_F2); break;
        case Key::F3: post(VK_F3); break;
        case Key::F4: post(VK_F4); break;
        case Key::P: post('P'); break;
        case Key::Less: Type("<"); break;
        case Key::Greater: Type(">"); break;
        case Key::Equal: Type("="); break;
        case Key::CtrlC: post('C', false, 0, true); break;
        case Key::CtrlPlus: post(VK_OEM_PLUS, false, 0, true); break;
        case Key::CtrlMinus: post(VK_OEM_MINUS, false, 0, true); break;
        case Key::Ctrl0: post('0', false, 0, true); break;
    }
}

std::string Copied() {
    std::string text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = forms::native::Utf8(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    std::string lines;  // the system's line ends made '\n'
    for (const char c : text) {
        if (c != '\r') lines += c;
    }
    return lines;
}

void SetClipboard(const std::string& text) {
    forms::native::SetClipboardText(nullptr, forms::native::WideWithCrLf(text));
}

// The list tells its window of the pick, as it does when the user makes it.
void Choose(forms::TChoice& choice, int index) {
    const HWND list = Handle(&choice);
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    Pump();
}

forms::Border CellFrame(const forms::TStringGrid& grid, int row, int column) {
    return forms::native::PartOf<forms::native::Grid>(grid).StyleAt(row, column).Frame;
}

// Characters as the message loop makes them from keys: an edit control
// starts a new line on a carriage return.
void Type(const std::string& text) {
    const HWND focused = GetFocus();
    for (const wchar_t c : forms::native::Wide(text)) {
        PostMessageW(focused, WM_CHAR, c == L'\n' ? L'\r' : c, 1);
    }
    Pump();
}

// The list view tells its parent of a click on a cell, at the cell's middle.
void ClickCell(forms::TStringGrid& grid, int row, int column) {
    const HWND view = Handle(&grid);
    ListView_EnsureVisible(view, row, FALSE);
    Pump();
    RECT cell{};
    ListView_GetSubItemRect(view, row, column, column == 0 ? LVIR_LABEL : LVIR_BOUNDS, &cell);
    const LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    // As the system clicks: the release waits in the queue while the press is
    // handled, where a list view watches for it to tell a click from a drag.
    PostMessageW(view, WM_LBUTTONUP, 0, at);
    SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, at);
    Pump();
}

// The system sends the wheel to the window under the pointer.
void Wheel(forms::TControl& control, int notches) {
    const HWND under = Handle(&control);
    RECT r{};
    GetWindowRect(under, &r);
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    for (int k = 0; k < std::abs(notches); ++k) {
        SendMessageW(under, WM_MOUSEWHEEL, MAKEWPARAM(0, notches > 0 ? -WHEEL_DELTA : WHEEL_DELTA), at);
    }
    Pump();
}

bool HasFocus(const forms::TControl& control) { return GetFocus() == Handle(&control); }
bool Visible(const forms::TForm& form) { return IsWindowVisible(Handle(&form)) != FALSE; }
bool Enabled(const forms::TControl& control) { return IsWindowEnabled(Handle(&control)) != FALSE; }

forms::Bounds BoundsOf(const forms::TControl& control) {
    const HWND window = Handle(&control);
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

int CaptionWidth(const forms::TLabel& label) {
    const HWND window = Handle(&label);
    const std::wstring caption = forms::native::WindowText(window);
    HDC dc = GetDC(window);
    const HGDIOBJ was = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    SelectObject(dc, was);
    ReleaseDC(window, dc);
    return size.cx;
}

int FontPixels(const forms::TControl& control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Handle(&control), WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
}

int ScreenDpi(const forms::TForm& form) { return forms::native::ScreenDpi(&form); }

namespace {

// Whether `r`, in `window`'s client coordinates, lies within what its form
// shows: the form's client rectangle leaves out its scroll bars.
bool InWindow(HWND window, RECT r) {
    const HWND form = GetAncestor(window, GA_ROOT);
    RECT inside{};
    GetClientRect(form, &inside);
    MapWindowPoints(window, form, reinterpret_cast<POINT*>(&r), 2);
    return r.left >= inside.left && r.top >= inside.top && r.right <= inside.right && r.bottom <= inside.bottom;
}

}  // namespace

bool ShownWhole(const forms::TControl& control) {
    const HWND window = Handle(&control);
    RECT outer{};
    GetWindowRect(window, &outer);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&outer), 2);  // the frame too
    return IsWindowVisible(window) && InWindow(window, outer);
}

bool CellShown(const forms::TStringGrid& grid, int row, int column, bool whole) {
    const HWND view = Handle(&grid);
    if (row < 0 || row >= grid.RowCount()) return false;
    RECT cell{};
    // The first column's bounds are the whole row's; its label is the cell.
    if (!ListView_GetSubItemRect(view, row, column, column == 0 ? LVIR_LABEL : LVIR_BOUNDS, &cell)) return false;
    RECT inside{};
    GetClientRect(view, &inside);
    const HWND header = ListView_GetHeader(view);
    if (header && IsWindowVisible(header)) {
        RECT titles{};
        GetWindowRect(header, &titles);
        inside.top += titles.bottom - titles.top;
    }
    if (column == 0) cell.right = cell.left + ListView_GetColumnWidth(view, 0);
    const RECT start{cell.left, cell.top, whole ? cell.right : cell.left + 1, cell.bottom};  // its height whole, and its left edge
    return start.left >= inside.left && start.right <= inside.right && start.top >= inside.top &&
           start.bottom <= inside.bottom && InWindow(view, start);
}

// The header draws a title between margins as wide as its bitmap margin.
bool TitleShownWhole(const forms::TStringGrid& grid, int column) {
    const HWND header = ListView_GetHeader(Handle(&grid));
    RECT item{};
    if (!header || !Header_GetItemRect(header, column, &item)) return false;
    wchar_t title[256]{};
    HDITEMW text{};
    text.mask = HDI_TEXT;
    text.pszText = title;
    text.cchTextMax = 256;
    Header_GetItem(header, column, &text);
    const HDC dc = GetDC(header);
    const HGDIOBJ before = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(header, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, title, static_cast<int>(wcslen(title)), &size);
    SelectObject(dc, before);
    ReleaseDC(header, dc);
    return item.right - item.left >= size.cx + 2 * Header_GetBitmapMargin(header);
}

bool ScrollsSideways(const forms::TForm& form) {
    return (GetWindowLongPtrW(Handle(&form), GWL_STYLE) & WS_HSCROLL) != 0;
}

// The text services keep the input scope to themselves: whether they took it.
bool AsksForDigits(const forms::TEdit& edit) { return static_cast<const forms::native::Edit&>(edit.Part()).numeric; }

// The system sends a window moved to another screen that screen's DPI, and
// bounds for it there: its own scaled, at the same top-left.
bool MoveToScreenOfDpi(forms::TForm& form, int dpi) {
    const HWND window = Handle(&form);
    const int now = forms::native::ScreenDpi(&form);
    RECT outer{};
    GetWindowRect(window, &outer);
    const RECT suggested{outer.left, outer.top, outer.left + MulDiv(outer.right - outer.left, dpi, now),
                         outer.top + MulDiv(outer.bottom - outer.top, dpi, now)};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    Pump();
    return true;
}

}  // namespace driver

int main(int argc, char** argv) {
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\dichotomie");  // the windows' settings start empty
    forms::TApplication application(argv[0]);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
