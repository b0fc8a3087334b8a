// The baseline for start-up on Windows: the same ten system controls at the
// places and in the font the program shows them in on a 96 DPI screen, with
// the same caption, written straight on the Win32 API: no form description,
// no layer, no handler.
#include <windows.h>

#include <commctrl.h>

namespace {

// Closing the window makes DefWindowProcW destroy it; WM_DESTROY then posts WM_QUIT, which ends
// the message loop in main.
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND Make(const wchar_t* kind, const wchar_t* text, DWORD style, DWORD extended, HWND parent, int x, int y, int w,
          int h, HFONT font) {
    // Each control is a direct child of the main window, so those drawn inside a group box are its
    // siblings and overlap it; WS_CLIPSIBLINGS keeps overlapping siblings from painting over each
    // other.
    HWND made = CreateWindowExW(extended, kind, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, x, y, w, h,
                                parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The control keeps only the handle, so the font must outlive it. FALSE asks for no redraw, as
    // the window is not shown yet.
    SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return made;
}

}  // namespace

int main() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class brush given as a system colour is its index plus one, so that index 0 is not taken
    // for no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = L"BareWindow";
    RegisterClassExW(&wc);
    HWND window = CreateWindowExW(0, L"BareWindow", L"Recherche dichotomique", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                  192, 125, 283, 480, nullptr, nullptr, wc.hInstance, nullptr);
    // A negative height sets the character height, here 10 pixels, where a positive one would set
    // the cell height with its internal leading.
    HFONT font = CreateFontW(-10, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0,
                             L"MS Sans Serif");

    Make(L"STATIC", L"X=", SS_NOPREFIX, 0, window, 13, 26, 12, 13, font);
    Make(L"BUTTON", L"Cherche", BS_PUSHBUTTON | WS_TABSTOP, 0, window, 141, 19, 60, 20, font);
    Make(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, window, 32, 19, 97, 19, font);
    Make(L"BUTTON", L"X trouvé", BS_GROUPBOX, 0, window, 19, 262, 180, 65, font);
    // Positions count from the main window, not the group box: 6, 26 within the box at 19, 262
    // gives 25, 288.
    Make(L"STATIC", L"de", SS_NOPREFIX, 0, window, 25, 288, 13, 13, font);
    Make(L"STATIC", L"à", SS_NOPREFIX, 0, window, 109, 288, 6, 13, font);
    Make(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, window, 45, 288, 58, 19, font);
    Make(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, window, 128, 288, 58, 19, font);
    Make(L"BUTTON", L"Nombres", BS_GROUPBOX, 0, window, 19, 64, 180, 161, font);
    HWND memo = Make(L"EDIT", L"", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE,
                     window, 32, 90, 148, 122, font);
    SetFocus(memo);

    ShowWindow(window, SW_SHOW);
    // Paints at once instead of waiting until the queue holds no other message.
    UpdateWindow(window);
    MSG message;
    // GetMessageW gives 0 for WM_QUIT but -1 on an error, so a plain truth test would keep looping
    // on failure.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    return 0;
}
