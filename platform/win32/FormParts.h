#pragma once

// What the files the Win32 form is split into share: its private messages and
// timers, the keys it binds, and the work area it keeps windows within. Not
// part of the layer's interface.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/FormDescription.h"

namespace forms::formparts {

inline constexpr UINT kLater = WM_APP + 1;
inline constexpr UINT_PTR kIdleTimer = 1;  // timers come after painting: what waits for the first frame
inline constexpr unsigned kWithCtrl = 0x10000;  // a bound key pressed with Ctrl

// The virtual keys that stand for a key, kWithCtrl added for those pressed with Ctrl.
std::vector<unsigned> VirtualKeys(Key key);
// The character that stands for a key, or 0 for a key that is none.
wchar_t CharOf(Key key);
// A key's name as a menu shows it.
// Whether a key is down, as the message being handled found it.
bool Down(int key);
Bounds Of(const RECT& r);
// The part of the screen a window may use: the work area of its monitor.
Bounds WorkAreaOf(HWND window);

}  // namespace forms::formparts
