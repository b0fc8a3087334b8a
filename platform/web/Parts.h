#pragma once

// The web backend's parts behind the layer's classes: each control is an
// element of the page, absolutely placed in its area; a form is a panel of the
// page with a title bar and a scrolled client area. The page's own script
// (page.js) does what is quicker done there: measuring text, laying out a
// memo's lines, the error box. Shared by the backend's files and its Native.h,
// never seen by the program.
#include <emscripten/val.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace forms::native {

using emscripten::val;

// The page's script (page.js).
val Page();

// Runs handler(self, event) on each event of that type at `target` (in the
// capture phase when asked), as an event handler: an exception never leaves
// it. The listener goes with the Listening object. (Plain functions rather
// than std::function keep the page small: each std::function of its own
// costs the page half a kilobyte.)
using Handler = void (*)(void* self, val event);
class Listening {
public:
    Listening() = default;
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening();
    void Listen(const val& target, const char* type, void* self, Handler handler, bool capture = false);
    // Runs self->Method(event).
    template <auto Method, class Self>
    void Listen(const val& target, const char* type, Self* self, bool capture = false) {
        Listen(
            target, type, self, [](void* part, val event) { (static_cast<Self*>(part)->*Method)(std::move(event)); },
            capture);
    }

private:
    std::vector<int> ids_;
};

class Control {
public:
    explicit Control(val element) : element(std::move(element)) {}
    virtual ~Control() = default;
    val element;  // placed, focused and named
    Listening events;
};

// The part of a control of class C, as its backend made it.
template <class P, class C>
P& PartOf(const C& control) {
    return static_cast<P&>(control.Part());
}

class Area {
public:
    explicit Area(val inside) : element(std::move(inside)) {}
    val element;
};

class Label final : public Control {
public:
    Label(Area& area, bool wraps);
    bool mayWrap = false;  // wraps where placed narrower than its text (LetWrap)
};

class Button final : public Control {
public:
    Button(Area& area, TButton& owner);
    void Clicked(val event);
    TButton& owner;
};

class Edit final : public Control {
public:
    Edit(Area& area, TEdit& owner);
    void KeyDown(val event);
    void Pasted(val event);
    void BeforeInput(val event);
    void Input(val event);
    TEdit& owner;
    std::string kept;  // the text before the last change, for a refusal to put back
};

class GroupBox final : public Control {
public:
    explicit GroupBox(Area& area);
    val legend;
    Area inside;
};

// The lines of a memo as it shows them (see MemoLines in page.js): laid out
// once for each text, width and font, and read from that.
class MemoLines final : public TStrings {
public:
    explicit MemoLines(const val& textarea) : textarea_(textarea) {}
    int Count() const override;
    int CountUpTo(int limit) const override;  // reads no line past the limit
    std::string operator[](int k) const override;
    void Changed() { ++revision_; }

private:
    // Reads the lines up to `most` + 1 of them (all of them when most < 0).
    void Read(int most) const;
    val textarea_;
    int revision_ = 0;
    mutable int read_ = -1;  // the revision last read
    mutable int readUpTo_ = -1;  // the most it was read up to; -1: all
    mutable std::vector<std::string> lines_;
};

class Memo final : public Control {
public:
    explicit Memo(Area& area);
    void Input(val event);
    void Pasted(val event);
    void BeforeInput(val event);
    MemoLines lines{element};
    int mostLines = 0;  // 0: any number

private:
    int CharactersPerLine() const;
};

class Choice final : public Control {
public:
    Choice(Area& area, TChoice& owner);
    void Changed(val event);
    TChoice& owner;
};

// A table of cells in a scrolled box that takes the focus; the row selected
// is marked on its cells.
class Grid final : public Control {
public:
    Grid(Area& area, TStringGrid& owner);
    val Row(int row) const;  // the row element, undefined outside the grid
    val CellAt(int row, int column) const;
    void Select(int row, bool tell);  // tell: OnSelectRow runs
    void KeyDown(val event);
    void Clicked(val event);
    void Pressed(val event);
    val table, head, body;
    bool focusOnClick = true;
    int rows = 0, columns = 0;
    int selected = -1;
    std::vector<std::string> titles;
    TStringGrid& owner;
};

// A form's panel on the page.
class Form {
public:
    explicit Form(TForm& owner);
    ~Form();
    void Place(const Bounds& bounds);
    std::vector<val> Chain() const;  // the controls Tab visits now, in order
    void Key(val event);
    void FocusIn(val event);
    void FocusOut(val event);
    void FocusNext(val event);
    void CloseClicked(val event);
    void Moved(val event);
    void Focus();  // the control that had the focus last, else the first of the chain

    TForm& form;
    val root, title, client;
    Area clientArea{client};
    Bounds outer{};  // where the panel is on the page
    bool shown = false;
    val lastFocused = val::undefined();
    std::vector<std::pair<forms::Key, std::function<void()>>> keys;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    struct Menu {  // the context menu of one element
        val target;
        std::vector<std::string> captions, keys;
        std::vector<std::function<void()>> handlers;
        void Opened(val event);
        void Chosen(val event);
    };
    std::vector<std::unique_ptr<Menu>> menus;
    Listening events;
};

class Timer {
public:
    explicit Timer(Form& form) : alive(form.alive) {}
    ~Timer();
    std::weak_ptr<bool> alive;
    int interval = 0;
    long id = 0;  // the page's interval; 0: stopped
    std::function<void()> tick;
};

class Application {};

// The page's viewport, where panels are placed.
Bounds Viewport();

}  // namespace forms::native
