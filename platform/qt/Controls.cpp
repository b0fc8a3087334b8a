#include "platform/qt/Controls.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/Colours.h"
#include "platform/EventHandlers.h"
#include "platform/Exception.h"
#include "platform/PasteRules.h"

namespace forms {

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

std::u16string_view Utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.constData()), static_cast<std::size_t>(text.size())};
}

// A refusal is told once the event that caused it is over: a box opened in the
// middle of a drop or a key would run the event loop inside it.
void Refuse(QObject* control, std::string message) {
    QTimer::singleShot(0, control, [message = std::move(message)] {
        CallEventHandler([&] { throw Exception(message); });
    });
}

// Refuses any change that would make an edit longer than it may be, whether
// typed, pasted, dropped or middle-clicked.
class LengthLimit final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        auto refusal = EditLengthRefusal(static_cast<std::size_t>(input.size()));
        if (!refusal) return Acceptable;
        Refuse(parent(), std::move(*refusal));
        return Invalid;
    }
};

}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
}
void TLabel::SetCaption(const std::string& caption) { setText(FromUtf8(caption)); }

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    // Enter presses a focused button, as on the desktops this window copies;
    // outside a dialog that makes it no default button for the edits.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) CallEventHandler(OnClick);
    });
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());  // Qt's own limit cuts without a word
    setValidator(new LengthLimit(this));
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

// The source's text is read once: its owner may be gone by a second read, and
// Qt's own insertion reads it again and fails on what it then gets.
void TMemo::insertFromMimeData(const QMimeData* source) {
    if (!source) return;
    const QString pasted = source->text();
    if (pasted.isEmpty()) return;
    const std::u16string lines = WithLineBreaks(Utf16(pasted), u"\n");
    const QString text = QString::fromStdU16String(lines);
    QTextCursor cursor = textCursor();
    if (mostLines_ > 0) {
        const QString now = document()->toRawText();
        const QString after = now.left(cursor.selectionStart()) + text + now.mid(cursor.selectionEnd());
        if (auto refusal = MemoPasteRefusal(Utf16(after), CharactersPerLine(), mostLines_)) {
            Refuse(this, std::move(*refusal));
            return;
        }
    }
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// How many characters of a whole number a line of the memo can hold at the most.
int TMemo::CharactersPerLine() const {
    const qreal available = viewport()->width() - 2 * document()->documentMargin();
    if (available <= 0) return 0;
    const QFontMetricsF metrics(document()->defaultFont());
    qreal narrowest = std::numeric_limits<qreal>::max();
    for (const char16_t c : NumberCharacters) narrowest = std::min(narrowest, metrics.horizontalAdvance(QChar(c)));
    return narrowest > 0 ? static_cast<int>(available / narrowest) + 1 : 0;
}

TChoice::TChoice(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!choosing_ && OnChange) CallEventHandler(OnChange);
    });
}

void TChoice::SetItems(const std::vector<std::string>& items) {
    choosing_ = true;
    clear();
    for (const std::string& item : items) addItem(FromUtf8(item));
    choosing_ = false;
}

void TChoice::SetItemIndex(int index) {
    choosing_ = true;
    setCurrentIndex(index);
    choosing_ = false;
}

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setVisible(false);
    horizontalHeader()->setHighlightSections(false);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (selecting_ || row < 0 || !OnSelectRow) return;
        CallEventHandler([this, row] { OnSelectRow(row); });
    });
}

void TStringGrid::SetColumnTitles(const std::vector<std::string>& titles) {
    if (columnCount() < static_cast<int>(titles.size())) setColumnCount(static_cast<int>(titles.size()));
    QStringList labels;
    for (const std::string& title : titles) labels << FromUtf8(title);
    setHorizontalHeaderLabels(labels);
    horizontalHeader()->setVisible(!titles.empty());
}

void TStringGrid::SetSize(int rows, int columns) {
    clearContents();  // a grid sized anew shows nothing of what it showed
    setRowCount(rows);
    setColumnCount(columns);
}

QTableWidgetItem* TStringGrid::Item(int row, int column) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    return cell;
}

