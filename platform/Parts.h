#pragma once

#include <memory>

#include "platform/FormDescription.h"

namespace forms::native {

// What each backend defines for itself, in its own folder, and holds behind
// the layer's classes: a control's own part (a widget, a system window), the
// area controls are made in (a form's client area, the inside of a group box),
// a form's window, a timer on the event loop and the application's own state.
// Tests reach them through the backend's Native.h; the program never does.
class Control;
class Area;
class Form;
class Timer;
class Application;

// Each backend disposes of its own parts.
struct Disposer {
    void operator()(Control* part) const;
    void operator()(Form* part) const;
    void operator()(Timer* part) const;
    void operator()(Application* part) const;
};

template <class Part>
using Owned = std::unique_ptr<Part, Disposer>;

// What the layer's own window algorithms (zooming, laying out, placing a
// window beside another, in Form.cpp) ask of a backend's form: each backend
// defines these with its toolkit's calls alone. Bounds are the window's outer
// edges, frame included, in the coordinates the backend places windows in.
Bounds OuterBounds(const Form& form);
bool Showing(const Form& form);  // whether it is shown now (not closed)
Bounds WorkArea(const Form& form);  // of the screen it is on: where windows may go
void SetOuterBounds(Form& form, const Bounds& bounds);
int ScreenDpi(const Form& form);
// Whether the system stretches a window on a screen denser than the one it
// was designed for (then its outer size grows with its controls there).
bool StretchesDenserScreens();

// Laying the controls out (TForm::Lay): the form's font, at a size in pixels,
// on the form and every control; a label's text width and a wrapping text's
// height at a width (0 when it is empty), in its font now; a control's place
// in its parent's area; the inside of the window, where its controls show,
// with no scroll bar taken off (Left and Top 0); the width a vertical scroll
// bar takes from it; and the extent of the controls, which the window scrolls
// over where it is larger than the inside.
void SetFontPixels(Form& form, int pixels);
int TextWidth(const Control& label);
int TextHeight(const Control& text, int width);
void PlaceControl(Control& control, ControlKind kind, const Bounds& bounds);
Bounds Inside(const Form& form);
int ScrollBarWidth(const Form& form);
void SetExtent(Form& form, int width, int height);
// Shows or hides a control (out of the Tab chain when hidden).
void SetShown(Control& control, bool shown);
// A label of a window that flows: placed narrower than its text (Flow.h), it
// wraps it, as a wrapping text does, and stays a label.
void LetWrap(Control& label);
// Scrolls the window's inside back to its top-left corner.
void ScrollHome(Form& form);
// Scrolls the window's inside just enough to show the control whole, or its
// top-left corner where it is larger than the inside.
void ScrollIntoView(Form& form, Control& control);

// What a grid's columns take (TStringGrid::ColumnsFitting): a column's width
// now (0 past the last), and the width its cells may take, inside its frame,
// beside room for a vertical scroll bar (shown or not) when `besideBar`.
int GridColumnWidth(const Control& grid, int column);
int GridViewWidth(const Control& grid, bool besideBar);
// A grid's height with all its rows shown, its frame, its title row and a
// scroll bar across it included (0 where it cannot tell); one row's height
// (0 with no rows, or where it cannot tell). Its rows are as tall as each other.
int GridContentHeight(const Control& grid);
int GridRowHeight(const Control& grid);

}  // namespace forms::native
