#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FormDescription.h"
#include "platform/win32/Controls.h"

namespace forms {

// A top-level window built from a FormDescription: its caption, place, outer
// size, colour and font, and one control per row, created in order. At load the
// controls and the font are scaled from the description's PixelsPerInch to the
// screen's DPI, and again when the window moves to a screen of another DPI; the
// outer size is kept as described up to the described DPI, and grows with the
// controls above it. A window that would not fit its screen's work area is
// fitted into it when shown. The controls sit on a scrolled client area, so
// scroll bars appear when the window is made smaller than its contents, and
// the control Tab reaches is scrolled into view. The
// Tab key visits the controls by TabOrder within each parent, descending into
// group boxes, and the first of them has the focus when the window first
// becomes active. A description that is not sound (see DescriptionFault)
// throws std::logic_error. A form with an owner is a window of its own that
// goes with its owner; closing the main form still ends the program.
class TForm {
public:
    explicit TForm(const FormDescription& description, TForm* owner = nullptr);
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm();

    // Runs handler when key is pressed anywhere in this window while it is
    // active, before the focused control sees the key.
    void OnKey(Key key, std::function<void()> handler);

    // Adds an entry to the context menu of each named control ("" for the
    // form's own background), showing `shown` as its key.
    void AddContextMenu(std::span<const std::string_view> controls, std::string_view caption, Key shown,
                        std::function<void()> handler);

    // Puts text (UTF-8, lines ending in '\n') on the clipboard, in the
    // platform's own line ends. Throws Exception when the clipboard cannot be had.
    void CopyText(const std::string& text);

    // Scales the window's controls and font by percent of their designed size
    // on this screen (100 as designed), and its outer size with them, kept
    // within the screen's available area (it scrolls beyond). Grid columns and
    // cell fonts are the window's to fit anew.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }

    // Runs handler once the messages waiting now are handled (a redraw among
    // them), unless the form is gone by then.
    void Later(std::function<void()> handler);

    // Runs handler once the window has drawn itself, when nothing else is
    // waiting: for what the first frame can do without (hints, icons).
    void WhenIdle(std::function<void()> handler);

    // Shows the form and gives it the focus. The first time, it is placed
    // beside `other` so that neither covers the other (PlaceBeside), moving
    // `other` if it must; afterwards it shows where it was left, as the user
    // may have moved it.
    void ShowBeside(TForm& other);

    // Closes the window: the main form ends the program, another form hides
    // until it is shown again.
    void Close();

    // The control of that name as created from the description. Throws
    // std::logic_error when there is none, or it is not a C: a window's fields
    // must match its description.
    template <class C>
    C* Control(std::string_view name) const {
        const auto it = controls_.find(name);
        C* control = it == controls_.end() ? nullptr : dynamic_cast<C*>(it->second.get());
        if (!control) throw std::logic_error("the form " + name_ + " has no control " + std::string(name) +
                                             " of that kind");
        return control;
    }

    // A designed length scaled to this screen: designed * screen DPI / designed DPI, rounded.
    int Scale(int designed) const;

    WindowHandle Handle() const { return handle_; }
    int ScreenDpi() const { return screenDpi_; }
    SystemColor Color() const { return description_.Color; }
    void Show();
    // Gives the focus to the next control of the chain that can take it
    // (step -1: the previous), as Tab and Shift+Tab do.
    void MoveFocus(int step);

    // The application's message loop hands every key press here first, with
    // the window it is meant for; true when the form used it.
    bool KeyDown(unsigned virtualKey, WindowHandle target);
    // A context menu asked for on a window of this form; true when shown.
    bool ContextMenu(WindowHandle clicked, std::intptr_t screenPoint);
    static std::intptr_t __stdcall WindowProc(WindowHandle window, unsigned message, std::uintptr_t wParam,
                                              std::intptr_t lParam);

private:
    struct Placed {
        TControl* control;
        const ControlDescription* row;
    };
    struct Hint {
        WindowHandle parent;
        WindowHandle control;
        std::wstring text;
    };
    struct MenuEntry {
        std::vector<WindowHandle> targets;
        std::wstring caption;
        std::function<void()> handler;
    };

    std::intptr_t Receive(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    void CreateControls(const FormDescription& description);
    void LinkLabels(const FormDescription& description);
    void BuildTabChain(const FormDescription& description);
    void Lay();  // places the controls and the font at the current DPI and zoom
    void UpdateScrolling();
    void ScrollIntoView(WindowHandle control);
    bool ScalesOuterSize() const;
    void FitInWorkArea();
    void CreateHints();
    void Scroll(int bar, unsigned request);

    std::string name_;
    FormDescription description_;
    int zoom_ = 100;  // percent
    TForm* owner_;
    WindowHandle handle_ = nullptr;
    WindowHandle client_ = nullptr;
    int screenDpi_ = 96;
    int designDpi_;
    void* font_ = nullptr;
    int extentWidth_ = 0;  // the controls' extent at the current DPI
    int extentHeight_ = 0;
    int scrollX_ = 0;
    int scrollY_ = 0;
    bool scrolling_ = false;
    bool placedBeside_ = false;  // ShowBeside placed it once
    WindowHandle focus_ = nullptr;  // the control that had the focus when the window was left
    std::map<std::string, std::unique_ptr<TControl>, std::less<>> controls_;
    std::vector<Placed> placed_;
    std::vector<WindowHandle> chain_;
    std::map<unsigned, std::function<void()>> keys_;  // by virtual key, Ctrl's marked
    std::vector<MenuEntry> menus_;
    friend class TTimer;
    std::map<std::uintptr_t, class TTimer*> timers_;  // by their id
    std::deque<std::function<void()>> later_;
    std::vector<std::function<void()>> idle_;
    std::vector<Hint> hints_;  // made into tooltips once the window is drawn
    std::vector<std::unique_ptr<TForm>> owned_;
};

// A repeating timer of a form: while it runs, OnTimer runs every Interval
// milliseconds on the form's event loop (an exception leaving it goes to the
// application's error display). Tick runs OnTimer as the end of an interval
// does, for a caller with a clock of its own, such as a test.
class TTimer {
public:
    explicit TTimer(TForm& form);
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    void SetInterval(int milliseconds);
    int Interval() const { return interval_; }
    void Start();
    void Stop();
    bool Running() const { return running_; }
    void Tick();
    std::function<void()> OnTimer;

private:
    TForm& form_;
    std::uintptr_t id_;
    int interval_ = 1000;
    bool running_ = false;
};

}  // namespace forms
