#include "platform/qt/Parts.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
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

namespace native {

void Disposer::operator()(Control* part) const { delete part; }

Label::Label(Area& area, bool wraps) : QLabel(&area.widget) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setWordWrap(wraps);
    if (wraps) ClearAccents();
}

// The sentences of a step start with "Étape": at the small sizes these windows
// use, hinting squeezes the accent of a capital into the letter (É reads as E),
// so a wrapping caption is drawn unhinted, and moved down by what its accents
// rise above the font's ascent, so that its top line is not cut. (Single-line
// labels are placed as designed.)
void Label::ClearAccents() {
    if (font().hintingPreference() != QFont::PreferNoHinting) {
        QFont unhinted;  // the hinting alone: family and size still come from the window, at every zoom
        unhinted.setHintingPreference(QFont::PreferNoHinting);
        setFont(unhinted);
    }
    const QFontMetrics metrics(font());
    const int above = -metrics.boundingRect(QStringLiteral("\u00C9\u00C0\u00C7")).top() - metrics.ascent();
    setContentsMargins(0, std::max(above, 0) + 1, 0, 0);
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && wordWrap()) ClearAccents();
}

Button::Button(Area& area, TButton& owner) : QPushButton(&area.widget) {
    // Enter presses a focused button, as on the desktops this window copies;
    // outside a dialog that makes it no default button for the edits.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [&owner] {
        if (owner.OnClick) CallEventHandler(owner.OnClick);
    });
}

Edit::Edit(Area& area, TEdit& owner) : QLineEdit(&area.widget) {
    setMaxLength(std::numeric_limits<int>::max());  // Qt's own limit cuts without a word
    setValidator(new LengthLimit(this));
    connect(this, &QLineEdit::textEdited, this, [this] { ++edits_; });
    connect(this, &QLineEdit::returnPressed, this, [&owner] {
        if (owner.OnEnter) CallEventHandler(owner.OnEnter);
    });
}

void Edit::SetText(const QString& text) {
    setText(text);
    edits_ = 0;  // setText starts a new history
}

// Qt keeps every edit for Undo: past UndoStepsKept, leaving drops the history.
void Edit::focusOutEvent(QFocusEvent* event) {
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

void Edit::Paste(const QString& pasted) {
    if (pasted.isEmpty()) return;
    const std::u16string_view text = WithoutLastLineBreak(Utf16(pasted));
    const auto length = static_cast<std::size_t>(this->text().size() - selectedText().size()) + text.size();
    if (auto refusal = EditPasteRefusal(text, length, false)) {
        Refuse(this, std::move(*refusal));
        return;
    }
    insert(QString::fromStdU16String(std::u16string(text)));
}

void Edit::keyPressEvent(QKeyEvent* event) {
    if (event != QKeySequence::Paste || isReadOnly()) return QLineEdit::keyPressEvent(event);
    Paste(QGuiApplication::clipboard()->text());
    event->accept();
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection() || isReadOnly()) {
        return QLineEdit::mouseReleaseEvent(event);
    }
    deselect();
    Paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
    event->accept();
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste")) continue;
        action->disconnect();
        connect(action, &QAction::triggered, this, [this] { Paste(QGuiApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}

bool Edit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
        !hasSelectedText()) {
        event->ignore();  // the form's shortcut, if it has one, takes it
        return true;
    }
    return QLineEdit::event(event);
}

void Edit::dropEvent(QDropEvent* event) {
    // A text moved within the edit changes nothing in its length or lines.
    if (event->source() == this || !event->mimeData()->hasText() || isReadOnly()) return QLineEdit::dropEvent(event);
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    Paste(event->mimeData()->text());
    event->acceptProposedAction();
}

GroupBox::GroupBox(Area& area) : QGroupBox(&area.widget) { setFocusPolicy(Qt::NoFocus); }

Memo::Memo(Area& area) : QPlainTextEdit(&area.widget) {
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
void Memo::resizeEvent(QResizeEvent* event) {
    const qreal ratio = devicePixelRatioF();
    const int clear = ratio == std::floor(ratio) ? 0 : 1;
    if (viewportMargins().right() != clear) setViewportMargins(0, 0, clear, clear);
    QPlainTextEdit::resizeEvent(event);
}

void Memo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (edits_ <= UndoStepsKept) return;
    document()->clearUndoRedoStacks();
    edits_ = 0;
}

// Qt hands the middle-click paste whatever the selection is, even nothing when
// no program owns it; so every paste and drop comes through these two.
bool Memo::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

// The source's text is read once: its owner may be gone by a second read, and
// Qt's own insertion reads it again and fails on what it then gets.
void Memo::insertFromMimeData(const QMimeData* source) {
    if (!source) return;
    const QString pasted = source->text();
    if (pasted.isEmpty()) return;
    QTextCursor cursor = textCursor();
    // Read in place, up to where the lines are known too many.
    const QString now = document()->toRawText();
    if (auto refusal = MemoPasteRefusal(Utf16(now), static_cast<std::size_t>(cursor.selectionStart()),
                                        static_cast<std::size_t>(cursor.selectionEnd()), Utf16(pasted),
                                        CharactersPerLine(), mostLines)) {
        Refuse(this, std::move(*refusal));
        return;
    }
    cursor.insertText(QString::fromStdU16String(WithLineBreaks(Utf16(pasted), u"\n")));
    setTextCursor(cursor);
    ensureCursorVisible();
}

// How many characters of a whole number a line of the memo can hold at the most.
int Memo::CharactersPerLine() const {
    const QFontMetricsF metrics(document()->defaultFont());
    return forms::CharactersPerLine(viewport()->width() - 2 * document()->documentMargin(),
                                    [&](char16_t c) { return metrics.horizontalAdvance(QChar(c)); });
}

Choice::Choice(Area& area, TChoice& owner) : QComboBox(&area.widget) {
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);  // the wheel gives it no focus
    WatchList(*this);
    connect(this, &QComboBox::currentIndexChanged, this, [this, &owner] {
        if (!choosing && owner.OnChange) CallEventHandler(owner.OnChange);
    });
}

