#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/CellStyle.h"
#include "platform/Parts.h"
#include "platform/Strings.h"

namespace forms {

class TForm;

// The controls a form is made of, in the vocabulary the program is written
// in; texts cross this boundary as UTF-8. A form makes them from its
// description (see Form.h) and owns them; a program finds them by name
// (TForm::Control). Each holds its backend's part.
class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl() = default;

    // Shows `hint` when the pointer rests on the control.
    void SetHint(const std::string& hint);
    // A control hidden is out of the Tab chain too. In a window that flows it
    // takes no room, the rest laid out again without it; elsewhere it keeps
    // its place.
    void SetVisible(bool visible);
    bool Visible() const { return !hidden_; }
    // Gives the control the focus (an edit's text is then selected whole).
    void SetFocus();
    // Whether the control, or a part of it, has the focus.
    bool Focused() const;
    // Scrolls its window just enough for the control to show whole, as Tab
    // does for the control it reaches: a text the user waits for after a
    // press (the button that made it may be as far down as it goes).
    void BringIntoView();

    native::Control& Part() const { return *part_; }

protected:
    // The part is made by the backend, for the control being made.
    explicit TControl(native::Control* part) : part_(part) {}
    // Its text changed: a window that flows may lay itself out again.
    void Recaptioned();

private:
    friend class TForm;
    native::Owned<native::Control> part_;
    TForm* form_ = nullptr;  // the form it was made for
    bool hidden_ = false;
};

// A caption: as wide as its text, or, made with `wraps`, wrapping within its
// bounds. A screen reader hears a new caption as a name change.
class TLabel final : public TControl {
public:
    TLabel(native::Area& area, bool wraps);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
};

// A push button. OnClick runs on a click by mouse, or by Space or Enter while
// the button has the focus, and on Click(); not while the button is disabled.
// An exception leaving any handler of a control goes to the application's
// error display (TApplication::ShowException), never further. Disabling the
// control that has the focus moves the focus on, as Tab does.
class TButton final : public TControl {
public:
    explicit TButton(native::Area& area);
    void SetEnabled(bool enabled);
    bool Enabled() const;
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void Click();  // as a press of the button does
    std::function<void()> OnClick;
};

// A single-line edit. It holds at most MostEditCharacters (PasteRules.h): a
// change that would make it longer, typed or pasted, is refused with a
// message, and the edit keeps what it had. Its Undo keeps at least the last
// UndoStepsKept edits.
class TEdit final : public TControl {
public:
    explicit TEdit(native::Area& area);
    std::string Text() const;
    void SetText(const std::string& text);
    void SetEnabled(bool enabled);
    void SelectAll();  // what is typed next replaces the whole text
    // The edit takes a whole number: a touch screen's keyboard shows digits
    // first. Any text can still be typed (and is the program's to refuse).
    void SetNumeric();
    // Runs when Enter is pressed in the edit; without it Enter does nothing
    // there (a form has no default button).
    std::function<void()> OnEnter;
};

// How many edits a text control keeps for Undo at the least. A toolkit that
// keeps every edit without end drops the history when the control loses the
// focus past this many (the system edit controls of old kept a single step).
inline constexpr int UndoStepsKept = 100;

// A frame with a caption around other controls, which are made in its Inside.
// It takes no focus; a control in it that no label names is named by its caption.
class TGroupBox final : public TControl {
public:
    explicit TGroupBox(native::Area& area);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    native::Area& Inside() const;
};

// A multi-line edit with no scroll bars that wraps long lines at its width.
// Enter starts a new line; Tab moves the focus on. Lines() are the lines as
// shown (MemoLines.h of the backend tells how they are counted). A paste is
// taken whole as plain text, its line breaks (CR LF, CR, LF) made the
// memo's; one with no text inserts nothing. A paste the system's control would
// cut (at a NUL, on Windows) is refused with a message (ClipboardRefusal), and
// with SetMostLines, so is one after which the memo would show more lines than
// that, however they were read (MemoPasteRefusal); the memo then keeps what it had.
class TMemo final : public TControl {
public:
    explicit TMemo(native::Area& area);
    const TStrings& Lines() const;
    std::string Text() const;  // lines end in '\n' but the last
    void SetText(const std::string& text);
    void SetMostLines(int lines);  // 0: any number
};

// A drop-down list of texts, one of them chosen, by mouse or by the arrow
// keys. OnChange runs when the user chooses another, not when the program does.
class TChoice final : public TControl {
public:
    explicit TChoice(native::Area& area);
    void SetItems(const std::vector<std::string>& items);
    int ItemIndex() const;  // -1: none
    void SetItemIndex(int index);
    void SetEnabled(bool enabled);
    std::function<void()> OnChange;
};

// A table of text cells, read-only to the user: rows and columns that the
// program fills, with optional column titles. The user selects a row by mouse
// or keyboard; OnSelectRow then runs with its index (from 0). A cell may carry
// a description, which a screen reader reads as the cell's text; where the
// toolkit's readers reach rows and not cells (a Windows list view), the row is
// described by its cells' descriptions. A cell's style shades it with the desktop's
// colours, made readable (Colours.h), frames it and makes it bold.
class TStringGrid final : public TControl {
public:
    explicit TStringGrid(native::Area& area);

    void SetColumnTitles(const std::vector<std::string>& titles);  // none: no title row
    // Sizes the grid anew: every cell is then empty, plain and undescribed.
    // A cell outside the grid's size is not set, and nothing fails.
    void SetSize(int rows, int columns);
    int RowCount() const;
    void SetCell(int row, int column, const std::string& text);
    std::string Cell(int row, int column) const;  // "" outside the grid
    void SetCellStyle(int row, int column, const CellStyle& style);
    void SetCellDescription(int row, int column, const std::string& text);
    // Selects a row and brings it into view, without calling OnSelectRow; -1 selects none.
    void SelectRow(int row);
    int SelectedRow() const;  // -1: none
    // Brings a cell into view, selecting nothing.
    void ShowCell(int row, int column);
    // Sizes the columns, and the rows where they can differ, to what they hold now.
    void FitToContents();
    // Makes every column from `from` on as wide as the widest of these texts
    // in bold, and every row one line high: a grid whose texts change from
    // step to step keeps its columns where they are.
    void FitColumns(const std::vector<std::string>& widest, int from = 0);
    // How many columns as wide as column `from` the view shows whole beside
    // the columns before it, at their widths now, leaving room for a vertical
    // scroll bar unless told the rows will not need one; 0 when it has no such
    // column.
    int ColumnsFitting(int from, bool besideBar = true) const;
    // Whether a click on a cell gives the grid the focus, as it does unless
    // told otherwise. A grid whose clicks answer a question does not take it:
    // the focus goes straight where the answer sends it, and a screen reader
    // reads what comes next, not the grid. Tab reaches the grid either way.
    void SetFocusOnClick(bool focus);

    std::function<void(int row)> OnSelectRow;
    // Runs when the user clicks a cell, with its row and column (from 0).
    std::function<void(int row, int column)> OnClickCell;
};

}  // namespace forms
