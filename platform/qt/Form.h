#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FormDescription.h"

class QScrollArea;
class QTimer;

namespace forms {

// A top-level window built from a FormDescription: its caption, place, outer
// size, colour and font, and one control per row, created in order. At load the
// controls and the font are scaled from the description's PixelsPerInch to the
// screen's logical DPI; the outer size is kept as described. A window that would
// not fit its screen's available area opens fitted into it. The controls sit
// on a scrolled client area, so scroll bars appear when the window is made
// smaller than its contents, and the focused control is scrolled into view. The Tab key visits the controls by TabOrder within
// each parent, descending into group boxes, and the first of them has the focus
// when the window first becomes active. A description that is not sound (see
// DescriptionFault) throws std::logic_error. A form with an owner is a window
// of its own that goes with its owner; closing the main form still ends the
// program.
class TForm : public QWidget {
public:
    explicit TForm(const FormDescription& description, TForm* owner = nullptr);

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

    // Runs handler once the events waiting now are handled (a redraw among
    // them), unless the form is gone by then.
    void Later(std::function<void()> handler);

    // Shows the form and gives it the focus. The first time, it is placed
    // beside `other` so that neither covers the other (PlaceBeside), moving
    // `other` if it must; afterwards it shows where it was left, as the user
    // may have moved it.
    void ShowBeside(TForm& other);

    // Closes the window: the main form ends the program, another form hides
    // until it is shown again.
    void Close() { close(); }

    // The control of that name as created from the description. Throws
    // std::logic_error when there is none, or it is not a C: a window's fields
    // must match its description.
    template <class C>
    C* Control(std::string_view name) const {
        const auto it = controls_.find(name);
        C* control = it == controls_.end() ? nullptr : dynamic_cast<C*>(it->second);
        if (!control) throw std::logic_error("the form " + objectName().toStdString() + " has no control " +
                                             std::string(name) + " of that kind");
        return control;
    }

    // Scales the window's controls and font by percent of their designed size
    // on this screen (100 as designed), and its outer size with them, kept
    // within the screen's available area (it scrolls beyond). Grid columns and
    // cell fonts are the window's to fit anew.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }

    // A designed length scaled to this screen and zoom: designed * screen DPI / designed DPI * zoom, rounded.
    int Scale(int designed) const;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void FitFrame();
    void CreateControls(const FormDescription& description);
    void PlaceControls();  // at the current scale, the font too
    void LinkLabels(const FormDescription& description);
    void BuildTabChain(const FormDescription& description);


    const FormDescription& description_;
    int screenDpi_;
    int designDpi_;
    int zoom_ = 100;  // percent
    QSize outerSize_;
    bool frameFitted_ = false;
    bool placedBeside_ = false;  // ShowBeside placed it once
    QScrollArea* scroller_ = nullptr;
    QWidget* client_ = nullptr;
    std::map<std::string, QWidget*, std::less<>> controls_;
};

// A repeating timer of a form: while it runs, OnTimer runs every Interval
// milliseconds on the form's event loop (an exception leaving it goes to the
// application's error display). Tick runs OnTimer as the end of an interval
// does, for a caller with a clock of its own, such as a test.
class TTimer {
public:
    explicit TTimer(TForm& form);
    void SetInterval(int milliseconds);
    int Interval() const;
    void Start();
    void Stop();
    bool Running() const;
    void Tick();
    std::function<void()> OnTimer;

private:
    QTimer* timer_;  // the form's child
};

}  // namespace forms
