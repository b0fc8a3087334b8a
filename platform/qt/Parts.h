#pragma once

// The Qt backend's parts behind the layer's classes: each control is a widget
// of Qt's own, with what the layer adds to it; a form is a top-level widget
// holding a scrolled client area. Shared by the backend's files and its
// Native.h, never seen by the program.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/qt/MemoLines.h"

class QScrollArea;

namespace forms::native {

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string Utf8(const QString& text) { return text.toStdString(); }

class Control {
public:
    virtual ~Control() = default;
    virtual QWidget& Widget() = 0;
};

// The part of a control of class C, as its backend made it.
template <class P, class C>
P& PartOf(const C& control) {
    return static_cast<P&>(control.Part());
}

class Area {
public:
    explicit Area(QWidget& inside) : widget(inside) {}
    QWidget& widget;
};

class Label final : public QLabel, public Control {
public:
    Label(Area& area, bool wraps);
    QWidget& Widget() override { return *this; }
    bool mayWrap = false;  // wraps where placed narrower than its text (LetWrap)

protected:
    void changeEvent(QEvent* event) override;

private:
    void ClearAccents();
};

class Button final : public QPushButton, public Control {
public:
    Button(Area& area, TButton& owner);
    QWidget& Widget() override { return *this; }
};

class Edit final : public QLineEdit, public Control {
public:
    Edit(Area& area, TEdit& owner);
    QWidget& Widget() override { return *this; }
    void SetText(const QString& text);
    // A paste or a drop of `pasted`, read once, by the rules of PasteRules.h.
    void Paste(const QString& pasted);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // Every way Qt's own paste would come: it inserts a text one undo step per
    // character before any check, so a long one would hold the window for seconds.
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Ctrl+C with nothing selected is the form's, as on other systems.
    bool event(QEvent* event) override;

private:
    int edits_ = 0;  // since the undo history was last dropped
};

class GroupBox final : public QGroupBox, public Control {
public:
    explicit GroupBox(Area& area);
    QWidget& Widget() override { return *this; }
    Area inside{*this};
};

class Memo final : public QPlainTextEdit, public Control {
public:
    explicit Memo(Area& area);
    QWidget& Widget() override { return *this; }
    TMemoLines lines{*this};
    int mostLines = 0;  // 0: any number

    // Every paste and drop, as Qt hands them over.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int CharactersPerLine() const;

    int edits_ = 0;  // since the undo history was last dropped
};

// A drop-down list's open list is watched, so that the key that closes it is
// not the window's too (Form.cpp).
void WatchList(QComboBox& choice);
bool ListJustClosed();

class Choice final : public QComboBox, public Control {
public:
    Choice(Area& area, TChoice& owner);
    QWidget& Widget() override { return *this; }
    bool choosing = false;  // a choice the program makes

protected:
    void wheelEvent(QWheelEvent* event) override;
};

class Grid final : public QTableWidget, public Control {
public:
    Grid(Area& area, TStringGrid& owner);
    QWidget& Widget() override { return *this; }
    QTableWidgetItem* Item(int row, int column);  // made when missing; nullptr outside the grid
    void Colour(QTableWidgetItem* cell) const;
    // Brings a cell into view now, with the scroll range its rows have now
    // (Qt would update the range only later, and clamp the scroll to the old one).
    void Show(const QTableWidgetItem* cell);
    bool selecting = false;  // a selection the program makes

    static constexpr int ThickBorder = 2;  // pixels
    static constexpr int StyleRole = Qt::UserRole + 1;  // a cell's shade; Qt::UserRole holds its border

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// The window of a form: its frame sized as described once the window manager
// has put one around it, its controls on a scrolled client area.
class Form final : public QWidget {
public:
    explicit Form(TForm& owner);
    QRect Available() const;

    TForm& form;
    int screenDpi;
    QSize outerSize;  // frame included, as the layer places it (SetOuterBounds)
    bool frameFitted = false;
    QScrollArea* scroller = nullptr;
    QWidget* client = nullptr;
    std::unique_ptr<Area> clientArea;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;  // a flowing form lays itself out anew
    void closeEvent(QCloseEvent* event) override;    // whoever closes it: TForm::Closing

private:
    void FitFrame();
};

class Timer final : public QTimer {
public:
    using QTimer::QTimer;
};

class ErrorBox;

// Holds the arguments Qt is given: the program's name only, since the program
// takes no command line. A base of Application so that it outlives Qt's use.
struct ProgramArguments {
    explicit ProgramArguments(const char* program);
    int argc = 1;
    std::string program;
    char* argv[2] = {nullptr, nullptr};
};

class Application final : private ProgramArguments, public QApplication {
public:
    explicit Application(const char* executable);
    ~Application() override;
    std::unique_ptr<ErrorBox> errorBox;  // made at the first error
};

}  // namespace forms::native
