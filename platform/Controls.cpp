#include "Controls.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "Application.h"

namespace forms {

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}
std::string TLabel::Caption() const { return Utf8(text()); }
void TLabel::SetCaption(const std::string& caption) { setText(FromUtf8(caption)); }

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    // Enter presses a focused button, as on the desktops this window copies;
    // outside a dialog that makes it no default button for the edits.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) CallEventHandler(OnClick);
    });
}
std::string TButton::Caption() const { return Utf8(text()); }
void TButton::SetCaption(const std::string& caption) { setText(FromUtf8(caption)); }

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}
std::string TEdit::Text() const { return Utf8(text()); }
void TEdit::SetText(const std::string& text) { setText(FromUtf8(text)); }

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::NoFocus); }
std::string TGroupBox::Caption() const { return Utf8(title()); }
void TGroupBox::SetCaption(const std::string& caption) { setTitle(FromUtf8(caption)); }

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
}
std::string TMemo::Text() const { return Utf8(toPlainText()); }
void TMemo::SetText(const std::string& text) { setPlainText(FromUtf8(text)); }

namespace {

// Lays out a block at the memo's width if it is not yet, and returns its layout.
const QTextLayout& LaidOut(const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0) block.document()->documentLayout()->blockBoundingRect(block);
    return *layout;
}

int ShownLines(const QTextBlock& block) { return std::max(1, LaidOut(block).lineCount()); }

}  // namespace

int TMemoLines::Count() const {
    const QTextDocument* document = memo_.document();
    int count = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        count += ShownLines(block);
    }
    if (document->lastBlock().length() <= 1) --count;  // a last line that is empty
    return count;
}

std::string TMemoLines::operator[](int k) const {
    const QTextDocument* document = memo_.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int lines = ShownLines(block);
        if (k >= lines) {
            k -= lines;
            continue;
        }
        const QTextLayout& layout = LaidOut(block);
        if (layout.lineCount() == 0) return {};
        const QTextLine line = layout.lineAt(k);
        return Utf8(block.text().mid(line.textStart(), line.textLength()));
    }
    return {};
}

}  // namespace forms