// A wheel turned over a drop-down that has not the focus scrolls the window
// under it, and leaves the choice as it is.
void Choice::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

Grid::Grid(Area& area, TStringGrid& owner) : QTableWidget(&area.widget) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTabKeyNavigation(false);  // Tab goes on to the next control, as from any other
    // By pixels: scrolled by whole rows, a cell brought into view at the
    // bottom could stay cut by the part of a row the view has no room for.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setVisible(false);
    horizontalHeader()->setHighlightSections(false);
    connect(this, &QTableWidget::currentCellChanged, this, [this, &owner](int row) {
        if (selecting || row < 0 || !owner.OnSelectRow) return;
        CallEventHandler([&owner, row] { owner.OnSelectRow(row); });
    });
    connect(this, &QTableWidget::cellClicked, this, [&owner](int row, int column) {
        if (owner.OnClickCell) CallEventHandler([&owner, row, column] { owner.OnClickCell(row, column); });
    });
}

QTableWidgetItem* Grid::Item(int row, int column) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    return cell;
}

void Grid::Show(const QTableWidgetItem* cell) {
    updateGeometries();
    scrollToItem(cell);
}

Rgb ToRgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}
QColor ToQColor(Rgb c) { return QColor(c.Red, c.Green, c.Blue); }

// Each background with the text colour the palette pairs it with, made
// readable where the palette's own pair is not; a mark also stands out from
// the plain and dimmed cells beside it.
void Grid::Colour(QTableWidgetItem* cell) const {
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
    const auto colour = [&colours](QPalette::ColorRole role) { return ToRgb(colours.color(role)); };
    const Rgb plain = colour(QPalette::Base);
    const Rgb dimmed = ReadableBehind(colour(QPalette::Window), colour(QPalette::WindowText));
    switch (shade) {
        case Shade::Plain: cell->setData(Qt::BackgroundRole, QVariant()); break;
        case Shade::Dimmed: cell->setBackground(ToQColor(dimmed)); break;
        case Shade::Highlighted:
        case Shade::Strong:
            cell->setBackground(ToQColor(MarkBehind(colour(back), {plain, dimmed}, ToRgb(ink), colour(QPalette::Highlight))));
            break;
    }
    cell->setForeground(ink);
}

// A new palette (the desktop's switched to high contrast) colours every cell anew.
void Grid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    // Qt leaves a header whose titles were set in the font it had then.
    if (event->type() == QEvent::FontChange) horizontalHeader()->setFont(font());
    if (event->type() != QEvent::PaletteChange) return;
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (QTableWidgetItem* cell = item(row, column); cell && cell->data(StyleRole).isValid()) Colour(cell);
        }
    }
}

// A bordered cell gets its border drawn over it, in the grid's text colour.
void Grid::paintEvent(QPaintEvent* event) {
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

}  // namespace native

using native::PartOf;
using native::Q;
using native::Utf8;

