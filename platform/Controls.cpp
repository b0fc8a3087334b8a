#include "platform/Controls.h"

#include <QMimeData>
#include <QTextDocument>

#include <cmath>

#include "platform/EventHandlers.h"

namespace forms {

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    // Enter presses a focused button, as on the desktops this window copies;
    // outside a dialog that makes it no default button for the edits.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) CallEventHandler(OnClick);
    });
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] { ++edits_; });
}
std::string TEdit::Text() const { return Utf8(text()); }
void TEdit::SetText(const std::string& text) {
    setText(FromUtf8(text));
    edits_ = 0;  // setText starts a new history
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (edits_ <= UndoStepsKept) return;
    // Setting the text anew is the one way QLineEdit drops its history; the
    // cursor and the modified flag are put back (leaving drops the selection).
    const int cursor = cursorPosition();
    const bool modified = isModified();
    setText(text());
    setCursorPosition(cursor);
    setModified(modified);
    edits_ = 0;
}

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::NoFocus); }

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChanged, this, [this] { ++edits_; });
}

// At a fractional device pixel ratio (1.5 at 144 DPI) the viewport, rounded
// outward to whole pixels, would paint over the frame's right and bottom lines:
// it is kept one logical pixel clear of them there.
void TMemo::resizeEvent(QResizeEvent* event) {
    const qreal ratio = devicePixelRatioF();
    const int clear = ratio == std::floor(ratio) ? 0 : 1;
    if (viewportMargins().right() != clear) setViewportMargins(0, 0, clear, clear);
    QPlainTextEdit::resizeEvent(event);
}

void TMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (edits_ <= UndoStepsKept) return;
    document()->clearUndoRedoStacks();
    edits_ = 0;
}

// Qt hands the middle-click paste whatever the selection is, even nothing when
// no program owns it; so every paste and drop comes through these two.
bool TMemo::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void TMemo::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source)) return;
    QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace forms
