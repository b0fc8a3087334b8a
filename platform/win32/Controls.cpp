#include "platform/win32/Native.h"

#include <windows.h>

#include <commctrl.h>
#include <inputscope.h>

#include <algorithm>
#include <optional>

#include "platform/EventHandlers.h"
#include "platform/Exception.h"
#include "platform/PasteRules.h"

namespace forms {

using native::Utf8;
using native::Wide;

namespace {

// Both character types are 16 bits wide on Windows, so the view is only relabelled, not converted.
// It borrows the text and must not outlive it.
std::u16string_view Utf16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}
std::wstring_view WideOf(std::u16string_view text) {
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

// A refusal is told once the paste is over, by the form the control is on.
void Refuse(HWND control, std::string message) {
    // GA_ROOT climbs from the control to its top-level window. If no form is attached there, the
    // message is dropped.
    if (native::Form* form = native::FormOf(GetAncestor(control, GA_ROOT))) {
        // The throw happens inside the queued handler, which the form runs through
        // CallEventHandler, so the exception ends at the error display and not in the paste.
        form->Later([message = std::move(message)] { throw Exception(message); });
    }
}

// An edit's text, in what stands before its selection and what after.
struct AroundSelection {
    // The text is held in `now`, and the two views point into it. Use the object in place: a
    // copy's views would still point into the original.
    explicit AroundSelection(HWND edit) : now(native::WindowText(edit)) {
        DWORD start = 0;
        DWORD end = 0;
        // The positions are taken through the pointers because the message's return value has room
        // for only 16 bits of each.
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const std::u16string_view all = Utf16(now);
        const std::size_t first = std::min<std::size_t>(start, all.size());
        before = all.substr(0, first);
        // Both ends are clamped, as substr throws for a start past the end. With "abcdefg" and a
        // selection from 3 to 5, `before` is "abc" and `after` is "fg".
        after = all.substr(std::clamp<std::size_t>(end, first, all.size()));
    }
    std::wstring now;
    std::u16string_view before;
    std::u16string_view after;
};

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
    // Wine's edit control stops the program on showing some texts.
    if (auto refusal = native::UnderWine() ? UnshowableRefusal(Utf16(*whole)) : std::nullopt) {
        Refuse(control, std::move(*refusal));
        return std::nullopt;
    }
    return whole;
}

// Edits and memos take their pastes from here: the system's own paste reads
// the clipboard only up to a NUL, and a single-line edit cuts at a line break.
LRESULT CALLBACK TextControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_PASTE) {
        try {
            // The window is traced back to its native part, and the cast picks the paste rules of
            // an edit or of a memo.
            native::Control* control = native::ControlOf(window);
            if (auto* edit = dynamic_cast<native::Edit*>(control)) edit->Paste();
            if (auto* memo = dynamic_cast<native::Memo*>(control)) memo->Paste();
        } catch (...) {  // never into the system's frames
            // The bare throw passes on the exception being handled, so it works only while this
            // catch block is active.
            CallEventHandler([] { throw; });
        }
        // The message stops here. Passing it on would let the system paste a second time.
        return 0;
    }
    // The subclass is taken off at the window's last message, with the same procedure and id 0
    // that the constructors gave to SetWindowSubclass.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, TextControlProc, 0);
    return DefSubclassProc(window, message, wParam, lParam);
}