void TControl::SetHint(const std::string& hint) { part_->Widget().setToolTip(Q(hint)); }
void native::SetShown(Control& control, bool shown) { control.Widget().setVisible(shown); }
void native::LetWrap(Control& label) { static_cast<Label&>(label).mayWrap = true; }
bool TControl::Focused() const {
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == &part_->Widget() || part_->Widget().isAncestorOf(focused));
}
void TControl::SetFocus() {
    QWidget& widget = part_->Widget();
    widget.setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) edit->selectAll();
}

TLabel::TLabel(native::Area& area, bool wraps) : TControl(new native::Label(area, wraps)) {}
void TLabel::SetCaption(const std::string& caption) {
    PartOf<native::Label>(*this).setText(Q(caption));
    Recaptioned();
}
std::string TLabel::Caption() const { return Utf8(PartOf<native::Label>(*this).text()); }

TButton::TButton(native::Area& area) : TControl(new native::Button(area, *this)) {}
void TButton::SetEnabled(bool enabled) { PartOf<native::Button>(*this).setEnabled(enabled); }
bool TButton::Enabled() const { return PartOf<native::Button>(*this).isEnabled(); }
void TButton::SetCaption(const std::string& caption) { PartOf<native::Button>(*this).setText(Q(caption)); }
std::string TButton::Caption() const { return Utf8(PartOf<native::Button>(*this).text()); }
void TButton::Click() { PartOf<native::Button>(*this).click(); }

TEdit::TEdit(native::Area& area) : TControl(new native::Edit(area, *this)) {}
void TEdit::SetEnabled(bool enabled) { PartOf<native::Edit>(*this).setEnabled(enabled); }
std::string TEdit::Text() const { return Utf8(PartOf<native::Edit>(*this).text()); }
void TEdit::SetText(const std::string& text) { PartOf<native::Edit>(*this).SetText(Q(text)); }
void TEdit::SelectAll() { PartOf<native::Edit>(*this).selectAll(); }
void TEdit::SetNumeric() { PartOf<native::Edit>(*this).setInputMethodHints(Qt::ImhPreferNumbers); }

TGroupBox::TGroupBox(native::Area& area) : TControl(new native::GroupBox(area)) {}
void TGroupBox::SetCaption(const std::string& caption) { PartOf<native::GroupBox>(*this).setTitle(Q(caption)); }
std::string TGroupBox::Caption() const { return Utf8(PartOf<native::GroupBox>(*this).title()); }
native::Area& TGroupBox::Inside() const { return PartOf<native::GroupBox>(*this).inside; }

TMemo::TMemo(native::Area& area) : TControl(new native::Memo(area)) {}
const TStrings& TMemo::Lines() const { return PartOf<native::Memo>(*this).lines; }
std::string TMemo::Text() const { return Utf8(PartOf<native::Memo>(*this).toPlainText()); }
void TMemo::SetText(const std::string& text) { PartOf<native::Memo>(*this).setPlainText(Q(text)); }
void TMemo::SetMostLines(int lines) { PartOf<native::Memo>(*this).mostLines = lines; }

TChoice::TChoice(native::Area& area) : TControl(new native::Choice(area, *this)) {}

void TChoice::SetItems(const std::vector<std::string>& items) {
    native::Choice& choice = PartOf<native::Choice>(*this);
    choice.choosing = true;
    choice.clear();
    for (const std::string& item : items) choice.addItem(Q(item));
    choice.choosing = false;
}

int TChoice::ItemIndex() const { return PartOf<native::Choice>(*this).currentIndex(); }

void TChoice::SetItemIndex(int index) {
    native::Choice& choice = PartOf<native::Choice>(*this);
    choice.choosing = true;
    choice.setCurrentIndex(index);
    choice.choosing = false;
}

void TChoice::SetEnabled(bool enabled) { PartOf<native::Choice>(*this).setEnabled(enabled); }

TStringGrid::TStringGrid(native::Area& area) : TControl(new native::Grid(area, *this)) {}

void TStringGrid::SetColumnTitles(const std::vector<std::string>& titles) {
    native::Grid& grid = PartOf<native::Grid>(*this);
    if (grid.columnCount() < static_cast<int>(titles.size())) grid.setColumnCount(static_cast<int>(titles.size()));
    QStringList labels;
    for (const std::string& title : titles) labels << Q(title);
    grid.setHorizontalHeaderLabels(labels);
    grid.horizontalHeader()->setVisible(!titles.empty());
}

void TStringGrid::SetSize(int rows, int columns) {
    native::Grid& grid = PartOf<native::Grid>(*this);
    grid.clearContents();  // a grid sized anew shows nothing of what it showed
    grid.setRowCount(rows);
    grid.setColumnCount(columns);
    // A grid with no titles tells a screen reader none: Qt's own would be the
    // columns' numbers from 1, which are not the positions the cells show.
    if (grid.horizontalHeader()->isHidden()) grid.setHorizontalHeaderLabels(QStringList(columns, QString()));
}

