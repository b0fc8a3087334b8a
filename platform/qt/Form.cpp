/*
 * Gives the layer's forms and timers their Qt side: a TForm drives a native::Form, a top-level
 * widget whose controls sit on a client widget inside a scroll area. Open must come first, as the
 * other calls use the window it builds; Finish then looks the controls up by name, so they must
 * exist by then. Lengths are scaled from the description, while the outer size waits in outerSize
 * until the window's frame is known and can be deducted. Keys, menu entries, timer ticks and
 * postponed handlers reach the program through CallEventHandler.
 */
#include "platform/qt/Parts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QApplication>
#include <QFontMetrics>
#include <QShortcut>
#include <QTimer>
#include <QScreen>
#include <QScrollArea>
#include <QMoveEvent>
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
        case Key::Less: return {QKeySequence(Qt::Key_Less)};
        case Key::Greater: return {QKeySequence(Qt::Key_Greater)};
        case Key::Equal: return {QKeySequence(Qt::Key_Equal)};
        case Key::P: return {QKeySequence(Qt::Key_P)};
        case Key::CtrlC: return {QKeySequence(Qt::CTRL | Qt::Key_C)};
        case Key::CtrlPlus:
            // Qt matches modifiers exactly, so the plus typed with or without Shift and the one on
            // the keypad are separate sequences. OnKey makes a shortcut for each.
            return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus), QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)};
        case Key::CtrlMinus:
            return {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)};
        case Key::Ctrl0: return {QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)};
    }
    // OnKey does nothing for an empty list, but AddContextMenu takes its front(), so a key shown
    // in a menu needs a case above.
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

}  // namespace

Form::Form(TForm& owner)
    : QWidget(owner.Owner() ? &owner.Owner()->Part() : nullptr, WindowFlagsOf(owner)),
      form(owner),
      screenDpi(DpiOf(*this)) {
    const FormDescription& description = form.Description();
    setObjectName(Q(description.Name));
    setWindowTitle(Q(description.Caption));

    QPalette palette = this->palette();
    // The automatic background fill paints with the Window role, so the described colour is copied
    // into it whichever role it comes from.
    palette.setColor(QPalette::Window, palette.color(RoleOf(description.Color)));
    setPalette(palette);
    setAutoFillBackground(true);

    QFont font;
    font.setFamilies({Q(description.Font.Name), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    // The sign of Height is dropped, and the minimum of 1 is there because Qt refuses a pixel size
    // of zero. A height of -12 designed at 96 DPI becomes 18 pixels on a 144 DPI screen.
    font.setPixelSize(std::max(1, Scaled(std::abs(description.Font.Height), screenDpi, owner.DesignDpi())));
    setFont(font);

    scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    // The client grows with the window but not below the minimum size PlaceControls gives it;
    // below that, scroll bars appear.
    scroller->setWidgetResizable(true);
    client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    // Made without a parent, the client belongs to the scroll area from here on.
    scroller->setWidget(client);
    clientArea = std::make_unique<Area>(*client);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
}

QRect Form::Available() const { return AvailableTo(*this); }

Bounds OuterBounds(const Form& form) { return Of(form.frameGeometry()); }
Bounds WorkArea(const Form& form) { return Of(form.Available()); }
int ScreenDpi(const Form& form) { return form.screenDpi; }
bool StretchesDenserScreens() { return false; }  // Qt lays windows out in its own pixels
void LayControls(Form& form) { form.PlaceControls(); }

// Qt sizes the client area: the frame, once known, is taken off; until then
// the whole size is the client's, and the frame is taken off once it is known
// (FitFrame).
void SetOuterBounds(Form& form, const Bounds& bounds) {
    // Zero while no frame is known. With a 10 by 40 frame, an outer size of 800 by 600 leaves a
    // client of 790 by 560.
    const QSize frame = form.frameGeometry().size() - form.geometry().size();
    form.outerSize = QSize(bounds.Width, bounds.Height);
    form.move(bounds.Left, bounds.Top);
    form.resize(form.outerSize - frame);
}

void Form::PlaceControls() {
    QFont font = this->font();
    font.setPixelSize(std::max(1, form.Scale(std::abs(form.Description().Font.Height))));
    // Set before the loop, because controls inherit this font and the label widths below are
    // measured with it.
    setFont(font);
    QRect extent;
    for (const ControlDescription& row : form.Description().Controls) {
        QWidget& control = form.Control<TControl>(row.Name)->Part().Widget();
        int width = form.Scale(row.Bounds.Width);
        if (row.Kind == ControlKind::Label) {  // a label takes its text's width
            width = control.fontMetrics().horizontalAdvance(static_cast<QLabel&>(control).text());
        }
        control.setGeometry(form.Scale(row.Bounds.Left), form.Scale(row.Bounds.Top), width, form.Scale(row.Bounds.Height));
        // A control inside a group box has coordinates relative to that box, so only controls
        // directly on the client count towards its extent.
        if (row.Parent.empty()) extent = extent.united(control.geometry());
    }
    // QRect::right() is left + width - 1: a control at 10 that is 100 wide ends at 109 and needs
    // 110 pixels. With no controls the null rectangle gives -1, hence 0.
    client->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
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
        // Set before the group box loop below, which fills in empty names only, so a label's text
        // wins over a box's title.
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
    // Each call places one widget after the previous, so the pairs must run from the front: A, B,
    // C gives A-B, then B-C. Writing i + 1 < size() keeps an empty chain from wrapping below zero.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
    if (!chain.empty()) chain.front()->setFocus();

    window.PlaceControls();

    // The focused control is scrolled into view, however it got the focus.
    QObject::connect(qApp, &QApplication::focusChanged, &window, [&window](QWidget*, QWidget* now) {
        if (now && window.client->isAncestorOf(now)) window.scroller->ensureWidgetVisible(now, 0, 0);
    });
}

void TForm::OnKey(Key key, std::function<void()> handler) {
    for (const QKeySequence& sequence : QtKeys(key)) {
        // The window owns the shortcut. Registering the same key twice on one window makes Qt
        // report it as ambiguous instead of emitting activated.
        auto* shortcut = new QShortcut(sequence, part_.get());
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, shortcut, [handler] { CallEventHandler(handler); });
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
    if (!clipboard) throw Exception("Le presse-papiers n'est pas disponible.");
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
