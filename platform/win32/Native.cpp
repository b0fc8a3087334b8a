/*
 * Connects Win32 windows with the C++ parts behind them, and converts text between the layer's
 * UTF-8 and Windows' UTF-16. A part's address is stored as a property of its window; Attach sets
 * or removes it, and ControlOf and FormOf read it back. The container procedure relies on that to
 * route a notification to its control, and on the root window's property to find the form. The
 * rest are helpers for window classes, the clipboard, background colour and DPI.
 */
#include "platform/win32/Native.h"

#include "platform/EventHandlers.h"
#include "platform/PasteRules.h"

namespace forms::native {

namespace {

// Controls and forms use separate names, so a Form pointer is never read back as a Control.
constexpr wchar_t kControlProperty[] = L"forms.control";
constexpr wchar_t kFormProperty[] = L"forms.form";

LRESULT Contained(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The window procedure of the areas that hold controls: their notifications go
// to the controls' objects. Nothing thrown goes back into the system's frames.
LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        return Contained(window, message, wParam, lParam);
    } catch (...) {
        // The bare throw rethrows the exception being handled, so it works only while this catch
        // block is active.
        CallEventHandler([] { throw; });
        return 0;
    }
}

LRESULT Contained(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // lParam is the sending control's window; for menus and accelerators it is 0, so
            // ControlOf gives nullptr and the default procedure takes over.
            if (Control* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
                control->Command(HIWORD(wParam));
                return 0;
            }
            break;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // The control's answer must go back unchanged: for some notifications, custom draw
            // among them, the system acts on it.
            if (Control* control = ControlOf(header->hwndFrom)) return control->Notify(lParam);
            break;
        }
        case WM_ERASEBKGND: return EraseInFormColour(window, reinterpret_cast<HDC>(wParam));
        case WM_CONTEXTMENU:
            // The property sits on the form's top-level window, not on this area, hence the step
            // up to the root.
            if (Form* form = FormOf(GetAncestor(window, GA_ROOT))) {
                if (form->ContextMenu(reinterpret_cast<HWND>(wParam), lParam)) return 0;
            }
            break;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

ATOM Register(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    return RegisterClassExW(&wc);
}

}  // namespace

// The first call measures, the second converts. Lengths are passed explicitly, so no terminator is
// counted and embedded NULs survive: the two bytes of "é" give a size of 1. Empty input returns
// early because the API treats a zero length as an error.
std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::string Utf8(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

namespace {
// The casts hold because wchar_t is 16 bits on Windows, the same as char16_t.
std::wstring WithLineBreaks(std::wstring_view text, std::u16string_view lineBreak) {
    const std::u16string made =
        forms::WithLineBreaks({reinterpret_cast<const char16_t*>(text.data()), text.size()}, lineBreak);
    return {reinterpret_cast<const wchar_t*>(made.data()), made.size()};
}
}  // namespace

std::wstring WideWithCrLf(std::string_view utf8) { return WithLineBreaks(Wide(utf8), u"\r\n"); }
std::string Utf8WithLf(std::wstring_view wide) { return Utf8(WithLineBreaks(wide, u"\n")); }

std::wstring WindowText(HWND window) {
    // One extra place for the terminator GetWindowTextW writes: "abc" needs 4, the call returns 3,
    // and resize drops the rest.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::optional<std::wstring> ClipboardText(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return std::nullopt;
    std::optional<std::wstring> whole;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            // GlobalSize counts the block's bytes, which can exceed what was asked for, so the
            // result may hold the terminator and whatever follows it. The handle stays the
            // clipboard's and is not freed here.
            whole.emplace(text, GlobalSize(data) / sizeof(wchar_t));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return whole;
}

bool UnderWine() {
    static const bool wine = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    }();
    return wine;
}

bool SetClipboardText(HWND owner, std::wstring_view text) {
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    bool set = false;
    if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
        auto* copy = static_cast<wchar_t*>(GlobalLock(data));
        text.copy(copy, text.size());
        copy[text.size()] = L'\0';
        GlobalUnlock(data);
        set = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
        // Once SetClipboardData succeeds the system owns the block; it is freed here only when the
        // call fails.
        if (!set) GlobalFree(data);
    }
    CloseClipboard();
    return set;
}

const wchar_t* FormClass() {
    // Registered once, on the first call; a failure is remembered too, and every later call
    // returns nullptr.
    static const ATOM atom = Register(L"forms.TForm", Form::WindowProc);
    return atom ? L"forms.TForm" : nullptr;
}

const wchar_t* ContainerClass() {
    static const ATOM atom = Register(L"forms.Container", ContainerProc);
    return atom ? L"forms.Container" : nullptr;
}

// The window does not own the part. Taking Control* converts a derived part before it becomes
// void*, which is what makes the cast in ControlOf valid.
void Attach(HWND window, Control* control) {
    if (control) {
        SetPropW(window, kControlProperty, control);
    } else {
        RemovePropW(window, kControlProperty);
    }
}
Control* ControlOf(HWND window) {
    return window ? static_cast<Control*>(GetPropW(window, kControlProperty)) : nullptr;
}
void Attach(HWND window, Form* form) {
    if (form) {
        SetPropW(window, kFormProperty, form);
    } else {
        RemovePropW(window, kFormProperty);
    }
}
Form* FormOf(HWND window) { return window ? static_cast<Form*>(GetPropW(window, kFormProperty)) : nullptr; }

HWND Handle(const TForm* form) { return form->Part().Handle(); }
HWND Handle(const TControl* control) { return control->Part().Handle(); }
int ScreenDpi(const TForm* form) { return form->Part().ScreenDpi(); }
// Also false when there is no application object.
bool ProcessMessages() { return forms::Application && forms::Application->Part().ProcessMessages(); }

bool EraseInFormColour(HWND window, HDC dc) {
    const Form* form = FormOf(GetAncestor(window, GA_ROOT));
    RECT inside{};
    GetClientRect(window, &inside);
    // A window with no form behind its root gets the button-face colour. System colour brushes
    // belong to the system and are not deleted.
    FillRect(dc, &inside, GetSysColorBrush(form && form->Color() == SystemColor::Window ? COLOR_WINDOW : COLOR_BTNFACE));
    return true;
}

int DpiOf(HWND window) {
    // GetDpiForWindow came with Windows 10 (1607): looked up, so that the
    // program still starts on older systems.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (window && dpiForWindow) {
        if (const UINT dpi = dpiForWindow(window); dpi > 0) return static_cast<int>(dpi);
    }
    // Reached without a window, without the newer function, or when it returns 0: the screen's own
    // DPI then, or 96 if that is not positive.
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

}  // namespace forms::native
