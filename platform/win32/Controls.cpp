#include "platform/win32/Controls.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "platform/EventHandlers.h"
#include "platform/Exception.h"
#include "platform/PasteRules.h"
#include "platform/win32/Form.h"
#include "platform/win32/Native.h"

namespace forms {

using native::Utf8;
using native::Wide;

namespace {

std::u16string_view Utf16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}
std::wstring_view WideOf(std::u16string_view text) {
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

// A refusal is told once the paste is over, by the form the control is on.
void Refuse(HWND control, std::string message) {
    if (TForm* form = native::FormOf(GetAncestor(control, GA_ROOT))) {
        form->Later([message = std::move(message)] { throw Exception(message); });
    }
}

// The edit's text as it would be with its selection replaced by `text`.
std::wstring Replaced(HWND edit, std::wstring_view text) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    std::wstring now = native::WindowText(edit);
    start = std::min<DWORD>(start, static_cast<DWORD>(now.size()));
    end = std::clamp<DWORD>(end, start, static_cast<DWORD>(now.size()));
    return now.replace(start, end - start, text);
}

// The clipboard's text for a paste, up to its end or its first NUL; nothing
// when there is none, or when it is refused (the refusal then told).
std::optional<std::wstring> PastedText(HWND control) {
    std::optional<std::wstring> whole = native::ClipboardText(control);
    if (!whole) return std::nullopt;
    if (auto refusal = ClipboardRefusal(Utf16(*whole))) {
        Refuse(control, std::move(*refusal));
        return std::nullopt;
    }
    whole->resize(std::min(whole->size(), whole->find(L'\0')));
    return whole;
}

// Edits and memos take their pastes from here: the system's own paste reads
// the clipboard only up to a NUL, and a single-line edit cuts at a line break.
LRESULT CALLBACK TextControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_PASTE) {
        try {
            TControl* control = native::ControlOf(window);
            if (auto* edit = dynamic_cast<TEdit*>(control)) edit->Paste();
            if (auto* memo = dynamic_cast<TMemo*>(control)) memo->Paste();
        } catch (...) {  // never into the system's frames
            CallEventHandler([] { throw; });
        }
        return 0;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, TextControlProc, 0);
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

TControl::TControl(WindowHandle parent, const wchar_t* windowClass, unsigned long style, unsigned long extendedStyle)
    : handle_(CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0,
                              0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr)) {
    native::Attach(handle_, this);
}

TControl::~TControl() {
    if (IsWindow(handle_)) RemovePropW(handle_, L"forms.control");
}

void TControl::Command(unsigned) {}
std::intptr_t TControl::Notify(std::intptr_t) { return 0; }

TLabel::TLabel(WindowHandle parent, bool wraps)
    : TControl(parent, L"STATIC", SS_NOPREFIX | (wraps ? SS_LEFT : SS_LEFTNOWORDWRAP)) {}
void TLabel::SetCaption(const std::string& caption) { SetWindowTextW(Handle(), Wide(caption).c_str()); }
std::string TLabel::Caption() const { return Utf8(native::WindowText(Handle())); }

TButton::TButton(WindowHandle parent) : TControl(parent, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP) {}
void TButton::SetEnabled(bool enabled) {
    // A button disabled while it has the focus hands it on, or the window would
    // be left with no control to take the keys.
    if (!enabled && GetFocus() == Handle()) {
        if (TForm* form = native::FormOf(GetAncestor(Handle(), GA_ROOT))) {
            EnableWindow(Handle(), FALSE);
            form->MoveFocus(1);
            return;
        }
    }
    EnableWindow(Handle(), enabled);
}
std::string TButton::Caption() const { return Utf8(native::WindowText(Handle())); }
void TButton::Click() {
    if (OnClick && IsWindowEnabled(Handle())) CallEventHandler(OnClick);
}
void TButton::SetCaption(const std::string& caption) { SetWindowTextW(Handle(), Wide(caption).c_str()); }

void TButton::Command(unsigned code) {
    if (code == BN_CLICKED) Click();
}

