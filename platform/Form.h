#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Controls.h"
#include "platform/FormDescription.h"

namespace forms {

// A top-level window built from a FormDescription: its caption, place, outer
// size, colour and font, and one control per row, made in order. The controls
// and the font are scaled from the description's PixelsPerInch to the
// screen's DPI (Scaled); the outer size is kept as described unless the
// description scales it. A window that would not fit its screen's work area
// opens fitted into it (FitIn). The controls sit on a scrolled client area,
// so scroll bars appear when the window is made smaller than its contents,
// and the control Tab reaches is scrolled into view. The Tab key visits the
// controls along TabChain, and the first of them has the focus when the
// window first becomes active; coming back to the window gives the focus back
// to the control that had it. A description that is not sound
// (DescriptionFault) throws std::logic_error. A form with an owner is a window
// of its own that goes with its owner, which owns it; closing the main form
// ends the program.
//
// Where the systems differ: Windows stretches a window on a screen denser
// than it was designed for, and moves it between screens of different DPIs
// itself; there the outer size grows with the controls above the designed
// DPI, and the controls are scaled again when the window changes screens. Qt
// lays the window out in its own device-independent pixels, read at load.
class TForm {
public:
    explicit TForm(const FormDescription& description, TForm* owner = nullptr);
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm();

    // Runs handler when key is pressed anywhere in this window while it is
    // active, before the focused control sees the key; but Ctrl+C in an edit
    // or a memo with text selected copies that text, and Space on a focused
    // button presses the button (KeyPressesButton).
    void OnKey(Key key, std::function<void()> handler);
    // Runs when a key pressed in this window while it is active is none of the
    // window's own: bound by no OnKey, and not Enter or Space on a focused
    // button, which press it. It runs before the focused control sees the key
    // (Tab included); a modifier pressed alone is no key.
    std::function<void()> OnOtherKey;

    // Adds an entry to the context menu of each named control ("" for the
    // form's own background), showing `shown` as its key.
    void AddContextMenu(std::span<const std::string_view> controls, std::string_view caption, Key shown,
                        std::function<void()> handler);

    // Puts text (UTF-8, lines ending in '\n') on the clipboard, in the
    // platform's own line ends. Throws Exception when the clipboard cannot be had.
    void CopyText(const std::string& text);

    // Runs handler once the events waiting now are handled (a redraw among
    // them), unless the form is gone by then.
    void Later(std::function<void()> handler);

    // Shows the form where it is and gives it the focus.
    void Show();

    // Shows the form and gives it the focus. The first time, it is placed
    // beside `other` so that neither covers the other (PlaceBeside), moving
    // `other` if it must; afterwards it shows where it was left, as the user
    // may have moved it.
    void ShowBeside(TForm& other);

    // Closes the window: the main form ends the program, another form hides
    // until it is shown again.
    void Close();

    // Keeps the window's place and size from one run to the next, under these
    // settings' names (name + "Gauche", "Haut", "Largeur", "Hauteur"): the
    // first ShowBeside of a run puts it back where it was last closed, fitted
    // into the work area, unless it would cover the window it is shown beside
    // or one of that one's own; it is placed beside them then, at that size.
    void KeepPlaceAs(std::string_view name);
    // A backend calls it as the window closes, whoever closes it: it keeps its
    // place, and the main form those of its own windows still shown.
    void Closing();

    // The control of that name as made from the description. Throws
    // std::logic_error when there is none, or it is not a C: a window's fields
    // must match its description.
    template <class C>
    C* Control(std::string_view name) const {
        C* control = dynamic_cast<C*>(Find(name));
        if (!control) NoSuchControl(name);
        return control;
    }

    // Scales the window's controls and font by percent of their designed size
    // on this screen (100 as designed; kept within 25 to 400), and its outer
    // size with them, kept within the screen's work area (it scrolls beyond).
    // Grid columns and cell fonts are the window's to fit anew.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }

