#pragma once

// What the behaviour tests need of a backend beyond the layer's own classes:
// to show a window, press and type keys as a user does, and see where the
// focus is and where the controls are. Each backend has a driver of its own
// (QtDriver.cpp, Win32Driver.cpp, WebDriver.cpp), which also starts the tests.

#include <string>

#include "platform/CellStyle.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace driver {

enum class Key {
    Tab, ShiftTab, Enter, KeypadEnter, Space, Left, Right, Down, Home, End, Escape, F2, F3, F4, P, Less, Greater, Equal,
    CtrlC, CtrlPlus, CtrlMinus, Ctrl0
};

// Shows the form, active, and waits until it is drawn.
void Show(forms::TForm& form);
// Makes the form the active window again.
void Activate(forms::TForm& form);
// Handles the events waiting now, those the layer posts for later among them.
void Pump();
void Focus(forms::TControl& control);
// A key pressed and released where the focus is, as the user does; then Pump.
void Press(Key key);
// Text typed key by key where the focus is, '\n' as Enter; then Pump.
void Type(const std::string& text);
// What the program or a control last put on the clipboard, as UTF-8 with
// lines ending in '\n'.
std::string Copied();
// Puts a text on the clipboard, as another program does.
void SetClipboard(const std::string& text);
// Picks entry `index` of a drop-down list, as the user does; then Pump.
void Choose(forms::TChoice& choice, int index);
// How a grid's cell is framed now, as it is drawn.
forms::Border CellFrame(const forms::TStringGrid& grid, int row, int column);
// A click on a cell of a grid, as the user makes it with the mouse; then Pump.
void ClickCell(forms::TStringGrid& grid, int row, int column);
// The mouse wheel turned over a control, the pointer on its middle, as the
// user turns it: `notches` toward the user (down the window), or away when
// negative; then Pump.
void Wheel(forms::TControl& control, int notches);
bool HasFocus(const forms::TControl& control);
bool Visible(const forms::TForm& form);
bool Enabled(const forms::TControl& control);
// Where a control is within its parent, in pixels.
forms::Bounds BoundsOf(const forms::TControl& control);
// How wide a label's caption is in the label's font, in pixels.
int CaptionWidth(const forms::TLabel& label);
// The height of a control's font, in pixels.
int FontPixels(const forms::TControl& control);
// The screen's DPI, as the backend reads it for the form.
int ScreenDpi(const forms::TForm& form);
// Whether a control shows whole in the part of its window's inside that the
// window's scrolling shows now.
bool ShownWhole(const forms::TControl& control);
// Whether a grid's cell shows, its full height and its left edge (a text
// wider than the grid scrolls within it), or with `whole` its full width too,
// below the grid's title row, within the grid and within the part of the
// window's inside shown now.
bool CellShown(const forms::TStringGrid& grid, int row, int column, bool whole = false);
// Whether a grid's column is wide enough for its title whole.
bool TitleShownWhole(const forms::TStringGrid& grid, int column);
// Whether the window's inside scrolls sideways (wider than it shows).
bool ScrollsSideways(const forms::TForm& form);
// Whether an edit asks a touch screen's keyboard for digits.
bool AsksForDigits(const forms::TEdit& edit);
// Moves the form to a screen of `dpi`, as the system tells a window dragged
// there (a laptop's screen beside a projector); false where the toolkit
// scales a window on another screen by itself, the layer told nothing.
bool MoveToScreenOfDpi(forms::TForm& form, int dpi);

}  // namespace driver
