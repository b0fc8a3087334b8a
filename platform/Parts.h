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

// What the layer's own window algorithms (zooming, placing a window beside
// another, in Form.cpp) ask of a backend's form: each backend defines these
// with its toolkit's calls alone. Bounds are the window's outer edges, frame
// included, in the coordinates the backend places windows in.
Bounds OuterBounds(const Form& form);
Bounds WorkArea(const Form& form);  // of the screen it is on: where windows may go
void SetOuterBounds(Form& form, const Bounds& bounds);
void LayControls(Form& form);  // every control and the font at the form's Scale now
int ScreenDpi(const Form& form);
// Whether the system stretches a window on a screen denser than the one it
// was designed for (then its outer size grows with its controls there).
bool StretchesDenserScreens();

}  // namespace forms::native
