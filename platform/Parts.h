#pragma once

#include <memory>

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

}  // namespace forms::native
