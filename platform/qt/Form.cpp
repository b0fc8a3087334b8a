#include "platform/qt/Parts.h"

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QClipboard>
#include <QGuiApplication>
#include <QApplication>
#include <QFontMetrics>
#include <QShortcut>
#include <QTimer>
#include <QScreen>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QMoveEvent>
#include <QCloseEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/EventHandlers.h"
#include "platform/Exception.h"
#include "platform/Messages.h"

namespace forms {

using native::Q;

namespace {

// The key sequences that stand for a key; the first is the one a menu shows.
std::vector<QKeySequence> QtKeys(Key key) {
    switch (key) {
        case Key::Left: return {QKeySequence(Qt::Key_Left)};
        case Key::Right: return {QKeySequence(Qt::Key_Right)};
        case Key::Home: return {QKeySequence(Qt::Key_Home)};
        case Key::End: return {QKeySequence(Qt::Key_End)};
        case Key::Escape: return {QKeySequence(Qt::Key_Escape)};
        case Key::F2: return {QKeySequence(Qt::Key_F2)};
        case Key::F3: return {QKeySequence(Qt::Key_F3)};
        case Key::F4: return {QKeySequence(Qt::Key_F4)};
        case Key::Less: return {QKeySequence(Qt::Key_Less)};
        case Key::Greater: return {QKeySequence(Qt::Key_Greater)};
        case Key::Equal: return {QKeySequence(Qt::Key_Equal)};
        case Key::P: return {QKeySequence(Qt::Key_P)};
        case Key::Space: return {QKeySequence(Qt::Key_Space)};
        case Key::CtrlC: return {QKeySequence(Qt::CTRL | Qt::Key_C)};
        case Key::CtrlPlus:
            return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus), QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)};
        case Key::CtrlMinus:
            return {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)};
        case Key::Ctrl0: return {QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)};
    }
    return {};
}

QPalette::ColorRole RoleOf(SystemColor color) {
    switch (color) {
        case SystemColor::BtnFace: return QPalette::Button;
        case SystemColor::Window: return QPalette::Window;
    }
    return QPalette::Window;
}

Bounds Of(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QRect AvailableTo(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    return screen ? screen->availableGeometry() : QRect();
}

int DpiOf(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

}  // namespace

namespace native {

// Deleting needs the complete types, which Parts.h provides here.
void Disposer::operator()(Form* part) const { delete part; }
void Disposer::operator()(Timer* part) const { delete part; }

namespace {

Qt::WindowFlags WindowFlagsOf(const TForm& form) {
    // A form without an owner has no parent widget, so Qt makes it a window with the default
    // buttons.
    if (!form.Owner()) return {};
    if (form.HasMinimizeButton()) return Qt::Window;
    // CustomizeWindowHint turns the default buttons off, so the ones wanted are listed and
    // minimize is left out.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
}

// Tab moves the focus without scrolling here: the window scrolls to where the
// user moved it (TForm::Finish), not to where a disabled control handed it on.
class Scroller final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// A drop-down list open keeps its keys: the key that closes it (Escape, or
// Enter choosing) is no window's key, though Qt matches the window's
// shortcuts with it once the list has gone. Set as a list hides, until the
// events waiting then are handled.
bool listJustClosed = false;

class ListWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && !listJustClosed) {
            listJustClosed = true;
            QTimer::singleShot(0, [] { listJustClosed = false; });
        }
        return false;
    }
};

bool IsModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

// The window's bound keys go to their shortcuts, and reach no control; what
// else reaches its focused control is the form's OnOtherKey, but Enter or
// Space on a button.
class OtherKeys final : public QObject {
public:
    explicit OtherKeys(Form& window) : QObject(&window), window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != &window_ || !window_.form.OnOtherKey) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool presses = (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
                             qobject_cast<QAbstractButton*>(widget) != nullptr;
        if (!IsModifier(key) && !presses) CallEventHandler(window_.form.OnOtherKey);
        return false;
    }

private:
    Form& window_;
};

}  // namespace

bool ListJustClosed() { return listJustClosed; }

void WatchList(QComboBox& choice) { choice.view()->window()->installEventFilter(new ListWatch(&choice)); }

Form::Form(TForm& owner)
    : QWidget(owner.Owner() ? &owner.Owner()->Part() : nullptr, WindowFlagsOf(owner)),
      form(owner),
      screenDpi(DpiOf(*this)) {
    const FormDescription& description = form.Description();
    setObjectName(Q(description.Name));
    setWindowTitle(Q(description.Caption));
    new OtherKeys(*this);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(RoleOf(description.Color)));
    setPalette(palette);
    setAutoFillBackground(true);

    QFont font;
    font.setFamilies({Q(description.Font.Name), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, Scaled(std::abs(description.Font.Height), screenDpi, owner.DesignDpi())));
    setFont(font);

    scroller = new Scroller(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    scroller->setWidget(client);
    clientArea = std::make_unique<Area>(*client);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
}

