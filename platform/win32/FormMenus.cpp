// The Win32 form's context menus and the hints shown over its controls.
#include <windows.h>

#include <commctrl.h>

#include "platform/EventHandlers.h"
#include "platform/win32/FormParts.h"
#include "platform/win32/Native.h"

namespace forms {

namespace native {

using namespace formparts;

// Names are resolved to window handles here, once, so the controls must already exist; an empty
// name stands for the client area itself. ContextMenu later compares the clicked window with these
// handles.
void Form::AddContextMenu(std::span<const std::string_view> controls, std::string_view caption, Key shown,
                           std::function<void()> handler) {
    // The tab sets the key's name in the menu's right-hand column; it is only shown here, not
    // bound.
    MenuEntry entry{{}, Wide(caption) + L"\t" + Wide(KeyName(shown)), std::move(handler)};
    for (const std::string_view name : controls) {
        if (name.empty()) {
            entry.targets.push_back(client);
        } else {
            Control& control = form_.Control<TControl>(name)->Part();
            entry.targets.push_back(control.Handle());
            // A group box has a second window, its frame, and a click may report either one.
            if (auto* box = dynamic_cast<GroupBox*>(&control)) entry.targets.push_back(box->Frame());
        }
    }
    menus_.push_back(std::move(entry));
}

// Returns false when no entry targets the clicked window, true once a menu was shown, even if
// nothing was chosen. The pointers in shown lead into menus_, which must not change while the menu
// is open.
bool Form::ContextMenu(HWND clicked, std::intptr_t screenPoint) {
    HMENU menu = CreatePopupMenu();
    std::vector<const MenuEntry*> shown;
    for (const MenuEntry& entry : menus_) {
        if (std::find(entry.targets.begin(), entry.targets.end(), clicked) == entry.targets.end()) continue;
        shown.push_back(&entry);
        // Identifiers are positions in shown counted from 1, as 0 is what TrackPopupMenuEx returns
        // for a dismissed menu: choosing the second line gives 2, hence shown[1].
        AppendMenuW(menu, MF_STRING, shown.size(), entry.caption.c_str());
    }
    if (shown.empty()) {
        DestroyMenu(menu);
        return false;
    }
    // Screen coordinates are signed: left of the primary monitor, a low word of 65336 means -200.
    POINT at{static_cast<short>(LOWORD(screenPoint)), static_cast<short>(HIWORD(screenPoint))};
    if (screenPoint == -1) {  // from the keyboard: at the window's corner
        RECT area{};
        GetWindowRect(clicked, &area);
        at = {area.left + 4, area.top + 4};
    }
    const auto chosen = static_cast<std::size_t>(
        TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, handle_, nullptr));
    DestroyMenu(menu);
    if (chosen >= 1 && chosen <= shown.size()) CallEventHandler(shown[chosen - 1]->handler);
    return true;
}

// A tooltip for each control with a hint, shown by the system when the
// pointer rests on it.
void Form::CreateHints() {
    for (const ControlDescription& row : description_.Controls) {
        Control& control = form_.Control<TControl>(row.Name)->Part();
        if (control.hint.empty()) continue;
        // The form owns each tooltip window, so the system destroys it along with the form and its
        // handle need not be kept.
        HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // The tool is identified by its window handle, and the tooltip subclasses that window to
        // see the mouse messages itself.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = GetParent(control.Handle());
        tool.uId = reinterpret_cast<UINT_PTR>(control.Handle());
        tool.lpszText = control.hint.data();
        SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

}  // namespace native
}  // namespace forms