    // A designed length on this screen and at this zoom: Scaled(designed,
    // screen DPI, designed DPI, zoom).
    int Scale(int designed) const;
    // The height in pixels of the font the controls are laid out in now: the
    // designed one at the screen's DPI and the zoom.
    int FontPixels() const { return fontPixels_; }
    int DesignDpi() const { return description_.PixelsPerInch > 0 ? description_.PixelsPerInch : 96; }
    // Whether the window's outer size is scaled with its controls: when its
    // description says so, or the system stretches it on a screen denser than
    // it was designed for.
    bool ScalesOuterSize() const;
    // The outer size the window is given at this zoom (Left and Top are 0):
    // as described, or scaled with its controls.
    Bounds OuterSize() const;

    // Lays the controls out at the window's inside now (Flow.h), in the font
    // at the zoom: a backend calls it when a flowing window's inside changes size.
    void Lay();
    bool Flows() const { return !description_.Flow.empty(); }
    // Lays the window out again when a grid that fits its rows (FlowItem::Fits)
    // has other rows than when it was last laid out: a window calls it once it
    // has filled such a grid anew.
    void Refit();
    // Runs once Lay has given a control another size or font (after a zoom,
    // or as the window's inside changed): what the window fits to its
    // controls' sizes, such as a grid's columns, it fits anew here.
    std::function<void()> OnLaid;

    const FormDescription& Description() const { return description_; }
    TForm* Owner() const { return owner_; }
    // An owned form is hidden and shown again with its owner, by the system:
    // minimized alone, it would come back as a window its program thinks
    // hidden. It has no minimize button of its own.
    bool HasMinimizeButton() const { return owner_ == nullptr; }
    native::Form& Part() const { return *part_; }

private:
    TControl* Find(std::string_view name) const;
    [[noreturn]] void NoSuchControl(std::string_view name) const;
    // The backend's steps of making a form: its window with an empty client
    // area; each control once made in it, in order; the whole once made.
    void Open();
    void MakeControls();  // the shared step: one control per row, in its parent's area
    void Made(const ControlDescription& row, TControl& control);
    void Finish();
    native::Area& ClientArea() const;
    friend class TControl;
    void Recaptioned(const TControl& control);
    void Reshown();  // a control shown or hidden
    // Whether a change of a control may lay the form out again: it flows, and
    // it has been laid out and is not being laid out now.
    bool Relays() const { return Flows() && !laying_ && laid_.size() == made_.size(); }
    class Measures;

    const FormDescription& description_;
    TForm* owner_;
    int zoom_ = 100;  // percent
    int fontPixels_ = 0;  // the font's size Lay last set
    bool placedBeside_ = false;  // ShowBeside placed it once
    std::string placeSetting_;   // KeepPlaceAs's name, empty when the place is not kept
    void SavePlace() const;
    bool laying_ = false;        // within Lay, which moves what would call it again
    int relaid_ = 0;             // Lays run from within OnLaid now
    std::vector<int> fitted_;    // the rows' heights and the columns' widths Lay last fitted its grids to, in flow order
    std::vector<int> Fitted() const;
    static constexpr int kMostRelaid = 3;
    std::vector<Bounds> laid_;   // where Lay put each control, in the description's order
    native::Owned<native::Form> part_;
    std::vector<std::unique_ptr<TControl>> made_;  // in the order made; they go in reverse
    std::map<std::string, TControl*, std::less<>> controls_;
    std::vector<std::unique_ptr<TForm>> owned_;  // the forms it owns go first
};

// A repeating timer of a form: while it runs, OnTimer runs every Interval
// milliseconds on the form's event loop (an exception leaving it goes to the
// application's error display). Tick runs OnTimer as the end of an interval
// does, for a caller with a clock of its own, such as a test.
class TTimer {
public:
    explicit TTimer(TForm& form);
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    void SetInterval(int milliseconds);
    int Interval() const;
    void Start();
    void Stop();
    bool Running() const;
    void Tick();
    std::function<void()> OnTimer;

private:
    native::Owned<native::Timer> part_;
};

}  // namespace forms