TEdit::TEdit(WindowHandle parent)
    : TControl(parent, L"EDIT", ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP, WS_EX_CLIENTEDGE) {
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);  // no limit but the system's
    SetWindowSubclass(Handle(), TextControlProc, 0, 0);
}
std::string TEdit::Text() const { return Utf8(native::WindowText(Handle())); }
void TEdit::SetText(const std::string& text) { SetWindowTextW(Handle(), Wide(text).c_str()); }

void TEdit::Paste() {
    const std::optional<std::wstring> text = PastedText(Handle());
    if (!text || text->empty()) return;
    const std::size_t length = Replaced(Handle(), *text).size();
    if (auto refusal = EditPasteRefusal(Utf16(*text), length, false)) {
        Refuse(Handle(), std::move(*refusal));
        return;
    }
    SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text->c_str()));
}

TGroupBox::TGroupBox(WindowHandle parent)
    : TControl(parent, native::ContainerClass(), 0, WS_EX_CONTROLPARENT),  // not clipping the frame it paints behind
      frame_(CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_GROUPBOX | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                             Handle(), nullptr, GetModuleHandleW(nullptr), nullptr)) {}
void TGroupBox::SetCaption(const std::string& caption) { SetWindowTextW(frame_, Wide(caption).c_str()); }
std::string TGroupBox::Caption() const { return Utf8(native::WindowText(frame_)); }

TMemo::TMemo(WindowHandle parent)
    : TControl(parent, L"EDIT", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_LEFT | WS_TABSTOP,
               WS_EX_CLIENTEDGE),
      lines_(Handle()) {
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(Handle(), TextControlProc, 0, 0);
}

void TMemo::Paste() {
    const std::optional<std::wstring> pasted = PastedText(Handle());
    if (!pasted || pasted->empty()) return;
    const std::u16string text = WithLineBreaks(Utf16(*pasted), u"\r\n");
    if (mostLines_ > 0) {
        const std::wstring after = Replaced(Handle(), WideOf(text));
        if (auto refusal = MemoPasteRefusal(Utf16(after), CharactersPerLine(), mostLines_)) {
            Refuse(Handle(), std::move(*refusal));
            return;
        }
    }
    SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(std::wstring(WideOf(text)).c_str()));
}

// How many characters of a whole number a line of the memo can hold at the most.
int TMemo::CharactersPerLine() const {
    RECT area{};
    SendMessageW(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    const int available = area.right - area.left;
    if (available <= 0) return 0;
    HDC dc = GetDC(Handle());
    const HGDIOBJ was = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    int narrowest = available;
    for (const char16_t c : NumberCharacters) {
        SIZE size{};
        const wchar_t glyph = static_cast<wchar_t>(c);
        if (GetTextExtentPoint32W(dc, &glyph, 1, &size) && size.cx > 0) narrowest = std::min<int>(narrowest, size.cx);
    }
    SelectObject(dc, was);
    ReleaseDC(Handle(), dc);
    return available / narrowest + 1;
}
std::string TMemo::Text() const { return Utf8(native::WindowText(Handle())); }
void TMemo::SetText(const std::string& text) {
    // The control breaks lines with CR LF.
    std::wstring wide;
    for (const wchar_t c : Wide(text)) {
        if (c == L'\n' && (wide.empty() || wide.back() != L'\r')) wide += L'\r';
        wide += c;
    }
    SetWindowTextW(Handle(), wide.c_str());
}

TChoice::TChoice(WindowHandle parent)
    : TControl(parent, WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP) {}

void TChoice::SetItems(const std::vector<std::string>& items) {
    SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
    }
}

int TChoice::ItemIndex() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)); }

void TChoice::SetItemIndex(int index) { SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

void TChoice::SetEnabled(bool enabled) { EnableWindow(Handle(), enabled); }

void TChoice::Command(unsigned code) {
    if (code == CBN_SELCHANGE && OnChange) CallEventHandler(OnChange);
}

}  // namespace forms
