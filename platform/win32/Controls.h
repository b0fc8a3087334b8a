#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/CellStyle.h"
#include "platform/Strings.h"
#include "platform/win32/MemoLines.h"

struct HWND__;

namespace forms {

class TForm;
using WindowHandle = HWND__*;

// The controls a form is made of, each a window of the system's own controls,
// with the vocabulary the program is written in; texts cross this boundary as
// UTF-8. A form creates them from its description (see Form.h) and owns them.
class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl();

    WindowHandle Handle() const { return handle_; }

    // A notification from the system control (WM_COMMAND's code, WM_NOTIFY's
    // header); the area that holds the control passes them on.
    virtual void Command(unsigned code);
    virtual std::intptr_t Notify(std::intptr_t header);

protected:
    TControl(WindowHandle parent, const wchar_t* windowClass, unsigned long style, unsigned long extendedStyle = 0);

private:
    WindowHandle handle_;
};

// A caption: as wide as its text, or, made with wraps, wrapping within its bounds.
class TLabel : public TControl {
public:
    TLabel(WindowHandle parent, bool wraps);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
};

// A drop-down list of texts, one of them chosen, by mouse or by the arrow
// keys. OnChange runs when the user chooses another, not when the program does.
class TChoice : public TControl {
public:
    explicit TChoice(WindowHandle parent);
    void SetItems(const std::vector<std::string>& items);
    int ItemIndex() const;
    void SetItemIndex(int index);
    void SetEnabled(bool enabled);
    std::function<void()> OnChange;
    void Command(unsigned code) override;
};

// A push button. OnClick runs on a click by mouse, or by Space or Enter while
// the button has the focus. An exception leaving OnClick goes to the
// application's error display (TApplication::ShowException), never further.
class TButton : public TControl {
public:
    explicit TButton(WindowHandle parent);
    std::function<void()> OnClick;
    void SetEnabled(bool enabled);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void Click();  // as a press of the button does
    void Command(unsigned code) override;
};

// A single-line edit. A paste is read whole from the clipboard; one that holds
// a line break or a NUL, or would make the edit longer than MostEditCharacters
// (PasteRules.h), is refused with a message, and the edit keeps what it had.
class TEdit : public TControl {
public:
    explicit TEdit(WindowHandle parent);
    std::string Text() const;
    void SetText(const std::string& text);
    void Paste();  // as Ctrl+V, Shift+Insert or the edit's menu does
};

// A frame with a caption around other controls, which it holds. It takes no focus.
class TGroupBox : public TControl {
public:
    explicit TGroupBox(WindowHandle parent);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    WindowHandle Frame() const { return frame_; }

private:
    WindowHandle frame_;  // the system's group box, behind the controls it frames
};


// A multi-line edit with no scroll bars that wraps long lines at its width.
// Enter starts a new line; Tab moves the focus on. A paste is read whole from
// the clipboard, its line breaks (CR LF, CR, LF) made the memo's; one that
// holds a NUL is refused with a message. With SetMostLines, so is one after
// which the memo would show more lines than that, however they were read
// (MemoPasteRefusal); the memo then keeps what it had.
class TMemo : public TControl {
public:
    explicit TMemo(WindowHandle parent);
    const TStrings& Lines() const { return lines_; }
    std::string Text() const;
    void SetText(const std::string& text);
    void SetMostLines(int lines) { mostLines_ = lines; }
    void Paste();  // as Ctrl+V, Shift+Insert or the memo's menu does

private:
    int CharactersPerLine() const;

    TMemoLines lines_;
    int mostLines_ = 0;  // 0: any number
};

// A table of text cells, read-only to the user: rows and columns that the
// program fills, with optional column titles; the system's list view in
// report mode. The user selects a row by mouse or keyboard; OnSelectRow then
// runs with its index (from 0). A line break in a cell shows as a wide space:
// the list view's rows hold one line. Screen readers read a cell's text; the
// list view has no place for a longer description.
class TStringGrid : public TControl {
public:
    explicit TStringGrid(WindowHandle parent);
    ~TStringGrid() override;

    void SetColumnTitles(const std::vector<std::string>& titles);  // none: no title row
    // Sizes the grid anew: every cell is then empty, plain and undescribed.
    // A cell outside the grid's size is not set, and nothing fails.
    void SetSize(int rows, int columns);
    void SetCell(int row, int column, const std::string& text);
    void SetCellStyle(int row, int column, const CellStyle& style);
    void SetCellDescription(int row, int column, const std::string& text);
    // Selects a row and brings it into view, without calling OnSelectRow; -1 selects none.
    void SelectRow(int row);
    int SelectedRow() const;
    // Brings a cell's row into view, selecting nothing.
    void ShowCell(int row, int column);
    // Sizes the columns to what they hold now.
    void FitToContents();
    // Makes every column from `from` on as wide as the widest of these texts in bold: a grid
    // whose texts change from step to step keeps its columns where they are.
    void FitColumns(const std::vector<std::string>& widest, int from = 0);

    int RowCount() const { return rows_; }

    std::function<void(int row)> OnSelectRow;

    std::intptr_t Notify(std::intptr_t header) override;

private:
    std::size_t Index(int row, int column) const;
    void SetColumnCount(int columns);
    void* BoldFont();
    // The widest of these texts, in bold where asked, with `padding` more pixels at 96 DPI.
    int WidestText(const std::vector<std::wstring>& texts, const std::vector<bool>& bold, int padding);

    int rows_ = 0;
    int columns_ = 0;
    std::vector<std::wstring> titles_;
    std::vector<std::wstring> cells_;  // shown texts, row by row
    std::vector<CellStyle> styles_;
    void* boldFont_ = nullptr;  // the list's font made bold, for bold cells
    void* boldFrom_ = nullptr;  // the font it was made from
    bool selecting_ = false;    // a selection the program makes
};

}  // namespace forms
