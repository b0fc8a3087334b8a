#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include <functional>
#include <string>

#include "Strings.h"

namespace forms {

// The controls a form is made of. Each is the Qt widget it stands on, with the
// vocabulary the program is written in; texts cross this boundary as UTF-8.
// A form creates them from its description (see Form.h).

class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent);
};

// A push button. OnClick runs on a click by mouse, or by Space or Enter while
// the button has the focus. An exception leaving OnClick goes to the
// application's error display (TApplication::ShowException), never further.
class TButton : public QPushButton {
public:
    explicit TButton(QWidget* parent);
    std::function<void()> OnClick;
};

// A single-line edit.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent);
    std::string Text() const;
    void SetText(const std::string& text);
};

// A frame with a caption around other controls. It takes no focus.
class TGroupBox : public QGroupBox {
public:
    explicit TGroupBox(QWidget* parent);
};

class TMemo;

// The lines of a memo as it shows them: a long line wrapped at the memo's width
// counts as the lines it shows, a line separator (U+2028) ends a line too, and a
// last line that is empty is not counted (an empty memo has none). Wrapping follows the memo's current width, so the
// count is that of the memo as laid out on screen.
class TMemoLines final : public TStrings {
public:
    explicit TMemoLines(const TMemo& memo) : memo_(memo) {}
    int Count() const override;
    std::string operator[](int k) const override;

private:
    struct Wrapping {
        int width;          // where the memo wraps; 0 before it is sized
        qreal available;    // the width text may take, margins deducted
        qreal widestGlyph;  // the widest printable ASCII character in the memo's font
    };
    Wrapping CurrentWrapping() const;
    static bool SurelyOneLine(const QTextBlock& block, const Wrapping& wrapping);
    static int ShownLines(const QTextBlock& block, const Wrapping& wrapping);

    const TMemo& memo_;
    mutable QFont font_;
    mutable int fontChanges_ = 0;
    mutable qreal widestAscii_ = 0;
    struct Cursor {  // where the last read line's block starts
        QTextBlock block;
        int firstLine = 0;
        int revision = -1;
        int width = 0;
        int fontChanges = 0;
    };
    mutable Cursor cursor_;
};

// A multi-line edit with no scroll bars that wraps long lines at its width.
// Enter starts a new line; Tab moves the focus on. Pasting or dropping takes
// the source's text; a source that is missing (a selection nobody owns) or
// holds no text inserts nothing and leaves the memo as it was.
class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* parent);
    const TStrings& Lines() const { return lines_; }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    TMemoLines lines_{*this};
};

}  // namespace forms