QRect Form::Available() const { return AvailableTo(*this); }

Bounds OuterBounds(const Form& form) { return Of(form.frameGeometry()); }
Bounds WorkArea(const Form& form) { return Of(form.Available()); }
bool Showing(const Form& form) { return form.isVisible(); }
int ScreenDpi(const Form& form) { return form.screenDpi; }
bool StretchesDenserScreens() { return false; }  // Qt lays windows out in its own pixels
// Qt sizes the client area: the frame, once known, is taken off; until then
// the whole size is the client's, and the frame is taken off once it is known
// (FitFrame).
void SetOuterBounds(Form& form, const Bounds& bounds) {
    const QSize frame = form.frameGeometry().size() - form.geometry().size();
    form.outerSize = QSize(bounds.Width, bounds.Height);
    form.move(bounds.Left, bounds.Top);
    form.resize(form.outerSize - frame);
}

void SetFontPixels(Form& form, int pixels) {
    QFont font = form.font();
    font.setPixelSize(pixels);
    form.setFont(font);
}

int TextWidth(const Control& label) {
    const auto& shown = static_cast<const QLabel&>(const_cast<Control&>(label).Widget());
    return shown.fontMetrics().horizontalAdvance(shown.text());
}

int TextHeight(const Control& text, int width) {
    auto& shown = static_cast<QLabel&>(const_cast<Control&>(text).Widget());
    if (shown.text().isEmpty()) return 0;
    // A label that may wrap wraps only where placed narrower than its text:
    // measured wrapped, as it will be then.
    const bool was = shown.wordWrap();
    shown.setWordWrap(true);
    const int height = std::max(0, shown.heightForWidth(width));
    shown.setWordWrap(was);
    return height;
}

// A label that may wrap does so only where narrower than its text: as wide
// as its text, it would wrap at a fraction of a pixel short.
void PlaceControl(Control& control, ControlKind, const Bounds& b) {
    if (auto* label = dynamic_cast<Label*>(&control); label && label->mayWrap) {
        label->setWordWrap(TextWidth(control) > b.Width);
    }
    control.Widget().setGeometry(b.Left, b.Top, b.Width, b.Height);
}

Bounds Inside(const Form& form) { return {0, 0, form.width(), form.height()}; }  // the scroller fills it

int ScrollBarWidth(const Form& form) { return form.scroller->verticalScrollBar()->sizeHint().width(); }

void SetExtent(Form& form, int width, int height) {
    form.client->setMinimumSize(width, height);
    // The scroll area fits its bars and the client to it now, not when the events waiting are handled.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(form.scroller, &request);
}

int GridColumnWidth(const Control& grid, int column) {
    const auto& view = static_cast<const QTableWidget&>(const_cast<Control&>(grid).Widget());
    return column < view.columnCount() ? view.columnWidth(column) : 0;
}

int GridViewWidth(const Control& grid, bool besideBar) {
    const auto& view = static_cast<const QTableWidget&>(const_cast<Control&>(grid).Widget());
    return view.width() - 2 * view.frameWidth() - (besideBar ? view.verticalScrollBar()->sizeHint().width() : 0);
}

int GridContentHeight(const Control& grid) {
    const auto& view = static_cast<const QTableWidget&>(const_cast<Control&>(grid).Widget());
    const int titles = view.horizontalHeader()->isHidden() ? 0 : view.horizontalHeader()->height();
    // A bar across where its columns are wider than it, from their widths now
    // (the view shows its bars once it has laid them out).
    const int inside = view.width() - 2 * view.frameWidth();
    const int across = view.horizontalHeader()->length() > inside ? view.horizontalScrollBar()->sizeHint().height() : 0;
    return view.verticalHeader()->length() + titles + 2 * view.frameWidth() + across;
}

int GridRowHeight(const Control& grid) {
    const auto& view = static_cast<const QTableWidget&>(const_cast<Control&>(grid).Widget());
    return view.rowCount() > 0 ? view.rowHeight(0) : 0;
}

void ScrollHome(Form& form) {
    form.scroller->horizontalScrollBar()->setValue(0);
    form.scroller->verticalScrollBar()->setValue(0);
}

void ScrollIntoView(Form& form, Control& control) { form.scroller->ensureWidgetVisible(&control.Widget(), 0, 0); }

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (form.Flows()) form.Lay();
}

void Form::closeEvent(QCloseEvent* event) {
    CallEventHandler([this] { form.Closing(); });
    QWidget::closeEvent(event);
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitFrame();
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FitFrame();  // a window manager reports the frame when it has put one around the window
}

// The described size includes the frame, but Qt sizes the client area: once the
// frame is known, the client is made smaller by it, once.
void Form::FitFrame() {
    // Runs on every move, so without the flag a later move would undo a size the user chose.
    if (frameFitted || !isVisible()) return;
    const QSize frame = frameGeometry().size() - geometry().size();
    // No frame reported yet: the flag stays unset and a later show or move tries again.
    if (frame.width() <= 0 && frame.height() <= 0) return;
    frameFitted = true;
    resize(outerSize - frame);
}

}  // namespace native

