// The behaviour tests' driver on Qt: keys as Qt Test sends them, on the
// offscreen platform or a real X server.
#include <QApplication>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <gtest/gtest.h>

#include <cmath>

#include "Driver.h"
#include "platform/Application.h"
#include "platform/qt/Native.h"

using forms::native::Widget;

namespace driver {

namespace {

QWidget* Target() {
    if (QWidget* focused = QApplication::focusWidget()) return focused;
    return QApplication::activeWindow();
}

}  // namespace

void Show(forms::TForm& form) {
    form.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Widget(&form)));
    Activate(form);
}

// On a busy X server an activation of another window may still be on its
// way, and would take the keyboard back: the window is activated until it is
// active and still so once the events waiting are handled (or a minute has
// passed).
void Activate(forms::TForm& form) {
    QWidget* window = Widget(&form);
    const QDeadlineTimer bound(60000);
    do {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, 5000);  // checked below, once settled
        QTest::qWait(50);
    } while (!window->isActiveWindow() && !bound.hasExpired());
    EXPECT_TRUE(window->isActiveWindow());
}

void Pump() {
    for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
}

// On a busy X server the window's activation may still be on its way, and
// would give the focus back to another window's control: the focus is given
// until the control has it (or a minute has passed).
void Focus(forms::TControl& control) {
    QWidget* widget = Widget(&control);
    const QDeadlineTimer bound(60000);
    for (;;) {
        if (!widget->isActiveWindow()) {
            widget->activateWindow();
            (void)QTest::qWaitForWindowActive(widget->window(), 1000);  // tried again below while it is not
        }
        widget->setFocus();
        Pump();
        if (QApplication::focusWidget() == widget || bound.hasExpired()) return;
        QTest::qWait(20);
    }
}

void Press(Key key) {
    const auto click = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Target(), k, modifiers);
    };
    switch (key) {
        case Key::Tab: click(Qt::Key_Tab); break;
        case Key::ShiftTab: click(Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Key::Enter: click(Qt::Key_Return); break;
        case Key::KeypadEnter: click(Qt::Key_Enter, Qt::KeypadModifier); break;
        case Key::Space: click(Qt::Key_Space); break;
        case Key::Left: click(Qt::Key_Left); break;
        case Key::Right: click(Qt::Key_Right); break;
        case Key::Down: click(Qt::Key_Down); break;
        case Key::Home: click(Qt::Key_Home); break;
        case Key::End: click(Qt::Key_End); break;
        case Key::Escape: click(Qt::Key_Escape); break;
        case Key::F2: click(Qt::Key_F2); break;
        case Key::F3: click(Qt::Key_F3); break;
        case Key::F4: click(Qt::Key_F4); break;
        case Key::P: click(Qt::Key_P); break;
        case Key::Less: QTest::keyClick(Target(), '<'); break;
        case Key::Greater: QTest::keyClick(Target(), '>'); break;
        case Key::Equal: QTest::keyClick(Target(), '='); break;
        case Key::CtrlC: click(Qt::Key_C, Qt::ControlModifier); break;
        case Key::CtrlPlus: click(Qt::Key_Plus, Qt::ControlModifier); break;
        case Key::CtrlMinus: click(Qt::Key_Minus, Qt::ControlModifier); break;
        case Key::Ctrl0: click(Qt::Key_0, Qt::ControlModifier); break;
    }
    Pump();
}

std::string Copied() { return QGuiApplication::clipboard()->text().toStdString(); }
void SetClipboard(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

void Choose(forms::TChoice& choice, int index) {
    Widget(&choice)->setCurrentIndex(index);  // as a pick in the open list does
    Pump();
}

forms::Border CellFrame(const forms::TStringGrid& grid, int row, int column) {
    const QTableWidgetItem* cell = Widget(&grid)->item(row, column);
    return cell ? static_cast<forms::Border>(cell->data(Qt::UserRole).toInt()) : forms::Border::None;
}

void Type(const std::string& text) {
    const QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(Target(), Qt::Key_Return);
        QTest::keyClicks(Target(), lines[i]);
    }
    Pump();
}