// A drop-down list draws only its field, which may be shorter than the room
// it is laid out in: the rest is erased here, or what was drawn there before
// it moved would stay. A wheel turned over it while it has not the focus
// scrolls its window, and leaves the choice as it is.
LRESULT CALLBACK ChoiceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_ERASEBKGND) return native::EraseInFormColour(window, reinterpret_cast<HDC>(wParam));
    if (message == WM_MOUSEWHEEL && GetFocus() != window) {
        return SendMessageW(GetAncestor(window, GA_ROOT), message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, ChoiceProc, 0);
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

namespace native {

void Disposer::operator()(Control* part) const { delete part; }

// The window starts with no size, and the form's layout places it later. Messages sent during
// creation arrive before Attach has tied the handle to this object.
Control::Control(HWND parent, const wchar_t* windowClass, unsigned long style, unsigned long extendedStyle)
    : handle_(CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0,
                              0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr)) {
    Attach(handle_, this);
}

Control::~Control() {
    // The window may already have gone with its parent. If it still stands, it is only detached,
    // so that later messages do not find a deleted object; destroying it is left to the parent.
    if (IsWindow(handle_)) Attach(handle_, static_cast<Control*>(nullptr));
}

void Control::Command(unsigned) {}
std::intptr_t Control::Notify(std::intptr_t) { return 0; }

// SS_NOPREFIX shows an ampersand as itself instead of underlining the next letter.
Label::Label(Area& area, bool wraps)
    : Control(area.window, L"STATIC", SS_NOPREFIX | (wraps ? SS_LEFT : SS_LEFTNOWORDWRAP)) {}

Button::Button(Area& area, TButton& owner_)
    : Control(area.window, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP), owner(owner_) {}

void Button::Command(unsigned code) {
    if (code == BN_CLICKED) owner.Click();
}

Edit::Edit(Area& area, TEdit& owner_)
    : Control(area.window, L"EDIT", ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP, WS_EX_CLIENTEDGE), owner(owner_) {
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);  // no limit but the system's
    SetWindowSubclass(Handle(), TextControlProc, 0, 0);
}

// Takes the text, drops a last line break, checks the result and only then touches the edit, so a
// refusal leaves its text and selection as they were.
void Edit::Paste() {
    const std::optional<std::wstring> pasted = PastedText(Handle());
    if (!pasted || pasted->empty()) return;
    const std::u16string_view text = WithoutLastLineBreak(Utf16(*pasted));
    const AroundSelection held(Handle());
    // The selected text is not counted, since the paste replaces it: 3 characters before, 4 pasted
    // and 2 after make 9.
    const std::size_t length = held.before.size() + text.size() + held.after.size();
    if (auto refusal = EditPasteRefusal(text, length, false)) {
        Refuse(Handle(), std::move(*refusal));
        return;
    }
    // The message needs a NUL-terminated string, which a view does not promise, hence the copy; it
    // lives until SendMessageW returns. TRUE lets the user undo the paste.
    SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(std::wstring(WideOf(text)).c_str()));
}

// The control's own handle is a container that holds other controls, and the visible frame is a
// child of it. The base is built first, so Handle() is ready when the frame is created.
GroupBox::GroupBox(Area& area)
    : Control(area.window, ContainerClass(), 0, WS_EX_CONTROLPARENT),  // not clipping the frame it paints behind
      frame_(CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_GROUPBOX | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                             Handle(), nullptr, GetModuleHandleW(nullptr), nullptr)) {}

Memo::Memo(Area& area)
    : Control(area.window, L"EDIT", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_LEFT | WS_TABSTOP,
              WS_EX_CLIENTEDGE) {
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(Handle(), TextControlProc, 0, 0);
}

void Memo::Paste() {
    const std::optional<std::wstring> pasted = PastedText(Handle());
    if (!pasted || pasted->empty()) return;
    // Zero means no bound, and then nothing is measured. Otherwise the rule sees the text as it
    // came, before its line breaks are changed.
    if (mostLines > 0) {
        const AroundSelection held(Handle());
        if (auto refusal = MemoPasteRefusal(held.before, Utf16(*pasted), held.after, CharactersPerLine(), mostLines)) {
            Refuse(Handle(), std::move(*refusal));
            return;
        }
    }
    const std::u16string text = WithLineBreaks(Utf16(*pasted), u"\r\n");
    SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(std::wstring(WideOf(text)).c_str()));
}

