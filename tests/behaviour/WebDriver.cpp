// The behaviour tests' driver on the page: keys and clicks are the browser's
// own, sent by the runner (tests/web/run-page.py, through Chromium's
// WebDriver) when the test asks for them. A test waits for them without
// blocking the page: it sleeps (Asyncify) while the browser delivers them to
// the page's handlers.
#include <emscripten.h>
#include <emscripten/val.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Driver.h"
#include "platform/Application.h"
#include "platform/web/Native.h"

using emscripten::val;
using forms::native::Element;

namespace driver {

namespace {

// Asks the runner for an input of the user's, and waits until it is made.
void Ask(val request) {
    val window = val::global("window");
    window.set("bridgeDone", false);
    window.set("bridgeRequest", request);
    while (!window["bridgeDone"].as<bool>()) emscripten_sleep(5);
    Pump();
}

val Request(const char* action, const std::string& what) {
    val request = val::object();
    request.set("action", action);
    request.set("what", what);
    return request;
}

const char* Name(Key key) {
    switch (key) {
        case Key::Tab: return "Tab";
        case Key::ShiftTab: return "ShiftTab";
        case Key::Enter: return "Enter";
        case Key::KeypadEnter: return "KeypadEnter";
        case Key::Space: return "Space";
        case Key::Left: return "Left";
        case Key::Right: return "Right";
        case Key::Down: return "Down";
        case Key::Home: return "Home";
        case Key::End: return "End";
        case Key::Escape: return "Escape";
        case Key::F2: return "F2";
        case Key::F3: return "F3";
        case Key::F4: return "F4";
        case Key::P: return "p";
        case Key::Less: return "<";
        case Key::Greater: return ">";
        case Key::Equal: return "=";
        case Key::CtrlC: return "CtrlC";
        case Key::CtrlPlus: return "CtrlPlus";
        case Key::CtrlMinus: return "CtrlMinus";
        case Key::Ctrl0: return "Ctrl0";
    }
    return "";
}

}  // namespace

void Show(forms::TForm& form) {
    form.Show();
    Pump();
}

void Activate(forms::TForm& form) {
    form.Show();
    Pump();
}

// Each sleep lets the browser run what waits: events, timers, a redraw.
void Pump() {
    for (int k = 0; k < 3; ++k) emscripten_sleep(0);
}

void Focus(forms::TControl& control) { Element(&control).call<void>("focus"); }

void Press(Key key) { Ask(Request("press", Name(key))); }

void Type(const std::string& text) { Ask(Request("type", text)); }

// A headless browser keeps its clipboard to itself: what a copy puts there is
// read from the copy event, by a listener the driver adds to the document.
std::string Copied() {
    val window = val::global("window");
    if (window["copiedText"].isUndefined()) return "";
    return window["copiedText"].as<std::string>();
}

void SetClipboard(const std::string& text) { val::global("window").set("copiedText", text); }

// The list's value changed and told, as a pick in the browser's own list does.
void Choose(forms::TChoice& choice, int index) {
    val list = Element(&choice);
    list.set("selectedIndex", index);
    list.call<void>("dispatchEvent", val::global("Event").new_(std::string("change")));
    Pump();
}

forms::Border CellFrame(const forms::TStringGrid& grid, int row, int column) {
    const val cell = Element(&grid).call<val>("querySelector", std::string("tbody"))["rows"][row]["cells"][column];
    if (cell.isUndefined()) return forms::Border::None;
    const std::string frame = cell["style"]["boxShadow"].as<std::string>();
    return frame.find("2px") != std::string::npos   ? forms::Border::Thick
           : frame.find("1px") != std::string::npos ? forms::Border::Thin
                                                    : forms::Border::None;
}

void ClickCell(forms::TStringGrid& grid, int row, int column) {
    val cell = Element(&grid).call<val>("querySelector", std::string("tbody"))["rows"][row]["cells"][column];
    val where = val::object();
    where.set("block", "nearest");
    where.set("inline", "nearest");
    cell.call<void>("scrollIntoView", where);
    const val box = cell.call<val>("getBoundingClientRect");
    val request = Request("click", "");
    request.set("x", box["left"].as<double>() + box["width"].as<double>() / 2);
    request.set("y", box["top"].as<double>() + box["height"].as<double>() / 2);
    Ask(request);
}

void Wheel(forms::TControl& control, int notches) {
    const val box = Element(&control).call<val>("getBoundingClientRect");
    val request = Request("wheel", "");
    request.set("x", box["left"].as<double>() + box["width"].as<double>() / 2);
    request.set("y", box["top"].as<double>() + box["height"].as<double>() / 2);
    request.set("notches", notches);
    Ask(request);
}

bool HasFocus(const forms::TControl& control) {
    return Element(&control).strictlyEquals(val::global("document")["activeElement"]);
}

bool Visible(const forms::TForm& form) { return Element(&form)["style"]["visibility"].as<std::string>() != "hidden"; }

bool Enabled(const forms::TControl& control) { return !Element(&control)["disabled"].as<bool>(); }

forms::Bounds BoundsOf(const forms::TControl& control) {
    const val e = control.Part().element;
    return {e["offsetLeft"].as<int>(), e["offsetTop"].as<int>(), e["offsetWidth"].as<int>(),
            e["offsetHeight"].as<int>()};
}

int CaptionWidth(const forms::TLabel& label) {
    const val e = label.Part().element;
    const val page = forms::native::Page();
    const double width = page.call<double>("textWidth", page.call<std::string>("fontOf", e, false), label.Caption());
    return static_cast<int>(std::lround(width));  // as an element's offsetWidth rounds its own
}

int FontPixels(const forms::TControl& control) {
    const val style = val::global("getComputedStyle")(Element(&control));
    return static_cast<int>(std::lround(val::global("parseFloat")(style["fontSize"]).as<double>()));
}

// CSS pixels are 96 to the inch.
int ScreenDpi(const forms::TForm&) { return 96; }

namespace {

// What a form's panel shows of its inside now, in the page's coordinates:
// its client element's padding box, less its scroll bars, within the viewport.
struct Shown {
    double left, top, right, bottom;
    bool Holds(double l, double t, double r, double b) const {
        const double slack = 0.5;  // the page's rounding of fractional pixels
        return l >= left - slack && t >= top - slack && r <= right + slack && b <= bottom + slack;
    }
};

Shown Within(const val& box) {
    const val r = box.call<val>("getBoundingClientRect");
    const double left = r["left"].as<double>() + box["clientLeft"].as<double>();
    const double top = r["top"].as<double>() + box["clientTop"].as<double>();
    return {left, top, left + box["clientWidth"].as<double>(), top + box["clientHeight"].as<double>()};
}

Shown InWindow(const forms::TControl& control) {
    Shown shown = Within(control.Part().element.call<val>("closest", std::string(".client")));
    const val page = val::global("document")["documentElement"];
    shown.right = std::min(shown.right, page["clientWidth"].as<double>());
    shown.bottom = std::min(shown.bottom, page["clientHeight"].as<double>());
    shown.left = std::max(shown.left, 0.0);
    shown.top = std::max(shown.top, 0.0);
    return shown;
}

}  // namespace

bool ShownWhole(const forms::TControl& control) {
    const val element = Element(&control);
    const val r = element.call<val>("getBoundingClientRect");
    const val style = val::global("getComputedStyle")(element);
    const bool shown = style["visibility"].as<std::string>() == "visible" && style["display"].as<std::string>() != "none";
    return shown && InWindow(control).Holds(r["left"].as<double>(), r["top"].as<double>(), r["right"].as<double>(),
                                            r["bottom"].as<double>());
}

bool CellShown(const forms::TStringGrid& grid, int row, int column, bool whole) {
    const val box = Element(&grid);
    const val rows = box.call<val>("querySelector", std::string("tbody"))["rows"];
    if (row < 0 || row >= rows["length"].as<int>()) return false;
    const val cells = rows[row]["cells"];
    if (column < 0 || column >= cells["length"].as<int>()) return false;
    const val r = cells[column].call<val>("getBoundingClientRect");
    Shown inside = Within(box);
    const val head = box.call<val>("querySelector", std::string("thead"));
    if (!head.isNull()) inside.top += head.call<val>("getBoundingClientRect")["height"].as<double>();
    const double left = r["left"].as<double>(), top = r["top"].as<double>(), bottom = r["bottom"].as<double>();
    const double right = whole ? r["right"].as<double>() : left + 1;
    return inside.Holds(left, top, right, bottom) && InWindow(grid).Holds(left, top, right, bottom);
}

bool TitleShownWhole(const forms::TStringGrid& grid, int column) {
    const val titles = Element(&grid).call<val>("querySelectorAll", std::string("thead th"));
    if (column < 0 || column >= titles["length"].as<int>()) return false;
    const val title = titles[column];
    return title["scrollWidth"].as<int>() <= title["clientWidth"].as<int>();
}

bool ScrollsSideways(const forms::TForm& form) {
    const val client = form.Part().client;
    return client["scrollWidth"].as<int>() > client["clientWidth"].as<int>();
}

bool AsksForDigits(const forms::TEdit& edit) {
    const val mode = Element(&edit).call<val>("getAttribute", std::string("inputmode"));
    return !mode.isNull() && mode.as<std::string>() == "numeric";
}

// The browser lays the page out in CSS pixels whatever the screen's.
bool MoveToScreenOfDpi(forms::TForm&, int) { return false; }

}  // namespace driver

int main(int argc, char** argv) {
    // Every print goes to the runner too.
    EM_ASM({
        try {
            localStorage.clear();
        } catch (e) {
        }  // the windows' settings start empty
        window.testOutput = [];
        out = function(text) {
            window.testOutput.push(text);
            console.log(text);
        };
        err = out;
        document.addEventListener('copy', function(e) {
            const t = e.target;
            const field = t && (t.tagName === 'INPUT' || t.tagName === 'TEXTAREA');
            window.copiedText = field ? t.value.substring(t.selectionStart, t.selectionEnd)
                                      : String(document.getSelection());
        }, true);
    });
    setenv("DICHOTOMIE_TEST_DPI", "96", 0);
    forms::TApplication application(argv[0]);
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    val::global("window").set("testsDone", failed);
    return failed;
}
