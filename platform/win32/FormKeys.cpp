// The Win32 form's keys: those a window binds, Tab and Enter, and the focus.
#include <windows.h>

#include <algorithm>

#include "platform/EventHandlers.h"
#include "platform/win32/FormParts.h"
#include "platform/win32/Native.h"

namespace forms {

namespace formparts {

// Turns bound keys into handler calls and moves the focus along the tab chain. OnKey files a
// handler under the virtual keys or the character its Key stands for, and KeyDown and CharDown
// look it up there. KeyDown tries an open drop-down list first, then bound keys, then OnOtherKey,
// and last the fixed meanings of Tab, Enter, Escape and Ctrl+A. A result of true means the form
// has used the key, false that it is left to the focused control.
std::vector<unsigned> VirtualKeys(Key key) {
    switch (key) {
        case Key::Left: return {VK_LEFT};
        case Key::Right: return {VK_RIGHT};
        case Key::Home: return {VK_HOME};
        case Key::End: return {VK_END};
        case Key::Escape: return {VK_ESCAPE};
        case Key::F2: return {VK_F2};
        case Key::F3: return {VK_F3};
        case Key::F4: return {VK_F4};
        case Key::Less:
        case Key::Greater:
        case Key::Equal: return {};  // characters: CharOf
        case Key::P: return {'P'};
        case Key::Space: return {VK_SPACE};
        case Key::CtrlC: return {kWithCtrl | 'C'};
        // Two codes each for plus, minus and 0: the main keyboard's key and the numeric keypad's.
        case Key::CtrlPlus: return {kWithCtrl | VK_OEM_PLUS, kWithCtrl | VK_ADD};
        case Key::CtrlMinus: return {kWithCtrl | VK_OEM_MINUS, kWithCtrl | VK_SUBTRACT};
        case Key::Ctrl0: return {kWithCtrl | '0', kWithCtrl | VK_NUMPAD0};
    }
    return {};
}

// These are bound by character because the key that types them differs between keyboard layouts. 0
// means the key has no character, and OnKey then skips chars_.
wchar_t CharOf(Key key) {
    switch (key) {
        case Key::Less: return L'<';
        case Key::Greater: return L'>';
        case Key::Equal: return L'=';
        default: return 0;
    }
}

// The high bit means held down. GetKeyState answers for the moment of the message being handled,
// not for the present instant.
bool Down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// Whether the focused control is an edit or a memo with text selected: Ctrl+C
// there copies the selection, not what the form binds to the key.
bool HasSelectedText(native::Control* focused, HWND target) {
    if (!dynamic_cast<native::Edit*>(focused) && !dynamic_cast<native::Memo*>(focused)) return false;
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(target, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Equal ends mean a caret with nothing selected.
    return start != end;
}

Bounds Of(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// The monitor's area without the taskbar, or all zeros when the system gives no information.
Bounds WorkAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return {};
    return Of(monitor.rcWork);
}

}  // namespace formparts

namespace native {

using namespace formparts;

// Binding a key again replaces its earlier handler.
void Form::OnKey(Key key, std::function<void()> handler) {
    if (const wchar_t c = CharOf(key)) chars_[c] = handler;
    for (const unsigned code : VirtualKeys(key)) keys_[code] = {key, handler};
}

void Form::MoveFocus(int step, bool scroll) {
    if (chain_.empty()) return;
    const HWND focused = GetFocus();
    auto at = std::find(chain_.begin(), chain_.end(), focused);
    // With the focus outside the chain, a step forward must land on the first control and a step
    // back on the last. For 3 controls, (-1 + 1 + 3) % 3 is 0 and (0 - 1 + 3) % 3 is 2.
    std::ptrdiff_t index = at == chain_.end() ? (step > 0 ? -1 : 0) : at - chain_.begin();
    const auto size = static_cast<std::ptrdiff_t>(chain_.size());
    // Tries each control at most once, so a chain with none enabled and visible ends the loop and
    // leaves the focus alone.
    for (std::ptrdiff_t tried = 0; tried < size; ++tried) {
        index = (index + step + size) % size;
        const HWND next = chain_[static_cast<std::size_t>(index)];
        if (!IsWindowEnabled(next) || !IsWindowVisible(next)) continue;
        // Windows may hide focus rectangles until the keyboard is used; this makes them show.
        SendMessageW(handle_, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        SetFocus(next);
        if (dynamic_cast<Edit*>(ControlOf(next))) SendMessageW(next, EM_SETSEL, 0, -1);  // an edit reached by Tab is selected
        if (scroll) ScrollIntoView(next);
        return;
    }
}

bool Form::KeyDown(unsigned key, HWND target) {
    const bool control = Down(VK_CONTROL);
    const bool shift = Down(VK_SHIFT);
    const bool alt = Down(VK_MENU);
    Control* focused = ControlOf(target);
    // A drop-down list open has every key, Escape closing only it.
    if (auto* choice = dynamic_cast<Choice*>(focused); choice && SendMessageW(target, CB_GETDROPPEDSTATE, 0, 0)) return false;
    // Keys bound with Ctrl take Shift too (Ctrl++ is Shift's + on many keyboards).
    if (!alt && (control || !shift) && !(key == 'C' && control && HasSelectedText(focused, target))) {
        // Ctrl+Shift and plus is found under Ctrl and plus. Shift+Left without Ctrl never gets
        // here, so an edit can still extend its selection with it.
        const auto bound = keys_.find(control ? kWithCtrl | key : key);
        // A bound key that also presses buttons is left to a focused button.
        if (bound != keys_.end() && !(KeyPressesButton(bound->second.key) && dynamic_cast<Button*>(focused))) {
            CallEventHandler(bound->second.handler);
            return true;
        }
    }
    const bool modifier = key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_LWIN || key == VK_RWIN ||
                          key == VK_CAPITAL || key == VK_NUMLOCK;
    const bool presses = (key == VK_RETURN || key == VK_SPACE) && dynamic_cast<Button*>(focused) != nullptr;
    // Doesn't end the handling: an unbound Tab runs OnOtherKey and then moves the focus as well.
    if (!modifier && !presses && form_.OnOtherKey) CallEventHandler(form_.OnOtherKey);
    if (key == VK_TAB && !control && !alt) {
        MoveFocus(shift ? -1 : 1);
        return true;
    }
    if (key == VK_RETURN && !control && !alt) {
        if (auto* button = dynamic_cast<Button*>(focused)) {
            button->owner.Click();  // Enter presses the focused button; there is no default button
            return true;
        }
        if (auto* edit = dynamic_cast<Edit*>(focused)) {  // a single-line edit takes no line break
            if (edit->owner.OnEnter) CallEventHandler(edit->owner.OnEnter);
            return true;
        }
        return false;
    }
    // Reached only when no Escape binding has taken the key; an edit or memo then doesn't see it.
    if (key == VK_ESCAPE) return dynamic_cast<Edit*>(focused) || dynamic_cast<Memo*>(focused);
    if (key == 'A' && control && !shift && !alt && (dynamic_cast<Edit*>(focused) || dynamic_cast<Memo*>(focused))) {
        SendMessageW(target, EM_SETSEL, 0, -1);
        return true;
    }
    return false;
}

bool Form::CharDown(wchar_t character) {
    // With Ctrl or Alt held, the character is not matched against the bindings.
    if (Down(VK_CONTROL) || Down(VK_MENU)) return false;
    const auto bound = chars_.find(character);
    if (bound == chars_.end()) return false;
    CallEventHandler(bound->second);
    return true;
}

}  // namespace native
}  // namespace forms