int TStringGrid::RowCount() const { return PartOf<native::Grid>(*this).rowCount(); }

void TStringGrid::SetCell(int row, int column, const std::string& text) {
    if (QTableWidgetItem* cell = PartOf<native::Grid>(*this).Item(row, column)) cell->setText(Q(text));
}

std::string TStringGrid::Cell(int row, int column) const {
    const QTableWidgetItem* cell = PartOf<native::Grid>(*this).item(row, column);
    return cell ? Utf8(cell->text()) : std::string();
}

void TStringGrid::SetCellStyle(int row, int column, const CellStyle& style) {
    native::Grid& grid = PartOf<native::Grid>(*this);
    QTableWidgetItem* cell = grid.Item(row, column);
    if (!cell) return;
    cell->setData(native::Grid::StyleRole, static_cast<int>(style.Background));
    cell->setData(Qt::UserRole, static_cast<int>(style.Frame));
    QFont font = grid.font();
    font.setBold(style.Bold);
    cell->setFont(font);
    grid.Colour(cell);
}

void TStringGrid::SetCellDescription(int row, int column, const std::string& text) {
    if (QTableWidgetItem* cell = PartOf<native::Grid>(*this).Item(row, column)) {
        cell->setData(Qt::AccessibleTextRole, Q(text));
    }
}

void TStringGrid::SetFocusOnClick(bool focus) {
    PartOf<native::Grid>(*this).setFocusPolicy(focus ? Qt::StrongFocus : Qt::TabFocus);
}

void TStringGrid::SelectRow(int row) {
    native::Grid& grid = PartOf<native::Grid>(*this);
    grid.selecting = true;
    if (row < 0) {
        grid.clearSelection();
        grid.setCurrentCell(-1, -1);
    } else {
        grid.setCurrentCell(row, 0);
        grid.selectRow(row);
        grid.scrollToItem(grid.item(row, 0));
    }
    grid.selecting = false;
}

int TStringGrid::SelectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = PartOf<native::Grid>(*this).selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

void TStringGrid::ShowCell(int row, int column) {
    native::Grid& grid = PartOf<native::Grid>(*this);
    if (const QTableWidgetItem* cell = grid.item(row, column)) grid.Show(cell);
}

// Every row has room for a thick border clear of its text, a pixel between
// them, as the Windows list view's rows have: a framed line's frame never
// touches the tops of its brackets.
void TStringGrid::FitToContents() {
    native::Grid& grid = PartOf<native::Grid>(*this);
    grid.resizeColumnsToContents();
    grid.resizeRowsToContents();
    QFont bold = grid.font();
    bold.setBold(true);
    const int least = QFontMetrics(bold).height() + 2 * (native::Grid::ThickBorder + 1);
    for (int row = 0; row < grid.rowCount(); ++row) grid.setRowHeight(row, std::max(grid.rowHeight(row), least));
}

void TStringGrid::FitColumns(const std::vector<std::string>& widest, int from) {
    native::Grid& grid = PartOf<native::Grid>(*this);
    QFont bold = grid.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int width = 0;
    for (const std::string& text : widest) width = std::max(width, metrics.horizontalAdvance(Q(text)));
    // The margins Qt's own fitting gives a cell, and room for a thick border.
    const int thick = native::Grid::ThickBorder;
    width += 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 2 * thick;
    for (int column = std::max(from, 0); column < grid.columnCount(); ++column) grid.setColumnWidth(column, width);
    const int height = metrics.height() + 2 * (thick + 1);
    for (int row = 0; row < grid.rowCount(); ++row) grid.setRowHeight(row, height);
}

}  // namespace forms

namespace forms::native {

QWidget* Widget(const TForm* form) { return &form->Part(); }
QWidget* Widget(const TControl* control) { return &control->Part().Widget(); }
QLabel* Widget(const TLabel* label) { return &PartOf<Label>(*label); }
QPushButton* Widget(const TButton* button) { return &PartOf<Button>(*button); }
QLineEdit* Widget(const TEdit* edit) { return &PartOf<Edit>(*edit); }
QGroupBox* Widget(const TGroupBox* box) { return &PartOf<GroupBox>(*box); }
QPlainTextEdit* Widget(const TMemo* memo) { return &PartOf<Memo>(*memo); }
QComboBox* Widget(const TChoice* choice) { return &PartOf<Choice>(*choice); }
QTableWidget* Widget(const TStringGrid* grid) { return &PartOf<Grid>(*grid); }

}  // namespace forms::native