void TForm::Open() { part_.reset(new native::Form(*this)); }

native::Area& TForm::ClientArea() const { return *part_->clientArea; }

void TForm::Made(const ControlDescription& row, TControl& control) {
    control.Part().Widget().setObjectName(Q(row.Name));
}

void TForm::Finish() {
    native::Form& window = *part_;
    // A label names the control it labels to assistive technology, and Alt
    // with its mark goes there.
    for (const ControlDescription& row : description_.Controls) {
        if (row.Kind != ControlKind::Label || row.FocusControl.empty()) continue;
        auto& label = static_cast<QLabel&>(Control<TLabel>(row.Name)->Part().Widget());
        QWidget& target = Control<TControl>(row.FocusControl)->Part().Widget();
        label.setBuddy(&target);
        target.setAccessibleName(label.text());
    }
    // A control no label names is named by the group box around it.
    for (const ControlDescription& row : description_.Controls) {
        QWidget& control = Control<TControl>(row.Name)->Part().Widget();
        auto* box = qobject_cast<QGroupBox*>(control.parentWidget());
        if (box && control.focusPolicy() != Qt::NoFocus && control.accessibleName().isEmpty()) {
            control.setAccessibleName(box->title());
        }
    }
    std::vector<QWidget*> chain;
    for (const std::string_view name : TabChain(description_)) chain.push_back(&Control<TControl>(name)->Part().Widget());
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
    if (!chain.empty()) chain.front()->setFocus();

    // A control the user moves the focus to within the window is scrolled
    // into view, however they moved it; a window made active keeps its view
    // (one opened shows its top-left corner, wherever its first control is),
    // and so does one whose focused control was disabled.
    QObject::connect(qApp, &QApplication::focusChanged, &window, [&window](QWidget* was, QWidget* now) {
        if (was && now && was->isEnabled() && window.client->isAncestorOf(was) && window.client->isAncestorOf(now)) {
            window.scroller->ensureWidgetVisible(now, 0, 0);
        }
    });
}

void TForm::OnKey(Key key, std::function<void()> handler) {
    for (const QKeySequence& sequence : QtKeys(key)) {
        auto* shortcut = new QShortcut(sequence, part_.get());
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, shortcut, [handler, key] {
            if (native::ListJustClosed()) return;
            auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            if (button && KeyPressesButton(key)) return button->click();  // the button's key, not the window's
            CallEventHandler(handler);
        });
    }
}

void TForm::AddContextMenu(std::span<const std::string_view> controls, std::string_view caption, Key shown,
                           std::function<void()> handler) {
    auto* action = new QAction(Q(caption), part_.get());
    action->setShortcut(QtKeys(shown).front());  // shown in the menu; the key itself is OnKey's
    action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::triggered, action, [handler = std::move(handler)] { CallEventHandler(handler); });
    // One action, owned by the window, is shared by the named controls. Qt builds each menu from
    // the widget's list of actions, so repeated calls add entries in call order.
    for (const std::string_view name : controls) {
        QWidget* target = name.empty() ? part_->client : &Control<TControl>(name)->Part().Widget();
        target->setContextMenuPolicy(Qt::ActionsContextMenu);
        target->addAction(action);
    }
}

TTimer::TTimer(TForm& form) : part_(new native::Timer(&form.Part())) {
    // The lambda holds this TTimer's address, so the object must stay where it is while its part
    // exists.
    QObject::connect(part_.get(), &QTimer::timeout, part_.get(), [this] { Tick(); });
}
void TTimer::SetInterval(int milliseconds) { part_->setInterval(milliseconds); }
int TTimer::Interval() const { return part_->interval(); }
void TTimer::Start() { part_->start(); }
void TTimer::Stop() { part_->stop(); }
bool TTimer::Running() const { return part_->isActive(); }
void TTimer::Tick() {
    // An unset OnTimer is skipped, so the timer may run before a handler is assigned.
    if (OnTimer) CallEventHandler(OnTimer);
}

void TForm::CopyText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) throw Exception(std::string(messages::ClipboardUnavailable));
    clipboard->setText(Q(text));
}

void TForm::Later(std::function<void()> handler) {
    // A zero timeout fires on return to the event loop; with the window as context, Qt drops the
    // call if the window is destroyed first.
    QTimer::singleShot(0, part_.get(), [handler = std::move(handler)] { CallEventHandler(handler); });
}

void TForm::Show() {
    // Shown first, since a hidden window cannot be activated; raise brings forward one that is
    // already open behind others.
    part_->show();
    part_->raise();
    part_->activateWindow();
}

// The constructor does not ask Qt to delete on close, so closing hides the window and Show can
// bring it back.
void TForm::Close() { part_->close(); }

}  // namespace forms
