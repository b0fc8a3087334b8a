#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

#include "platform/CellStyle.h"
#include "platform/qt/MemoLines.h"

namespace forms {

// The controls a form is made of. Each is the Qt widget it stands on, with the
// vocabulary the program is written in; texts cross this boundary as UTF-8.
// A form creates them from its description (see Form.h).

// A caption. A form makes it as wide as its text, or, for a Text row, wrapping
// within its bounds. A screen reader hears a new caption as a name change.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent);
    void SetCaption(const std::string& caption);
};

// A push button. OnClick runs on a click by mouse, or by Space or Enter while
// the button has the focus. An exception leaving OnClick goes to the
// application's error display (TApplication::ShowException), never further.
class TButton : public QPushButton {
public:
    explicit TButton(QWidget* parent);
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
    std::function<void()> OnClick;
};

// Qt keeps every edit of a text control for Undo, without limit. A control
// drops that history when it loses the focus after more than this many edits
// (the system edit controls of old kept a single step).
inline constexpr int UndoStepsKept = 100;

// A single-line edit. It holds at most MostEditCharacters (PasteRules.h): a
// change that would make it longer is refused with a message, and the edit
// keeps what it had.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent);
    std::string Text() const;
    void SetText(const std::string& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    int edits_ = 0;  // since the undo history was last dropped
};

// A frame with a caption around other controls. It takes no focus.
class TGroupBox : public QGroupBox {
public:
    explicit TGroupBox(QWidget* parent);
};

// A multi-line edit with no scroll bars that wraps long lines at its width.
// Enter starts a new line; Tab moves the focus on. Pasting or dropping inserts
// the source's text as plain text, its line breaks made the memo's; a source
// that is missing (a selection nobody owns) or holds no text inserts nothing.
// With SetMostLines, a paste after which the memo would show more lines than
// that, however they were read (MemoPasteRefusal), is refused with a message
// and the memo keeps what it had.
class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* parent);
    const TStrings& Lines() const { return lines_; }
    void SetMostLines(int lines) { mostLines_ = lines; }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int CharactersPerLine() const;

    int edits_ = 0;  // since the undo history was last dropped
    int mostLines_ = 0;  // 0: any number
    TMemoLines lines_{*this};
};

// A drop-down list of texts, one of them chosen, by mouse or by the arrow
// keys. OnChange runs when the user chooses another, not when the program does.
class TChoice : public QComboBox {
public:
    explicit TChoice(QWidget* parent);
    void SetItems(const std::vector<std::string>& items);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    std::function<void()> OnChange;

private:
    bool choosing_ = false;  // a choice the program makes
};

// A table of text cells, read-only to the user: rows and columns that the
// program fills, with optional column titles. The user selects a row by mouse
// or keyboard; OnSelectRow then runs with its index (from 0). Each cell may
// carry a description, which a screen reader reads as the cell's text.
class TStringGrid : public QTableWidget {
public:
    explicit TStringGrid(QWidget* parent);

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
    // Brings a cell into view, selecting nothing.
    void ShowCell(int row, int column);
    // Sizes the rows and columns to what they hold now.
    void FitToContents();
    // Makes every column from `from` on as wide as the widest of these texts in bold, and
    // every row one line high: a grid whose texts change from step to step
    // keeps its columns where they are.
    void FitColumns(const std::vector<std::string>& widest, int from = 0);

    std::function<void(int row)> OnSelectRow;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr int ThickBorder = 2;  // pixels
    static constexpr int StyleRole = Qt::UserRole + 1;  // a cell's shade; Qt::UserRole holds its border
    QTableWidgetItem* Item(int row, int column);
    void Colour(QTableWidgetItem* cell) const;
    bool selecting_ = false;  // a selection the program makes
};

}  // namespace forms
