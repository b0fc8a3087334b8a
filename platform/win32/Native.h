#pragma once

// The Win32 side of the layer's classes, for the backend's files and for
// tests: the parts the backend holds behind them (Parts.h), the window each
// stands on, text conversions, the window classes and the way from a window
// handle back to the part that made it. The program itself never includes this.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/win32/Parts.h"

namespace forms {
namespace native {

HWND Handle(const TForm* form);
HWND Handle(const TControl* control);
int ScreenDpi(const TForm* form);
// Handles the messages waiting now, as the application's loop does; false
// once the main form has closed.
bool ProcessMessages();

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);
// A text as Windows' controls and clipboard break its lines (CR LF), and the
// text a control holds with its lines broken by LF.
std::wstring WideWithCrLf(std::string_view utf8);
std::string Utf8WithLf(std::wstring_view wide);
std::wstring WindowText(HWND window);

// All the clipboard's text, NULs and what follows them included (its whole
// buffer), or nothing when it holds no text.
std::optional<std::wstring> ClipboardText(HWND owner);
// Whether the program runs under wine, whose controls have faults of their own.
bool UnderWine();
// Puts text on the clipboard; false when the clipboard could not be had.
bool SetClipboardText(HWND owner, std::wstring_view text);

// The window classes of forms and of the areas that hold controls (a form's
// scrolled client area, a group box's inside).
const wchar_t* FormClass();
const wchar_t* ContainerClass();

// Fills a window of a form (the form, or an area holding controls) with the
// form's colour; a window's background message answers with it.
bool EraseInFormColour(HWND window, HDC dc);

// The part behind a window this layer made, or nullptr.
void Attach(HWND window, Control* control);
Control* ControlOf(HWND window);
void Attach(HWND window, Form* form);
Form* FormOf(HWND window);

// The dots per inch of the screen a window is on (the system's before there is one).
int DpiOf(HWND window);

}  // namespace native
}  // namespace forms
