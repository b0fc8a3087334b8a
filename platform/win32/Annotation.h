#pragma once

// What a screen reader reads of a standard control's part beyond what the
// control shows, such as a list view row's description: given to the
// system's accessible object for the control (oleacc's direct annotation),
// which serves both Active Accessibility and UI Automation.

#include <windows.h>

#include <string>

namespace forms::native {

// Describes child `child` (a list view's row from 1) of `window`; an empty
// description takes it back. False where the system keeps none (wine).
bool Describe(HWND window, int child, const std::wstring& description);

}  // namespace forms::native