void TStringGrid::SetCell(int row, int column, const std::string& text) {
    if (QTableWidgetItem* cell = Item(row, column)) cell->setText(FromUtf8(text));
}

namespace {

Rgb ToRgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}
QColor ToQColor(Rgb c) { return QColor(c.Red, c.Green, c.Blue); }

}  // namespace

void TStringGrid::SetCellStyle(int row, int column, const CellStyle& style) {
    QTableWidgetItem* cell = Item(row, column);
    if (!cell) return;
    cell->setData(StyleRole, static_cast<int>(style.Background));
    cell->setData(Qt::UserRole, static_cast<int>(style.Frame));
    QFont font = this->font();
    font.setBold(style.Bold);
    cell->setFont(font);
    Colour(cell);
}

// Each background with the text colour the palette pairs it with, made
// readable where the palette's own pair is not.
void TStringGrid::Colour(QTableWidgetItem* cell) const {
    const QPalette& colours = palette();
    QPalette::ColorRole back = QPalette::Base;
    QPalette::ColorRole text = QPalette::Text;
    const auto shade = static_cast<Shade>(cell->data(StyleRole).toInt());
    switch (shade) {
        case Shade::Plain: break;
        case Shade::Dimmed: back = QPalette::Window, text = QPalette::WindowText; break;
        case Shade::Highlighted: back = QPalette::AlternateBase; break;
        case Shade::Strong: back = QPalette::Highlight, text = QPalette::HighlightedText; break;
    }
    const QColor ink = colours.color(text);
    if (shade == Shade::Plain) {
        cell->setData(Qt::BackgroundRole, QVariant());
    } else {
        cell->setBackground(ToQColor(ReadableBehind(ToRgb(colours.color(back)), ToRgb(ink))));
    }
    cell->setForeground(ink);
}

// A new palette (the desktop's switched to high contrast) colours every cell anew.
void TStringGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange) return;
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (QTableWidgetItem* cell = item(row, column); cell && cell->data(StyleRole).isValid()) Colour(cell);
        }
    }
}

void TStringGrid::SetCellDescription(int row, int column, const std::string& text) {
    if (QTableWidgetItem* cell = Item(row, column)) cell->setData(Qt::AccessibleTextRole, FromUtf8(text));
}

void TStringGrid::SelectRow(int row) {
    selecting_ = true;
    if (row < 0) {
        clearSelection();
        setCurrentCell(-1, -1);
    } else {
        setCurrentCell(row, 0);
        selectRow(row);
        scrollToItem(item(row, 0));
    }
    selecting_ = false;
}

int TStringGrid::SelectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

void TStringGrid::ShowCell(int row, int column) {
    if (const QTableWidgetItem* cell = item(row, column)) scrollToItem(cell);
}

void TStringGrid::FitToContents() {
    resizeColumnsToContents();
    resizeRowsToContents();
}

void TStringGrid::FitColumns(const std::vector<std::string>& widest, int from) {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int width = 0;
    for (const std::string& text : widest) width = std::max(width, metrics.horizontalAdvance(FromUtf8(text)));
    // The margins Qt's own fitting gives a cell, and room for a thick border.
    width += 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2 * ThickBorder;
    for (int column = std::max(from, 0); column < columnCount(); ++column) setColumnWidth(column, width);
    const int height = metrics.height() + 2 * ThickBorder;
    for (int row = 0; row < rowCount(); ++row) setRowHeight(row, height);
}

// A bordered cell gets its border drawn over it, in the grid's text colour.
void TStringGrid::paintEvent(QPaintEvent* event) {
    QTableWidget::paintEvent(event);
    QPainter painter(viewport());
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            const QTableWidgetItem* cell = item(row, column);
            if (!cell) continue;
            const auto border = static_cast<Border>(cell->data(Qt::UserRole).toInt());
            if (border == Border::None) continue;
            const int width = border == Border::Thick ? ThickBorder : 1;
            painter.setPen(QPen(palette().color(QPalette::Text), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            const QRect box = visualItemRect(cell);
            const QRectF line = QRectF(box).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
            painter.drawRect(line.adjusted(0, 0, border == Border::Thick ? 0 : -1, border == Border::Thick ? 0 : -1));
        }
    }
}

}  // namespace forms
