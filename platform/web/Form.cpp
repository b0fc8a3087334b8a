/*
 * Runs a form as a panel on the page: it builds the panel, routes keys and focus within it, places
 * its controls and drives timers and delayed calls. TForm::Open makes the native part that methods
 * such as OnKey, Show and Close use without a test, so it comes first. Made then gives a control
 * its id, and Finish ties labels to controls by those ids. Focus moves along a tab chain worked
 * out afresh at each use. Timer ticks and delayed calls check the form's alive flag, so they do
 * nothing once it is gone.
 */
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "platform/EventHandlers.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/web/Parts.h"

namespace forms {

using emscripten::val;

namespace {

// A page's pixels are 96 to the inch, whatever the screen.
constexpr int PageDpi = 96;

int Highest = 0;  // the z-index of the panel shown last

// Letters match in both cases, since caps lock changes the name. Less, Greater and Equal ignore
// Shift, as many layouts need it to type them. On a US keyboard the plus key without Shift gives
// "=", so Ctrl with "=" counts as CtrlPlus, and likewise Ctrl with "_" as CtrlMinus.
bool Matches(Key key, const std::string& name, bool ctrl, bool alt, bool shift, bool meta) {
    const bool plain = !ctrl && !alt && !meta;
    switch (key) {
        case Key::Left: return plain && !shift && name == "ArrowLeft";
        case Key::Right: return plain && !shift && name == "ArrowRight";
        case Key::Home: return plain && !shift && name == "Home";
        case Key::End: return plain && !shift && name == "End";
        case Key::Escape: return plain && !shift && name == "Escape";
        case Key::F2: return plain && !shift && name == "F2";
        case Key::F3: return plain && !shift && name == "F3";
        case Key::F4: return plain && !shift && name == "F4";
        case Key::P: return plain && !shift && (name == "p" || name == "P");
        case Key::Space: return plain && !shift && name == " ";
        case Key::Less: return plain && name == "<";
        case Key::Greater: return plain && name == ">";
        case Key::Equal: return plain && name == "=";
        case Key::CtrlC: return ctrl && !alt && !meta && (name == "c" || name == "C");
        case Key::CtrlPlus: return ctrl && !alt && !meta && (name == "+" || name == "=");
        case Key::CtrlMinus: return ctrl && !alt && !meta && (name == "-" || name == "_");
        case Key::Ctrl0: return ctrl && !alt && !meta && name == "0";
    }
    return false;
}

std::string Px(int n) { return std::to_string(n) + "px"; }

// What a handler waits on: run unless its form is gone by then.
struct Pending {
    // lock fails once the form's own reference is gone. The value is tested as well, because
    // RunPending holds a reference while a handler runs, and the flag can outlive the form that
    // way.
    std::weak_ptr<bool> alive;
    std::function<void()> handler;
};

// Takes back the object that TForm::Later handed over as a raw pointer, so it is freed whether the
// handler runs or not.
void RunPending(void* data) {
    const std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
    const std::shared_ptr<bool> alive = pending->alive.lock();
    if (alive && *alive) CallEventHandler(pending->handler);
}

// The timer still belongs to its TTimer and is not freed here; ~Timer clears the interval, so that
// no tick comes with a dead pointer.
void TimerTick(void* data) {
    auto* timer = static_cast<native::Timer*>(data);
    const std::shared_ptr<bool> alive = timer->alive.lock();
    if (alive && *alive && timer->tick) timer->tick();
}

}  // namespace

namespace native {

void Disposer::operator()(Form* part) const { delete part; }
void Disposer::operator()(Timer* part) const { delete part; }

Timer::~Timer() {
    if (id) emscripten_clear_interval(id);
}

Form::Form(TForm& owner)
    : form(owner),
      root(Page().call<val>("element", std::string("div"), std::string("form"), val::global("document")["body"])),
      title(Page().call<val>("element", std::string("div"), std::string("title"), root)),
      client(Page().call<val>("element", std::string("div"), std::string("client"), root)) {
    const FormDescription& description = form.Description();
    const std::string id = Page().call<std::string>("newId", std::string(description.Name));
    root.set("id", id);
    root.call<void>("setAttribute", std::string("data-form"), std::string(description.Name));
    // A tabIndex of -1 lets the script focus the panel itself, which Focus does when no control
    // can take it, without making it a Tab stop.
    root.set("tabIndex", -1);
    root.call<void>("setAttribute", std::string("role"), std::string(owner.Owner() ? "dialog" : "region"));
    val caption = Page().call<val>("element", std::string("span"), std::string("caption"), title);
    caption.set("id", id + "-title");
    caption.set("textContent", std::string(description.Caption));
    root.call<void>("setAttribute", std::string("aria-labelledby"), id + "-title");
    if (owner.Owner()) {
        // A finger closes the panel here, as Escape does from the keyboard.
        const val close = Page().call<val>("titleButton", title, std::string("\u00D7"), std::string(messages::Close));
        events.Listen<&Form::CloseClicked>(close, "click", this);
    }
    // Hidden by visibility rather than display, the panel keeps its layout, so its sizes can be
    // measured before Show.
    root["style"].set("visibility", "hidden");
    if (description.Color == SystemColor::Window) root["style"].set("background", "#fff");
    const std::string family = "\"" + std::string(description.Font.Name) +
                               "\", \"Microsoft Sans Serif\", \"DejaVu Sans\", Tahoma, Verdana, sans-serif";
    client["style"].set("fontFamily", family);
    if (!owner.Owner()) {
        val::global("document").set("title", std::string(description.Caption));
        Page().call<void>("keysAnywhere", root);
    }

    events.Listen<&Form::Key>(root, "keydown", this, true);
    events.Listen<&Form::FocusIn>(root, "focusin", this);
    events.Listen<&Form::FocusOut>(root, "focusout", this);
    events.Listen<&Form::FocusNext>(root, "focusnext", this);
    events.Listen<&Form::Moved>(root, "panelmoved", this);
    Page().call<void>("movable", title, root);
}

void Form::CloseClicked(val) {
    CallEventHandler([this] { form.Close(); });
}

// An element outside the client area is not remembered, so a click on the close button in the
// title does not replace the control that Focus goes back to.
void Form::FocusIn(val event) {
    root["classList"].call<void>("add", std::string("active"));
    const val target = event["target"];
    if (client.call<bool>("contains", target)) lastFocused = target;
}

// relatedTarget is where the focus goes, and null when it leaves the page. A move between two
// controls of the form keeps the panel active.
void Form::FocusOut(val event) {
    const val next = event["relatedTarget"];
    if (next.isNull() || !root.call<bool>("contains", next))
        root["classList"].call<void>("remove", std::string("active"));
}

namespace {

// The focus given where the user did not move it: the panel keeps its view.
void FocusInPlace(const val& element) {
    val options = val::object();
    options.set("preventScroll", true);
    element.call<void>("focus", options);
}

}  // namespace

// A control disabled while it has the focus hands it on, as Tab does.
void Form::FocusNext(val event) {
    // Disable has switched the control off before it sends the event, so Chain no longer holds it.
    // Its place is looked up in every, the full tab chain, and the first usable control from there
    // on gets the focus. Of controls 0 to 3, with 1 just disabled and 2 hidden, that is 3; if 3
    // cannot be used either, the focus goes round to 0. With nothing usable it is left alone.
    const std::vector<val> all = Chain();
    const val from = event["target"];
    std::vector<val> every;
    for (const std::string_view name : TabChain(form.Description()))
        every.push_back(form.Control<TControl>(name)->Part().element);
    const auto at = std::find_if(every.begin(), every.end(), [&](const val& e) { return e.strictlyEquals(from); });
    for (auto k = at; k != every.end(); ++k) {
        const auto usable = std::find_if(all.begin(), all.end(), [&](const val& e) { return e.strictlyEquals(*k); });
        if (usable != all.end()) return FocusInPlace(*usable);
    }
    if (!all.empty()) FocusInPlace(all.front());
}

// Dragging moves the element without Place, so the position is read back to keep OuterBounds
// right.
void Form::Moved(val) {
    outer.Left = root["offsetLeft"].as<int>();
    outer.Top = root["offsetTop"].as<int>();
}

// Stopping the event keeps the menu of an outer element, such as the background, from opening over
// a control's own. An entry's place in the list is its index in handlers, which Chosen gets back
// as detail, so captions, keys and handlers must stay equally long.
void Form::Menu::Opened(val event) {
    event.call<void>("preventDefault");
    event.call<void>("stopPropagation");
    val list = val::array();
    for (std::size_t k = 0; k < captions.size(); ++k) {
        val entry = val::array();
        entry.call<void>("push", captions[k]);
        entry.call<void>("push", keys[k]);
        list.call<void>("push", entry);
    }
    Page().call<void>("menu", event["clientX"], event["clientY"], list, target);
}

void Form::Menu::Chosen(val event) {
    const int k = event["detail"].as<int>();
    if (k >= 0 && k < static_cast<int>(handlers.size())) handlers[static_cast<std::size_t>(k)]();
}

// The flag falls before the elements go, so delayed calls and timer ticks that come later find it
// false or gone. Removing root takes the title and the controls with it.
Form::~Form() {
    *alive = false;
    root.call<void>("remove");
}

void Form::Place(const Bounds& bounds) {
    outer = bounds;
    Page().call<void>("place", root, outer.Left, outer.Top, outer.Width, outer.Height);
    if (form.Flows()) form.Lay();
}

void SetFontPixels(Form& form, int pixels) { form.client["style"].set("fontSize", Px(pixels)); }

int TextWidth(const Control& label) { return Page().call<int>("textExtent", label.element, -1); }
int TextHeight(const Control& text, int width) { return Page().call<int>("textExtent", text.element, width); }

// The kind must fit the control's class, since a memo and a group box are cast unchecked. A memo's
// lines are marked as changed after the placing, because a new width can wrap its text at other
// places.
void PlaceControl(Control& control, ControlKind kind, const Bounds& b) {
    const val page = Page();
    const val element = control.element;
    // A label takes its text's width, in whatever font the page has, unless it may wrap.
    const auto* label = dynamic_cast<const Label*>(&control);
    page.call<void>("place", element, b.Left, b.Top, kind == ControlKind::Label && !(label && label->mayWrap) ? -1 : b.Width,
                    b.Height);
    if (kind == ControlKind::Memo) {
        page.call<void>("memoPlaced", element);
        static_cast<Memo&>(control).lines.Changed();
    }
    if (kind == ControlKind::GroupBox) {
        // Its controls count from its outer corner, wherever its caption puts the inside of its frame.
        const val inside = static_cast<GroupBox&>(control).inside.element;
        // The offset goes to 0 first, or the measurement would include the shift of the last
        // placing. With the box's left edge at 100 and the inside's at 102, the inside gets -2px
        // and its controls count from 100.
        inside["style"].set("left", "0px");
        inside["style"].set("top", "0px");
        const val outerRect = element.call<val>("getBoundingClientRect");
        const val insideRect = inside.call<val>("getBoundingClientRect");
        inside["style"].set("left",
                            Px(static_cast<int>(outerRect["left"].as<double>() - insideRect["left"].as<double>())));
        inside["style"].set("top",
                            Px(static_cast<int>(outerRect["top"].as<double>() - insideRect["top"].as<double>())));
    }
}

Bounds Inside(const Form& form) {
    return {0, 0, form.client["offsetWidth"].as<int>(), form.client["offsetHeight"].as<int>()};
}
int ScrollBarWidth(const Form&) { return Page().call<int>("scrollBarWidth"); }
int GridColumnWidth(const Control& grid, int column) {
    return Page().call<int>("gridColumnWidth", static_cast<const Grid&>(grid).table, column);
}
int GridViewWidth(const Control& grid, bool besideBar) {
    return Page().call<int>("gridViewWidth", grid.element, besideBar);
}
int GridContentHeight(const Control& grid) { return Page().call<int>("gridContentHeight", grid.element); }
int GridRowHeight(const Control& grid) { return Page().call<int>("gridRowHeight", grid.element); }
void SetExtent(Form&, int, int) {}  // the page scrolls over what its controls cover
void ScrollHome(Form& form) {
    form.client.set("scrollLeft", 0);
    form.client.set("scrollTop", 0);
}

void ScrollIntoView(Form&, Control& control) {
    val where = val::object();
    where.set("block", "nearest");
    where.set("inline", "nearest");
    control.element.call<void>("scrollIntoView", where);
}

Bounds OuterBounds(const Form& form) { return form.outer; }
Bounds WorkArea(const Form&) { return Viewport(); }
bool Showing(const Form& form) { return form.shown; }
void SetOuterBounds(Form& form, const Bounds& bounds) { form.Place(bounds); }
int ScreenDpi(const Form&) { return PageDpi; }
bool StretchesDenserScreens() { return false; }

// A control that is hidden or disabled is left out. A grid's div has no disabled property, and the
// undefined reads as false, so a grid stays in.
std::vector<val> Form::Chain() const {
    std::vector<val> chain;
    for (const std::string_view name : TabChain(form.Description())) {
        const TControl& control = *form.Control<TControl>(name);
        const val element = control.Part().element;
        if (!control.Visible() || element["disabled"].as<bool>()) continue;
        chain.push_back(element);
    }
    return chain;
}

// The control that had the focus last gets it back if it can still take it, else the first usable
// one, else the panel itself.
void Form::Focus() {
    const std::vector<val> chain = Chain();
    for (const val& element : chain) {
        if (lastFocused.strictlyEquals(element)) return FocusInPlace(element);
    }
    FocusInPlace(chain.empty() ? root : chain.front());
}

// A form's keys: Tab goes round its controls and never leaves it, and a
// binding runs before the focused control sees its key.
void Form::Key(val event) {
    const std::string name = event["key"].as<std::string>();
    const bool ctrl = event["ctrlKey"].as<bool>();
    const bool alt = event["altKey"].as<bool>();
    const bool shift = event["shiftKey"].as<bool>();
    const bool meta = event["metaKey"].as<bool>();
    // OnOtherKey is for keys without a binding, so the bindings are searched before anything runs.
    // A modifier by itself does not count, as it may begin a bound key, nor does Enter or Space on
    // a button, which presses it; an unbound Tab does.
    const bool bound = std::any_of(keys.begin(), keys.end(), [&](const auto& binding) {
        return Matches(binding.first, name, ctrl, alt, shift, meta);
    });
    const bool modifier = name == "Shift" || name == "Control" || name == "Alt" || name == "AltGraph" || name == "Meta" ||
                          name == "CapsLock" || name == "NumLock";
    const bool presses = (name == "Enter" || name == " ") && event["target"]["tagName"].as<std::string>() == "BUTTON";
    if (!bound && !modifier && !presses && form.OnOtherKey) CallEventHandler(form.OnOtherKey);
    if (name == "Tab" && !ctrl && !alt && !meta) {
        event.call<void>("preventDefault");
        const std::vector<val> chain = Chain();
        if (chain.empty()) return;
        const val active = val::global("document")["activeElement"];
        const auto at =
            std::find_if(chain.begin(), chain.end(), [&](const val& e) { return e.strictlyEquals(active); });
        const auto n = static_cast<std::ptrdiff_t>(chain.size());
        // With the focus on no control of the chain, Tab starts at the first and Shift+Tab at the
        // last. Otherwise it goes round: of 4 controls, Tab from 3 gives (3 + 1) % 4 = 0 and
        // Shift+Tab from 0 gives (0 + 3) % 4 = 3. Adding n - 1 instead of subtracting 1 keeps the
        // remainder from going negative.
        std::ptrdiff_t next = shift ? n - 1 : 0;
        if (at != chain.end()) next = ((at - chain.begin()) + (shift ? n - 1 : 1)) % n;
        const val& target = chain[static_cast<std::size_t>(next)];
        target.call<void>("focus");
        if (target["tagName"].as<std::string>() == "INPUT") target.call<void>("select");
        return;
    }
    // The first binding that matches, in the order of the OnKey calls, ends the search. Ctrl+C
    // with selected text is left to the browser's own copy.
    for (const auto& [key, handler] : keys) {
        if (!Matches(key, name, ctrl, alt, shift, meta)) continue;
        if (key == forms::Key::CtrlC && Page().call<bool>("hasSelectedText", event["target"])) return;
        if (KeyPressesButton(key) && event["target"]["tagName"].as<std::string>() == "BUTTON") return;  // the button's
        // The browser's own use of the key, such as F3 for find, is stopped before the repeat
        // test, so a held F2, F3 or F4 runs its handler once and its repeats still do not reach
        // the browser.
        event.call<void>("preventDefault");
        event.call<void>("stopPropagation");
        if (event["repeat"].as<bool>() && (key == forms::Key::F2 || key == forms::Key::F3 || key == forms::Key::F4)) return;
        CallEventHandler(handler);
        return;
    }
}

}  // namespace native

void TForm::Open() { part_.reset(new native::Form(*this)); }

native::Area& TForm::ClientArea() const { return part_->clientArea; }

void TForm::Made(const ControlDescription& row, TControl& control) {
    val element = control.Part().element;
    element.set("id", native::Page().call<std::string>("newId", std::string(row.Name)));
    element.call<void>("setAttribute", std::string("data-name"), std::string(row.Name));
}

void TForm::Finish() {
    // A label names the control it labels, a grid too (no <label> can); a
    // control no label names is named by the group box around it.
    for (const ControlDescription& row : description_.Controls) {
        if (row.Kind != ControlKind::Label || row.FocusControl.empty()) continue;
        const val target = Control<TControl>(row.FocusControl)->Part().element;
        val label = Control<TLabel>(row.Name)->Part().element;
        label.set("htmlFor", target["id"]);
        target.call<void>("setAttribute", std::string("aria-labelledby"), label["id"]);
    }
    for (const ControlDescription& row : description_.Controls) {
        if (row.Parent.empty() || row.TabOrder == NoTabStop) continue;
        const val element = Control<TControl>(row.Name)->Part().element;
        // The loop above has to come first, since it fills labels. A div such as a grid has no
        // labels property and gets an aria-label too; where it also has aria-labelledby, that one
        // wins. The parent has to be a group box, whose caption serves as the name.
        if (element["labels"].isUndefined() || element["labels"].isNull() ||
            element["labels"]["length"].as<int>() == 0) {
            if (!element.call<bool>("hasAttribute", std::string("aria-label"))) {
                element.call<void>("setAttribute", std::string("aria-label"),
                                   Control<TGroupBox>(row.Parent)->Caption());
            }
        }
    }
}

void TForm::OnKey(Key key, std::function<void()> handler) { part_->keys.emplace_back(key, std::move(handler)); }

// An empty name stands for the form's background. An element has one menu, found again by its
// target, and later calls add their entries at its end.
void TForm::AddContextMenu(std::span<const std::string_view> controls, std::string_view caption, Key shown,
                           std::function<void()> handler) {
    native::Form& window = *part_;
    for (const std::string_view name : controls) {
        const val target = name.empty() ? window.client : Control<TControl>(name)->Part().element;
        auto found = std::find_if(window.menus.begin(), window.menus.end(),
                                  [&](const auto& menu) { return menu->target.strictlyEquals(target); });
        if (found == window.menus.end()) {
            // The background's menu opens from the title bar too, for a finger.
            if (name.empty()) native::Page().call<void>("menuButton", window.title, target);
            // The listeners keep the menu's address. The vector holds pointers, so the menu stays
            // where it is when the vector grows. emplace_back makes found invalid, which is why it
            // is set anew below.
            auto& menu = *window.menus.emplace_back(new native::Form::Menu{target, {}, {}, {}});
            window.events.Listen<&native::Form::Menu::Opened>(target, "contextmenu", &menu);
            window.events.Listen<&native::Form::Menu::Chosen>(target, "menuchoice", &menu);
            found = window.menus.end() - 1;
        }
        (*found)->captions.emplace_back(caption);
        (*found)->keys.emplace_back(KeyName(shown));
        (*found)->handlers.push_back(handler);
    }
}

TTimer::TTimer(TForm& form) : part_(new native::Timer(form.Part())) {
    part_->tick = [this] { Tick(); };
}

// A negative interval counts as 0. A running timer is started afresh, so the new interval counts
// from now.
void TTimer::SetInterval(int milliseconds) {
    part_->interval = std::max(0, milliseconds);
    if (Running()) Start();
}
int TTimer::Interval() const { return part_->interval; }
// An interval already running is cleared first; otherwise its id would be overwritten and it could
// no longer be stopped.
void TTimer::Start() {
    Stop();
    part_->id = emscripten_set_interval(TimerTick, part_->interval, part_.get());
}
void TTimer::Stop() {
    if (part_->id) emscripten_clear_interval(part_->id);
    part_->id = 0;
}
bool TTimer::Running() const { return part_->id != 0; }
void TTimer::Tick() {
    if (OnTimer) CallEventHandler(OnTimer);
}

void TForm::CopyText(const std::string& text) {
    if (!native::Page().call<bool>("copy", text)) throw Exception(std::string(messages::ClipboardUnavailable));
}

// Even with a delay of 0 the handler runs after the current event is over, not within this call.
void TForm::Later(std::function<void()> handler) {
    emscripten_set_timeout(RunPending, 0, new Pending{part_->alive, std::move(handler)});
}

void TForm::Show() {
    native::Form& window = *part_;
    window.shown = true;
    // The panel is made visible before it gets the focus, as a hidden element cannot take it.
    window.root["style"].set("visibility", "visible");
    window.root["style"].set("zIndex", ++Highest);
    window.Focus();
}

// The form is hidden, not destroyed, so Show can bring it back. hadFocus is read before the
// hiding, which takes the focus away. The owner gets the focus only if this form had it and the
// owner is shown, so a focus the user has put elsewhere stays there.
void TForm::Close() {
    Closing();
    native::Form& window = *part_;
    const bool hadFocus = window.root.call<bool>("contains", val::global("document")["activeElement"]);
    window.shown = false;
    window.root["style"].set("visibility", "hidden");
    if (hadFocus && owner_ && owner_->part_->shown) owner_->part_->Focus();
}

}  // namespace forms