// How many characters of a whole number a line of the memo can hold at the most.
int Memo::CharactersPerLine() const {
    RECT area{};
    SendMessageW(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    HDC dc = GetDC(Handle());
    const HGDIOBJ was = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    const int perLine = forms::CharactersPerLine(area.right - area.left, [dc](char16_t c) {
        SIZE size{};
        const wchar_t glyph = static_cast<wchar_t>(c);
        return GetTextExtentPoint32W(dc, &glyph, 1, &size) ? static_cast<double>(size.cx) : 0.0;
    });
    SelectObject(dc, was);
    ReleaseDC(Handle(), dc);
    return perLine;
}

Choice::Choice(Area& area, TChoice& owner_)
    : Control(area.window, WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP), owner(owner_) {
    SetWindowSubclass(Handle(), ChoiceProc, 0, 0);
    SendMessageW(Handle(), CB_SETMINVISIBLE, 8, 0);  // its open list's height, whatever its window's
}

void Choice::Command(unsigned code) {
    // The system sends this code for the user's choice, not for CB_SETCURSEL, so SetItemIndex does
    // not run OnChange.
    if (code == CBN_SELCHANGE && owner.OnChange) CallEventHandler(owner.OnChange);
}

}  // namespace native

using native::PartOf;

namespace {
HWND HandleOf(const TControl& control) { return control.Part().Handle(); }
}  // namespace

// Only stores the text. Form::Finish looks for hints to decide whether to schedule the tooltips,
// so the first hint should be set before it.
void TControl::SetHint(const std::string& hint) { part_->hint = Wide(hint); }

