#include "platform/qt/Form.h"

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

#include "platform/qt/Controls.h"
#include "platform/EventHandlers.h"
#include "platform/Exception.h"
#include "platform/Placement.h"

namespace forms {

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The key sequences that stand for a key; the first is the one a menu shows.
std::vector<QKeySequence> QtKeys(Key key) {
    switch (key) {
        case Key::Left: return {QKeySequence(Qt::Key_Left)};
        case Key::Right: return {QKeySequence(Qt::Key_Right)};
        case Key::Home: return {QKeySequence(Qt::Key_Home)};
        case Key::End: return {QKeySequence(Qt::Key_End)};
        case Key::Escape: return {QKeySequence(Qt::Key_Escape)};
        case Key::F2: return {QKeySequence(Qt::Key_F2)};
        case Key::P: return {QKeySequence(Qt::Key_P)};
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

int ScreenDpi(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

}  // namespace

TForm::TForm(const FormDescription& description, TForm* owner)
    : QWidget(owner, owner ? Qt::Window : Qt::WindowFlags()),
      description_(description),
      screenDpi_(ScreenDpi(*this)),
      designDpi_(description.PixelsPerInch > 0 ? description.PixelsPerInch : 96),
      outerSize_(description.ScalesOuterSize ? QSize(Scale(description.Bounds.Width), Scale(description.Bounds.Height))
                                             : QSize(description.Bounds.Width, description.Bounds.Height)) {
    if (const std::string_view fault = DescriptionFault(description); !fault.empty()) {
        throw std::logic_error("form " + std::string(description.Name) + ": " + std::string(fault));
    }
    setObjectName(Q(description.Name));
    setWindowTitle(Q(description.Caption));

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(RoleOf(description.Color)));
    setPalette(palette);
    setAutoFillBackground(true);

    QFont font;
    font.setFamilies({Q(description.Font.Name), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, Scale(std::abs(description.Font.Height))));
    setFont(font);

    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("client"));
    scroller_->setWidget(client_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller_);

    CreateControls(description);
    LinkLabels(description);
    BuildTabChain(description);

    // Where it was designed to open, unless that would put part of it off the
    // screen: then within the screen, scrolling what does not fit.
    const Bounds placed = FitIn({description.Bounds.Left, description.Bounds.Top, outerSize_.width(),
                                 outerSize_.height()},
                                Of(AvailableTo(*this)));
    outerSize_ = QSize(placed.Width, placed.Height);
    move(placed.Left, placed.Top);
    resize(outerSize_);

    // The focused control is scrolled into view, however it got the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && client_->isAncestorOf(now)) scroller_->ensureWidgetVisible(now, 0, 0);
    });
}

void TForm::OnKey(Key key, std::function<void()> handler) {
    for (const QKeySequence& sequence : QtKeys(key)) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [handler] { CallEventHandler(handler); });
    }
}

void TForm::AddContextMenu(std::span<const std::string_view> controls, std::string_view caption, Key shown,
                           std::function<void()> handler) {
    auto* action = new QAction(Q(caption), this);
    action->setShortcut(QtKeys(shown).front());  // shown in the menu; the key itself is OnKey's
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { CallEventHandler(handler); });
    for (const std::string_view name : controls) {
        QWidget* target = name.empty() ? client_ : Control<QWidget>(name);
        target->setContextMenuPolicy(Qt::ActionsContextMenu);
        target->addAction(action);
    }
}

TTimer::TTimer(TForm& form) : timer_(new QTimer(&form)) {
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Tick(); });
}
void TTimer::SetInterval(int milliseconds) { timer_->setInterval(milliseconds); }
int TTimer::Interval() const { return timer_->interval(); }
void TTimer::Start() { timer_->start(); }
void TTimer::Stop() { timer_->stop(); }
bool TTimer::Running() const { return timer_->isActive(); }
void TTimer::Tick() {
    if (OnTimer) CallEventHandler(OnTimer);
}

void TForm::CopyText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) throw Exception("Le presse-papiers n'est pas disponible.");
    clipboard->setText(Q(text));
}

void TForm::Later(std::function<void()> handler) {
    QTimer::singleShot(0, this, [handler = std::move(handler)] { CallEventHandler(handler); });
}

void TForm::ShowBeside(TForm& other) {
    if (!placedBeside_) {
        placedBeside_ = true;
        const QRect outer = frameGeometry();
        const SideBySide placed = PlaceBeside(Of(outer), Of(other.frameGeometry()), Of(AvailableTo(other)));
        const Bounds& w = placed.Window;
        outerSize_ = QSize(w.Width, w.Height);  // what the frame, once known, is taken from
        if (outerSize_ != outer.size()) resize(outerSize_ - (outer.size() - geometry().size()));
        move(w.Left, w.Top);
        if (QPoint(placed.Other.Left, placed.Other.Top) != other.frameGeometry().topLeft()) {
            other.move(placed.Other.Left, placed.Other.Top);
        }
    }
    show();
    raise();
    activateWindow();
}

