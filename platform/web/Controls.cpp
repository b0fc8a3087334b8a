/*
 * Builds form controls out of page elements and carries events and values between them and the
 * program's T classes. A T class makes its native part in its constructor; the part creates the
 * element, listens to it and calls the owner's handlers. Setters and getters mostly go straight to
 * the element, so the page holds the text and the enabled state. Text from a paste, a drop or an
 * input method passes the paste rules before it is taken. The memo's lines, the edit's last good
 * text and the grid's size and selection are held here too, and must keep step with the page.
 */
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "platform/web/Palette.h"
#include "platform/EventHandlers.h"
#include "platform/Exception.h"
#include "platform/PasteRules.h"
#include "platform/Utf8.h"
#include "platform/web/Parts.h"

namespace forms {

namespace {

using native::Page;
using native::val;

val Make(const char* tag, const char* className, const val& parent) {
    return Page().call<val>("element", std::string(tag), std::string(className), parent);
}

// A UTF-16 text as the page's own string.
val JsString(const std::u16string& text) {
    // The view points straight at the string's memory and copies nothing, so it is good for this
    // call and must not be kept.
    return Page().call<val>("fromUtf16", val(emscripten::typed_memory_view(
                                             text.size(), reinterpret_cast<const std::uint16_t*>(text.data()))));
}

// A refusal is told once the event that caused it is over.
void Refuse(std::string message) {
    // The string travels as a raw pointer, and the unique_ptr in the callback takes it back and
    // frees it once it is told. Throwing inside CallEventHandler sends the refusal the way of an
    // exception from an event handler.
    emscripten_set_timeout(
        [](void* data) {
            const std::unique_ptr<std::string> told(static_cast<std::string*>(data));
            CallEventHandler([&] { throw Exception(*told); });
        },
        0, new std::string(std::move(message)));
}

// Disabling the control that has the focus hands it on, as Tab does.
void Disable(val element, bool enabled) {
    // The focus is looked up before the element is disabled, since a browser may take it away from
    // a disabled element. The event bubbles so that it gets from the control to the form's root,
    // where Form::FocusNext listens.
    const bool focused = element.strictlyEquals(val::global("document")["activeElement"]);
    element.set("disabled", !enabled);
    if (!enabled && focused) {
        val init = val::object();
        init.set("bubbles", true);
        element.call<void>("dispatchEvent", val::global("CustomEvent").new_(std::string("focusnext"), init));
    }
}

// Each channel gives two hex digits, the high four bits first: red 255, green 128 and blue 0 give
// "#ff8000".
std::string Css(Rgb c) {
    constexpr char digits[] = "0123456789abcdef";
    std::string css = "#";
    for (const std::uint8_t channel : {c.Red, c.Green, c.Blue}) {
        css += digits[channel >> 4];
        css += digits[channel & 15];
    }
    return css;
}

}  // namespace

namespace native {

void Disposer::operator()(Control* part) const { delete part; }

int MemoLines::Count() const {
    Read(-1);
    return static_cast<int>(lines_.size());
}

// Capped at limit + 1, so a caller can tell "more than limit" without the full count: with ten
// lines already read and a limit of 3 the answer is 4.
int MemoLines::CountUpTo(int limit) const {
    Read(limit);
    return std::min(static_cast<int>(lines_.size()), limit + 1);
}

// Lines from a partial read serve too, as long as k is among them. After a full read k is used
// without a test, so it has to be from 0 to Count() - 1.
std::string MemoLines::operator[](int k) const {
    if (static_cast<std::size_t>(k) >= lines_.size() || read_ != revision_) Read(-1);
    return lines_[static_cast<std::size_t>(k)];
}

// A negative value asks for the whole text. After a read up to 10, a request for 5 is answered
// from the cache, while 20 or -1 asks the page again.
void MemoLines::Read(int most) const {
    // What was read whole, or up to as many lines or more, serves again.
    if (read_ == revision_ && (readUpTo_ < 0 || (most >= 0 && most <= readUpTo_))) return;
    const val shown = Page().call<val>("memoLines", textarea_, most);
    const int count = shown["count"].as<int>();
    const std::string text = shown["text"].as<std::string>();
    lines_.clear();
    lines_.reserve(static_cast<std::size_t>(count));
    // Cuts the text at its line breaks: "ab\ncd" with a count of 2 gives "ab" from 0 to 2 and "cd"
    // from 3 to 5. The last line has no break, so find fails there and the text's size ends it.
    // The count may be at most the number of breaks plus one, as substr throws once from is past
    // the end.
    std::size_t from = 0;
    for (int k = 0; k < count; ++k) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines_.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    read_ = revision_;
    readUpTo_ = most;
}

Label::Label(Area& area, bool wraps)
    : Control(Make(wraps ? "div" : "label", wraps ? "text" : "label", area.element)) {
    // A caption that wraps is the one a program changes to tell what happens.
    if (wraps) element.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
}

Button::Button(Area& area, TButton& button) : Control(Make("button", "", area.element)), owner(button) {
    element.set("type", "button");
    events.Listen<&Button::Clicked>(element, "click", this);
}

// TButton::Click comes here too, since it clicks the element rather than calling OnClick; a
// disabled button lets neither through.
void Button::Clicked(val) {
    if (owner.OnClick) owner.OnClick();
}

Edit::Edit(Area& area, TEdit& edit) : Control(Make("input", "", area.element)), owner(edit) {
    element.set("type", "text");
    element.set("spellcheck", false);
    element.set("autocomplete", "off");
    events.Listen<&Edit::KeyDown>(element, "keydown", this);
    events.Listen<&Edit::Pasted>(element, "paste", this);
    events.Listen<&Edit::Pasted>(element, "drop", this);  // a drop is a paste, at the selection
    events.Listen<&Edit::BeforeInput>(element, "beforeinput", this);
    events.Listen<&Edit::Input>(element, "input", this);
}

void Edit::KeyDown(val event) {
    if (event["key"].as<std::string>() != "Enter") return;
    event.call<void>("preventDefault");
    if (owner.OnEnter) owner.OnEnter();
}

namespace {

// True while the layer inserts a text itself, which the browser then brings
// back as an input of its own: that one is let through.
bool inserting = false;

// The flag is up just for the length of the call, so it covers the input events raised within it.
// Without it a memo would take its own insertion for a brought text, prevent it and insert it
// again, over and over.
void InsertText(const val& element, const std::u16string& text) {
    inserting = true;
    Page().call<void>("insertText", element, JsString(text));
    inserting = false;
}

// The text a paste, a drop or an input method brings in one go; nothing for a
// key typed, for the layer's own insertion, or when the event carries no text.
std::optional<std::u16string> TextBroughtBy(const val& event) {
    if (inserting) return std::nullopt;
    const std::string type = event["type"].as<std::string>();
    if (type == "paste" || type == "drop") {
        const val data = event[type == "paste" ? "clipboardData" : "dataTransfer"];
        if (data.isNull() || data.isUndefined()) return std::nullopt;
        // A clipboard without plain text gives an empty string here, not nullopt, so the callers
        // still get to judge it.
        return Utf16(data.call<std::string>("getData", std::string("text/plain")));
    }
    const std::string kind = event["inputType"].as<std::string>();
    if (kind == "insertFromDrop") {  // a drop the drop event did not see: in a text field, its text is the data
        const val data = event["dataTransfer"];
        if (!data.isNull() && !data.isUndefined()) return Utf16(data.call<std::string>("getData", std::string("text/plain")));
        const val text = event["data"];
        if (text.isNull() || text.isUndefined()) return std::nullopt;
        return Utf16(text.as<std::string>());
    }
    const val data = event["data"];
    if (kind != "insertText" || data.isNull() || data.isUndefined()) return std::nullopt;
    std::u16string text = Utf16(data.as<std::string>());
    // The length is in UTF-16 units: "a" is one and counts as typed, while an emoji of two units
    // goes through the paste rules like a word from an input method.
    if (text.size() <= 1) return std::nullopt;  // a key typed
    return text;
}

}  // namespace

// A paste with a line break, or one that would make the edit too long, is
// refused whole; so is a drop, or an input method's text.
void Edit::BeforeInput(val event) { Pasted(event); }

void Edit::Pasted(val event) {
    const std::optional<std::u16string> brought = TextBroughtBy(event);
    if (!brought) return;
    const std::u16string& whole = *brought;
    // A line break at the very end is cut off before the rules are asked. The result is a view, so
    // the text in brought has to outlive it.
    const std::u16string_view pasted = WithoutLastLineBreak(whole);
    const std::u16string now = Utf16(element["value"].as<std::string>());
    // The selection is counted in UTF-16 units, hence the conversion of the value above. The new
    // text replaces what is selected: six characters with two selected and three pasted make 6 - 2
    // + 3 = 7.
    const auto selected = element["selectionEnd"].as<std::size_t>() - element["selectionStart"].as<std::size_t>();
    if (auto refusal = EditPasteRefusal(pasted, now.size() - selected + pasted.size(), false)) {
        event.call<void>("preventDefault");
        Refuse(std::move(*refusal));
    } else if (pasted.size() != whole.size() || event["type"].as<std::string>() == "drop") {
        // The browser would insert the text with its last line break, or drop it at the pointer
        // instead of the selection, so here the layer inserts it. Other accepted text is left to
        // the browser.
        event.call<void>("preventDefault");
        InsertText(element, std::u16string(pasted));
    }
}

// However else it came (a drop, an input method), a text too long is put back.
void Edit::Input(val) {
    // kept is the last text that passed, and the one put back here. Setting the value from the
    // program raises no input event, so the restoring does not come back to this method, and
    // TEdit::SetText has to update kept itself.
    const std::string text = element["value"].as<std::string>();
    if (auto refusal = EditLengthRefusal(Utf16(text).size())) {
        element.set("value", kept);
        Refuse(std::move(*refusal));
        return;
    }
    kept = text;
}

// The base class has made the fieldset by the time the legend and the inner div are put into it.
// The box's controls go into the inner div, which native::PlaceControl shifts to cancel the frame
// and the caption.
GroupBox::GroupBox(Area& area)
    : Control(Make("fieldset", "", area.element)),
      legend(Make("legend", "", element)),
      inside(Make("div", "inside", element)) {}

Memo::Memo(Area& area) : Control(Make("textarea", "", area.element)) {
    element.set("spellcheck", false);
    element.set("autocomplete", "off");
    element.call<void>("setAttribute", std::string("wrap"), std::string("soft"));
    events.Listen<&Memo::Input>(element, "input", this);
    events.Listen<&Memo::Pasted>(element, "paste", this);
    events.Listen<&Memo::Pasted>(element, "drop", this);  // a drop is a paste, at the selection
    events.Listen<&Memo::BeforeInput>(element, "beforeinput", this);
}

// Typing does not go through TMemo::SetText, so the lines read earlier are marked as out of date
// here.
void Memo::Input(val) { lines.Changed(); }

// A paste, a drop or an input method's text is taken whole as plain text with
// the memo's line breaks, or refused whole.
void Memo::BeforeInput(val event) { Pasted(event); }

// Unlike the edit, the memo inserts each accepted text itself, so that its line breaks can be made
// "\n" first; the browser's own insertion is stopped before any check. The line limit depends on
// the text, the selection and the memo's width, and is skipped when mostLines is 0 or less.
void Memo::Pasted(val event) {
    const std::optional<std::u16string> brought = TextBroughtBy(event);
    if (!brought) return;
    event.call<void>("preventDefault");
    const std::u16string& whole = *brought;
    if (auto refusal = ClipboardRefusal(whole)) return Refuse(std::move(*refusal));
    if (whole.empty()) return;
    if (mostLines > 0) {
        const std::u16string now = Utf16(element["value"].as<std::string>());
        if (auto refusal = MemoPasteRefusal(now, element["selectionStart"].as<std::size_t>(),
                                            element["selectionEnd"].as<std::size_t>(), whole, CharactersPerLine(),
                                            mostLines)) {
            return Refuse(std::move(*refusal));
        }
    }
    InsertText(element, WithLineBreaks(whole, u"\n"));
}

// How many characters of a whole number a line of the memo can hold at the most.
int Memo::CharactersPerLine() const {
    const val page = Page();
    const std::string font = page.call<std::string>("fontOf", element, false);
    // clientWidth leaves out a scroll bar but includes the padding: 208 pixels leave 200 for text.
    // The callback cuts a character to one byte, so it suits ASCII characters such as digits.
    return forms::CharactersPerLine(element["clientWidth"].as<double>() - 8,  // the padding, both sides
                                    [&](char16_t c) {
                                        return page.call<double>("textWidth", font, std::string(1, static_cast<char>(c)));
                                    });
}

Choice::Choice(Area& area, TChoice& choice) : Control(Make("select", "", area.element)), owner(choice) {
    events.Listen<&Choice::Changed>(element, "change", this);
}

// Runs when the user picks an item; a program that calls SetItemIndex raises no change event.
void Choice::Changed(val) {
    if (owner.OnChange) owner.OnChange();
}

// The div takes the focus and the grid role, so the table inside it is marked as mere
// presentation. The focus stays on the div while aria-activedescendant, which Select keeps, names
// the selected row to a screen reader. table has to be made before head and body, which are put
// into it.
Grid::Grid(Area& area, TStringGrid& grid)
    : Control(Make("div", "grid", area.element)),
      table(Make("table", "", element)),
      head(Make("thead", "", table)),
      body(Make("tbody", "", table)),
      owner(grid) {
    element.set("tabIndex", 0);
    element.call<void>("setAttribute", std::string("role"), std::string("grid"));
    element.call<void>("setAttribute", std::string("aria-readonly"), std::string("true"));
    table.call<void>("setAttribute", std::string("role"), std::string("presentation"));
    events.Listen<&Grid::KeyDown>(element, "keydown", this);
    events.Listen<&Grid::Clicked>(element, "click", this);
    events.Listen<&Grid::Pressed>(element, "mousedown", this);
}

void Grid::KeyDown(val event) {
    if (event["ctrlKey"].as<bool>() || event["altKey"].as<bool>() || event["metaKey"].as<bool>() || rows == 0) return;
    const std::string key = event["key"].as<std::string>();
    // A page is the rows that fit less one: 210 pixels with rows of 20 give 10 - 1 = 9. The inner
    // max keeps a row without height from causing a division by zero, the outer one lets the page
    // keys move by at least one row. Row(0) exists because a grid without rows has left above.
    const int page = std::max(1, element["clientHeight"].as<int>() / std::max(1, Row(0)["offsetHeight"].as<int>()) - 1);
    // With nothing selected this is -1: the arrows then go to row 0, while the page keys count
    // from -1 and are clamped below.
    int row = selected;
    if (key == "ArrowDown")
        row = selected < 0 ? 0 : selected + 1;
    else if (key == "ArrowUp")
        row = selected < 0 ? 0 : selected - 1;
    else if (key == "PageDown")
        row = selected + page;
    else if (key == "PageUp")
        row = selected - page;
    else if (key == "Home")
        row = 0;
    else if (key == "End")
        row = rows - 1;
    else
        return;
    event.call<void>("preventDefault");
    Select(std::clamp(row, 0, rows - 1), true);
}

// A press focuses what it is on, unless told not to; the click follows.
void Grid::Pressed(val event) {
    if (!focusOnClick) event.call<void>("preventDefault");
}

// closest finds the cell from an element within it too, and gives null for a heading, which is a
// th. It can climb past a grid that itself stands in a table cell, hence the test with contains.
// sectionRowIndex counts within tbody, so the first data row is 0 with or without headings. If the
// row changes, OnSelectRow runs before OnClickCell.
void Grid::Clicked(val event) {
    val cell = event["target"].call<val>("closest", std::string("td"));
    if (cell.isNull() || !element.call<bool>("contains", cell)) return;
    const int row = cell["parentElement"]["sectionRowIndex"].as<int>();
    const int column = cell["cellIndex"].as<int>();
    Select(row, true);
    if (owner.OnClickCell) owner.OnClickCell(row, column);
}

// Undefined for a row outside the grid, so that Select can ask for row -1 when nothing is
// selected.
val Grid::Row(int row) const {
    if (row < 0 || row >= rows) return val::undefined();
    return body["rows"][row];
}

val Grid::CellAt(int row, int column) const {
    if (row < 0 || row >= rows || column < 0 || column >= columns) return val::undefined();
    return body["rows"][row]["cells"][column];
}

// Moves the mark from the old row to the new one and takes a row outside the grid as "none".
// Selecting the same row again just brings it into view, without OnSelectRow. tell is true for the
// user's keys and clicks and false for TStringGrid::SelectRow; clearing the selection is not told
// in either case. selected is already the new row when the handler runs.
void Grid::Select(int row, bool tell) {
    if (row == selected) {
        if (row >= 0) Page().call<void>("showInGrid", element, Row(row), false);
        return;
    }
    if (const val old = Row(selected); !old.isUndefined()) {
        old["classList"].call<void>("remove", std::string("selected"));
        old.call<void>("setAttribute", std::string("aria-selected"), std::string("false"));
    }
    selected = row >= 0 && row < rows ? row : -1;
    if (selected < 0) {
        element.call<void>("removeAttribute", std::string("aria-activedescendant"));
        return;
    }
    const val now = Row(selected);
    now["classList"].call<void>("add", std::string("selected"));
    now.call<void>("setAttribute", std::string("aria-selected"), std::string("true"));
    element.call<void>("setAttribute", std::string("aria-activedescendant"), now["id"]);
    Page().call<void>("showInGrid", element, now, false);
    if (tell && owner.OnSelectRow) owner.OnSelectRow(selected);
}

}  // namespace native

using native::PartOf;

void TControl::SetHint(const std::string& hint) { part_->element.set("title", hint); }

// The control has to be a Label, as the cast is not checked. PlaceControl reads mayWrap and then
// gives the label the full width of its bounds.
void native::LetWrap(Control& label) {
    static_cast<Label&>(label).mayWrap = true;
    label.element["classList"].call<void>("add", std::string("wraps"));
}

void native::SetShown(Control& control, bool shown) {
    // No box at all: a hidden control of a window that flows takes no room,
    // where a hidden one's frame would still widen what the window scrolls.
    control.element["style"].set("display", shown ? "" : "none");
}

bool TControl::Focused() const {
    const val focused = val::global("document")["activeElement"];
    return !focused.isNull() && part_->element.call<bool>("contains", focused);
}

void TControl::SetFocus() {
    const val element = part_->element;
    element.call<void>("focus");
    if (element["tagName"].as<std::string>() == "INPUT") element.call<void>("select");
}

TLabel::TLabel(native::Area& area, bool wraps) : TControl(new native::Label(area, wraps)) {}
void TLabel::SetCaption(const std::string& caption) {
    Part().element.set("textContent", caption);
    Recaptioned();
}
std::string TLabel::Caption() const { return Part().element["textContent"].as<std::string>(); }

// The part gets *this before TButton's own members are built, so its constructor may keep the
// reference but not use it; the handlers are read when an event comes. The edit, the choice and
// the grid do the same.
TButton::TButton(native::Area& area) : TControl(new native::Button(area, *this)) {}
void TButton::SetEnabled(bool enabled) { Disable(Part().element, enabled); }
bool TButton::Enabled() const { return !Part().element["disabled"].as<bool>(); }
void TButton::SetCaption(const std::string& caption) { Part().element.set("textContent", caption); }
std::string TButton::Caption() const { return Part().element["textContent"].as<std::string>(); }
void TButton::Click() { Part().element.call<void>("click"); }

TEdit::TEdit(native::Area& area) : TControl(new native::Edit(area, *this)) {}
void TEdit::SetEnabled(bool enabled) { Disable(Part().element, enabled); }
std::string TEdit::Text() const { return Part().element["value"].as<std::string>(); }
void TEdit::SelectAll() { Part().element.call<void>("select"); }
void TEdit::SetNumeric() { Part().element.call<void>("setAttribute", std::string("inputmode"), std::string("numeric")); }
void TEdit::SetText(const std::string& text) {
    PartOf<native::Edit>(*this).kept = text;
    Part().element.set("value", text);
}

TGroupBox::TGroupBox(native::Area& area) : TControl(new native::GroupBox(area)) {}
void TGroupBox::SetCaption(const std::string& caption) {
    PartOf<native::GroupBox>(*this).legend.set("textContent", caption);
}
std::string TGroupBox::Caption() const {
    return PartOf<native::GroupBox>(*this).legend["textContent"].as<std::string>();
}
native::Area& TGroupBox::Inside() const { return PartOf<native::GroupBox>(*this).inside; }

TMemo::TMemo(native::Area& area) : TControl(new native::Memo(area)) {}
const TStrings& TMemo::Lines() const { return PartOf<native::Memo>(*this).lines; }
std::string TMemo::Text() const { return Part().element["value"].as<std::string>(); }
// A value set by the program raises no input event, so the lines have to be marked as changed
// here.
void TMemo::SetText(const std::string& text) {
    Part().element.set("value", text);
    PartOf<native::Memo>(*this).lines.Changed();
}
void TMemo::SetMostLines(int lines) { PartOf<native::Memo>(*this).mostLines = lines; }

TChoice::TChoice(native::Area& area) : TControl(new native::Choice(area, *this)) {}

// Emptying the element removes its old options. A drop-down select picks its first option by
// itself, so the index is set to -1 last, when the options are in.
void TChoice::SetItems(const std::vector<std::string>& items) {
    val select = Part().element;
    select.set("textContent", std::string());
    for (const std::string& item : items) Make("option", "", select).set("textContent", item);
    select.set("selectedIndex", -1);
}

int TChoice::ItemIndex() const { return Part().element["selectedIndex"].as<int>(); }
void TChoice::SetItemIndex(int index) { Part().element.set("selectedIndex", index); }
void TChoice::SetEnabled(bool enabled) { Disable(Part().element, enabled); }

TStringGrid::TStringGrid(native::Area& area) : TControl(new native::Grid(area, *this)) {}

// The titles are kept because SetSize counts the heading row from them for aria-rowcount, so they
// are to be set before the size.
void TStringGrid::SetColumnTitles(const std::vector<std::string>& titles) {
    native::Grid& grid = PartOf<native::Grid>(*this);
    grid.titles = titles;
    grid.head.set("textContent", std::string());
    if (titles.empty()) return;
    val row = Make("tr", "", grid.head);
    row.call<void>("setAttribute", std::string("role"), std::string("row"));
    for (const std::string& title : titles) {
        val cell = Make("th", "", row);
        cell.call<void>("setAttribute", std::string("role"), std::string("columnheader"));
        cell.set("textContent", title);
    }
}

// Negative sizes count as 0. The selection is dropped directly rather than through Select, without
// a call of OnSelectRow. The page gets the grid's id, which TForm::Made sets, as it stands at this
// call. Five rows under titles make an aria-rowcount of 6.
void TStringGrid::SetSize(int rows, int columns) {
    native::Grid& grid = PartOf<native::Grid>(*this);
    grid.rows = std::max(0, rows);
    grid.columns = std::max(0, columns);
    grid.selected = -1;
    grid.element.call<void>("removeAttribute", std::string("aria-activedescendant"));
    native::Page().call<void>("gridSize", grid.body, grid.rows, grid.columns, grid.element["id"]);
    grid.element.call<void>("setAttribute", std::string("aria-rowcount"), grid.rows + (grid.titles.empty() ? 0 : 1));
}

int TStringGrid::RowCount() const { return PartOf<native::Grid>(*this).rows; }

// A cell outside the grid is passed over silently, and Cell gives an empty string for it.
void TStringGrid::SetCell(int row, int column, const std::string& text) {
    if (val cell = PartOf<native::Grid>(*this).CellAt(row, column); !cell.isUndefined()) cell.set("textContent", text);
}

std::string TStringGrid::Cell(int row, int column) const {
    val cell = PartOf<native::Grid>(*this).CellAt(row, column);
    return cell.isUndefined() ? std::string() : cell["textContent"].as<std::string>();
}

// The colours of a desktop's light palette (Palette.h); a browser in forced
// colours puts the user's own in their place.
void TStringGrid::SetCellStyle(int row, int column, const CellStyle& style) {
    val cell = PartOf<native::Grid>(*this).CellAt(row, column);
    if (cell.isUndefined()) return;
    const bool plain = style.Background == Shade::Plain;
    const native::ShadeColours colours = native::ColoursOf(style.Background);
    val css = cell["style"];
    css.set("background", plain ? std::string() : Css(colours.Back));
    css.set("color", plain ? std::string() : Css(colours.Text));
    css.set("fontWeight", style.Bold ? "bold" : "");
    // An inset shadow takes no room in the layout, as a border would, so a frame does not move the
    // text or widen the column. currentColor makes it follow the cell's text colour.
    const char* frame = style.Frame == Border::Thick  ? "inset 0 0 0 2px currentColor"
                        : style.Frame == Border::Thin ? "inset 0 0 0 1px currentColor"
                                                      : "";
    css.set("boxShadow", frame);
}

void TStringGrid::SetFocusOnClick(bool focus) { PartOf<native::Grid>(*this).focusOnClick = focus; }

// The label stands in for the cell's text in a screen reader, so an empty one is removed and the
// text is read again.
void TStringGrid::SetCellDescription(int row, int column, const std::string& text) {
    val cell = PartOf<native::Grid>(*this).CellAt(row, column);
    if (cell.isUndefined()) return;
    if (text.empty()) {
        cell.call<void>("removeAttribute", std::string("aria-label"));
    } else {
        cell.call<void>("setAttribute", std::string("aria-label"), text);
    }
}

void TStringGrid::SelectRow(int row) { PartOf<native::Grid>(*this).Select(row, false); }

int TStringGrid::SelectedRow() const { return PartOf<native::Grid>(*this).selected; }

void TStringGrid::ShowCell(int row, int column) {
    const native::Grid& grid = PartOf<native::Grid>(*this);
    const val cell = grid.CellAt(row, column);
    if (!cell.isUndefined()) native::Page().call<void>("showInGrid", grid.element, cell, true);
}

// Every row has room for a thick border clear of its text, a pixel between
// them, as the Windows list view's rows have.
constexpr int kClear = 2 + 1;

void TStringGrid::FitToContents() {
    native::Page().call<void>("gridColumns", PartOf<native::Grid>(*this).table, 0, 0, kClear);
}

void TStringGrid::FitColumns(const std::vector<std::string>& widest, int from) {
    native::Grid& grid = PartOf<native::Grid>(*this);
    const val page = native::Page();
    const std::string font = page.call<std::string>("fontOf", grid.element, true);
    double width = 0;
    for (const std::string& text : widest) width = std::max(width, page.call<double>("textWidth", font, text));
    // The cell's padding and its right line, and room for a thick border.
    const int columnWidth = static_cast<int>(std::ceil(width)) + 2 * 4 + 1 + 2 * 2;
    // A widest text of 40.3 pixels gives 41 + 8 + 1 + 4 = 54, and an empty list the bare 13. A
    // negative from starts at column 0.
    page.call<void>("gridColumns", grid.table, std::max(from, 0), columnWidth, kClear);
}

}  // namespace forms

namespace forms::native {

val Element(const TForm* form) { return form->Part().root; }
val Element(const TControl* control) { return control->Part().element; }

}  // namespace forms::native