namespace {

// A control that leaves the chain while it has the focus hands the focus on,
// or the window would be left with no control to take the keys.
// Whether the control is to be shown, its window being shown or not.
bool Shown(HWND control) { return (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0; }

void LeaveChain(HWND control, bool enabled, bool visible) {
    const bool focused = GetFocus() == control;
    EnableWindow(control, enabled);
    if (visible != Shown(control)) ShowWindow(control, visible ? SW_SHOWNA : SW_HIDE);
    if (!focused || (enabled && visible)) return;
    if (native::Form* form = native::FormOf(GetAncestor(control, GA_ROOT))) form->MoveFocus(1, false);
}

}  // namespace

void native::LetWrap(Control& label) {
    const HWND shown = label.Handle();
    SetWindowLongPtrW(shown, GWL_STYLE, (GetWindowLongPtrW(shown, GWL_STYLE) & ~SS_TYPEMASK) | SS_LEFT);
}

void native::SetShown(Control& part, bool shown) {
    const HWND control = part.Handle();
    LeaveChain(control, IsWindowEnabled(control) != FALSE, shown);
}

bool TControl::Focused() const {
    const HWND control = part_->Handle();
    const HWND focused = GetFocus();
    return focused != nullptr && (focused == control || IsChild(control, focused) != FALSE);
}

void TControl::SetFocus() {
    const HWND control = part_->Handle();
    ::SetFocus(control);
    if (dynamic_cast<native::Edit*>(part_.get())) SendMessageW(control, EM_SETSEL, 0, -1);
    BringIntoView();  // as Qt and the browser do for a focus the program moves
}

TLabel::TLabel(native::Area& area, bool wraps) : TControl(new native::Label(area, wraps)) {}
void TLabel::SetCaption(const std::string& caption) {
    SetWindowTextW(HandleOf(*this), Wide(caption).c_str());
    Recaptioned();
}
std::string TLabel::Caption() const { return Utf8(native::WindowText(HandleOf(*this))); }

// The native part receives a reference to an object still under construction, and its constructor
// must do no more than store it.
TButton::TButton(native::Area& area) : TControl(new native::Button(area, *this)) {}

void TButton::SetEnabled(bool enabled) {
    const HWND button = HandleOf(*this);
    LeaveChain(button, enabled, Shown(button));
}
bool TButton::Enabled() const { return IsWindowEnabled(HandleOf(*this)) != FALSE; }
std::string TButton::Caption() const { return Utf8(native::WindowText(HandleOf(*this))); }
void TButton::SetCaption(const std::string& caption) { SetWindowTextW(HandleOf(*this), Wide(caption).c_str()); }
void TButton::Click() {
    // A click from the program obeys the same rule as one from the user: a disabled button does
    // nothing.
    if (OnClick && IsWindowEnabled(HandleOf(*this))) CallEventHandler(OnClick);
}

TEdit::TEdit(native::Area& area) : TControl(new native::Edit(area, *this)) {}
void TEdit::SetEnabled(bool enabled) {
    const HWND edit = HandleOf(*this);
    LeaveChain(edit, enabled, Shown(edit));
}
std::string TEdit::Text() const { return Utf8(native::WindowText(HandleOf(*this))); }
void TEdit::SetText(const std::string& text) { SetWindowTextW(HandleOf(*this), Wide(text).c_str()); }
void TEdit::SelectAll() { SendMessageW(HandleOf(*this), EM_SETSEL, 0, -1); }
// Windows' touch keyboard reads an input scope, set through the text services
// (msctf): loaded only for a window with such an edit, so that the main window
// starts without them.
void TEdit::SetNumeric() {
    using SetScope = HRESULT(WINAPI*)(HWND, InputScope);
    static const SetScope setScope = [] {
        const HMODULE services = LoadLibraryExW(L"msctf.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return services ? reinterpret_cast<SetScope>(reinterpret_cast<void*>(GetProcAddress(services, "SetInputScope")))
                        : nullptr;
    }();
    PartOf<native::Edit>(*this).numeric = setScope && SUCCEEDED(setScope(HandleOf(*this), IS_NUMBER));
}

TGroupBox::TGroupBox(native::Area& area) : TControl(new native::GroupBox(area)) {}
void TGroupBox::SetCaption(const std::string& caption) {
    // The caption belongs to the frame, not to the container that HandleOf returns.
    SetWindowTextW(PartOf<native::GroupBox>(*this).Frame(), Wide(caption).c_str());
}
std::string TGroupBox::Caption() const { return Utf8(native::WindowText(PartOf<native::GroupBox>(*this).Frame())); }
native::Area& TGroupBox::Inside() const { return PartOf<native::GroupBox>(*this).inside; }

TMemo::TMemo(native::Area& area) : TControl(new native::Memo(area)) {}
const TStrings& TMemo::Lines() const { return PartOf<native::Memo>(*this).lines; }
std::string TMemo::Text() const { return native::Utf8WithLf(native::WindowText(HandleOf(*this))); }
void TMemo::SetText(const std::string& text) {
    SetWindowTextW(HandleOf(*this), native::WideWithCrLf(text).c_str());
}
void TMemo::SetMostLines(int lines) { PartOf<native::Memo>(*this).mostLines = lines; }

TChoice::TChoice(native::Area& area) : TControl(new native::Choice(area, *this)) {}

void TChoice::SetItems(const std::vector<std::string>& items) {
    const HWND choice = HandleOf(*this);
    // This clears the selection too, so ItemIndex gives -1 until an item is chosen again.
    SendMessageW(choice, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
        // The list is not sorted, so an item's index in the control is its index in the vector.
        SendMessageW(choice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
    }
}

int TChoice::ItemIndex() const { return static_cast<int>(SendMessageW(HandleOf(*this), CB_GETCURSEL, 0, 0)); }
// An index of -1 clears the selection.
void TChoice::SetItemIndex(int index) { SendMessageW(HandleOf(*this), CB_SETCURSEL, static_cast<WPARAM>(index), 0); }
void TChoice::SetEnabled(bool enabled) { EnableWindow(HandleOf(*this), enabled); }

}  // namespace forms