int TForm::Scale(int designed) const { return Scaled(designed, screenDpi_, designDpi_, zoom_); }

void TForm::SetZoom(int percent) {
    percent = std::clamp(percent, 25, 400);
    if (percent == zoom_) return;
    zoom_ = percent;
    PlaceControls();
    // The outer size grows or shrinks with the controls, from where the window is, within the screen.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize designed = description_.ScalesOuterSize
                               ? QSize(Scale(description_.Bounds.Width), Scale(description_.Bounds.Height))
                               : QSize(description_.Bounds.Width, description_.Bounds.Height);
    const Bounds placed = FitIn({frameGeometry().x(), frameGeometry().y(), designed.width(), designed.height()},
                                Of(AvailableTo(*this)));
    outerSize_ = QSize(placed.Width, placed.Height);
    move(placed.Left, placed.Top);
    resize(outerSize_ - (isVisible() ? frame : QSize()));
}

void TForm::PlaceControls() {
    QFont font = this->font();
    font.setPixelSize(std::max(1, Scale(std::abs(description_.Font.Height))));
    setFont(font);
    QRect extent;
    for (const ControlDescription& row : description_.Controls) {
        QWidget* control = Control<QWidget>(row.Name);
        int width = Scale(row.Bounds.Width);
        if (row.Kind == ControlKind::Label) width = control->fontMetrics().horizontalAdvance(static_cast<QLabel*>(control)->text());
        control->setGeometry(Scale(row.Bounds.Left), Scale(row.Bounds.Top), width, Scale(row.Bounds.Height));
        if (row.Parent.empty()) extent = extent.united(control->geometry());
    }
    client_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

void TForm::CreateControls(const FormDescription& description) {
    QRect extent;
    for (const ControlDescription& row : description.Controls) {
        QWidget* parent = row.Parent.empty() ? client_ : Control<QWidget>(row.Parent);
        const QString caption = Q(row.Caption);
        QWidget* control = nullptr;
        int width = Scale(row.Bounds.Width);
        switch (row.Kind) {
            case ControlKind::Label: {
                auto* label = new TLabel(parent);
                label->setText(caption);
                width = label->fontMetrics().horizontalAdvance(caption);  // a label takes its text's width
                control = label;
                break;
            }
            case ControlKind::Button: {
                auto* button = new TButton(parent);
                button->setText(caption);
                control = button;
                break;
            }
            case ControlKind::Edit: control = new TEdit(parent); break;
            case ControlKind::GroupBox: {
                auto* box = new TGroupBox(parent);
                box->setTitle(caption);
                control = box;
                break;
            }
            case ControlKind::Memo: control = new TMemo(parent); break;
            case ControlKind::Text: {
                auto* text = new TLabel(parent);
                text->setText(caption);
                text->setWordWrap(true);
                control = text;
                break;
            }
            case ControlKind::Grid: control = new TStringGrid(parent); break;
            case ControlKind::Choice: control = new TChoice(parent); break;
        }
        control->setObjectName(Q(row.Name));
        if (!row.Hint.empty()) control->setToolTip(Q(row.Hint));
        control->setGeometry(Scale(row.Bounds.Left), Scale(row.Bounds.Top), width, Scale(row.Bounds.Height));
        if (parent == client_) extent = extent.united(control->geometry());
        controls_.emplace(std::string(row.Name), control);
    }
    client_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

void TForm::LinkLabels(const FormDescription& description) {
    for (const ControlDescription& row : description.Controls) {
        if (row.Kind != ControlKind::Label || row.FocusControl.empty()) continue;
        auto* label = Control<QLabel>(row.Name);
        QWidget* target = Control<QWidget>(row.FocusControl);
        label->setBuddy(target);
        target->setAccessibleName(label->text());
    }
    // A control no label names is named by the group box around it.
    for (const ControlDescription& row : description.Controls) {
        QWidget* control = Control<QWidget>(row.Name);
        auto* box = qobject_cast<QGroupBox*>(control->parentWidget());
        if (box && control->focusPolicy() != Qt::NoFocus && control->accessibleName().isEmpty()) {
            control->setAccessibleName(box->title());
        }
    }
}

void TForm::BuildTabChain(const FormDescription& description) {
    std::vector<QWidget*> chain;
    for (const std::string_view name : TabChain(description)) chain.push_back(Control<QWidget>(name));
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
    if (!chain.empty()) chain.front()->setFocus();
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitFrame();
}

void TForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FitFrame();  // a window manager reports the frame when it has put one around the window
}

// The described size includes the frame, but Qt sizes the client area: once the
// frame is known, the client is made smaller by it, once.
void TForm::FitFrame() {
    if (frameFitted_ || !isVisible()) return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0) return;
    frameFitted_ = true;
    resize(outerSize_ - frame);
}

}  // namespace forms
