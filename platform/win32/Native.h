#pragma once

// What the Win32 backend's parts share and the rest of the program never
// sees: text conversions, the window classes and the way from a window handle
// back to the object that made it.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace forms {

class TControl;
class TForm;

namespace native {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);
std::wstring WindowText(HWND window);

// All the clipboard's text, NULs and what follows them included (its whole
// buffer), or nothing when it holds no text.
std::optional<std::wstring> ClipboardText(HWND owner);
// Puts text on the clipboard; false when the clipboard could not be had.
bool SetClipboardText(HWND owner, std::wstring_view text);

// The window classes of forms and of the areas that hold controls (a form's
// scrolled client area, a group box's inside).
const wchar_t* FormClass();
const wchar_t* ContainerClass();

// Fills a window of a form (the form, or an area holding controls) with the
// form's colour; a window's background message answers with it.
bool EraseInFormColour(HWND window, HDC dc);

// The object behind a window this layer made, or nullptr.
void Attach(HWND window, TControl* control);
TControl* ControlOf(HWND window);
void Attach(HWND window, TForm* form);
TForm* FormOf(HWND window);

// The dots per inch of the screen a window is on (the system's before there is one).
int DpiOf(HWND window);

}  // namespace native
}  // namespace forms