void ClickCell(forms::TStringGrid& grid, int row, int column) {
    QTableWidget* table = Widget(&grid);
    table->scrollToItem(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, column)).center());
    Pump();
}

void Wheel(forms::TControl& control, int notches) {
    QWidget* under = Widget(&control);
    const QPointF at = QRectF(under->rect()).center();
    for (int k = 0; k < std::abs(notches); ++k) {
        // On to its parents while a widget takes no part in it, as Qt passes
        // on the system's own (one sent is given to its receiver only).
        for (QWidget* w = under; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            const QPointF here = w->mapFromGlobal(under->mapToGlobal(at));
            QWheelEvent wheel(here, under->mapToGlobal(at), {}, {0, notches > 0 ? -120 : 120}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            wheel.setAccepted(true);
            QApplication::sendEvent(w, &wheel);
            if (wheel.isAccepted()) break;
        }
    }
    Pump();
}

bool HasFocus(const forms::TControl& control) { return QApplication::focusWidget() == Widget(&control); }
bool Visible(const forms::TForm& form) { return Widget(&form)->isVisible(); }
bool Enabled(const forms::TControl& control) { return Widget(&control)->isEnabled(); }

forms::Bounds BoundsOf(const forms::TControl& control) {
    const QRect g = Widget(&control)->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

int CaptionWidth(const forms::TLabel& label) {
    const QLabel* shown = Widget(&label);
    return shown->fontMetrics().horizontalAdvance(shown->text());
}

int FontPixels(const forms::TControl& control) { return Widget(&control)->font().pixelSize(); }

int ScreenDpi(const forms::TForm& form) {
    return static_cast<int>(std::lround(Widget(&form)->screen()->logicalDotsPerInch()));
}

namespace {

// The window's scroller: its viewport is the part of the inside shown now.
QScrollArea* ScrollerOf(const QWidget* widget) {
    return widget->window()->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
}

// Whether `r`, in `widget`'s coordinates, lies within what the window shows.
bool InWindow(const QWidget* widget, const QRect& r) {
    const QWidget* view = ScrollerOf(widget)->viewport();
    return view->rect().contains(QRect(widget->mapTo(view, r.topLeft()), r.size()));
}

}  // namespace

bool ShownWhole(const forms::TControl& control) {
    const QWidget* widget = Widget(&control);
    return widget->isVisible() && InWindow(widget, widget->rect());
}

bool CellShown(const forms::TStringGrid& grid, int row, int column, bool whole) {
    const QTableWidget* table = Widget(&grid);
    const QTableWidgetItem* cell = table->item(row, column);
    if (!cell) return false;
    const QRect r = table->visualItemRect(cell);
    const QRect start(r.left(), r.top(), whole ? r.width() : 1, r.height());  // its height whole, and its left edge
    return table->viewport()->rect().contains(start) && InWindow(table->viewport(), start);
}

bool TitleShownWhole(const forms::TStringGrid& grid, int column) {
    const QHeaderView* header = Widget(&grid)->horizontalHeader();
    return header->sectionSize(column) >= header->sectionSizeHint(column);
}

bool ScrollsSideways(const forms::TForm& form) {
    return ScrollerOf(Widget(&form))->horizontalScrollBar()->isVisible();
}

bool AsksForDigits(const forms::TEdit& edit) {
    return (Widget(&edit)->inputMethodHints() & Qt::ImhPreferNumbers) != 0;
}

// Qt lays a window out in pixels independent of the screen's.
bool MoveToScreenOfDpi(forms::TForm&, int) { return false; }

}  // namespace driver

int main(int argc, char** argv) {
    QTemporaryDir settings;  // the windows' settings start empty, and nobody's are changed
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    forms::TApplication application(argv[0]);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
