#include "platform/qt/Native.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

#include "platform/qt/Accessibility.h"
#include "platform/ErrorText.h"
#include "platform/Title.h"
#include "platform/EventHandlers.h"
#include "platform/qt/Parts.h"

namespace forms {

// The default error display: a modal box with the stop icon and one OK button,
// where Ctrl+C copies the message whole, however much of it is shown.
class native::ErrorBox : public QMessageBox {
public:
    explicit ErrorBox(const QString& title) : QMessageBox(QMessageBox::Critical, title, QString(), QMessageBox::Ok) {
        setWindowModality(Qt::ApplicationModal);
        setTextFormat(Qt::PlainText);
    }
    void Show(const ShownError& error) {
        full_ = QString::fromStdString(error.Full);
        setText(QString::fromStdString(error.Note.empty() ? error.Text : error.Text + "\n\n" + error.Note));
        exec();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(full_);
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    QString full_;
};

namespace {

QString programPath;

// Whether there is plainly no display to reach: X needs DISPLAY, and Qt's own
// choice of platform needs DISPLAY or WAYLAND_DISPLAY. Any other platform asked
// for (Wayland among them) reports its own failure best.
bool NoDisplayToReach() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool noX = qEnvironmentVariableIsEmpty("DISPLAY");
    if (platform.isEmpty()) return noX && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return platform.startsWith("xcb") && noX;
}

QString startupReport;  // what Qt said while it started

// Installed only while Qt starts. When Qt fails there, the program ends with a
// clear report: one line when there is no display at all, otherwise what Qt
// said (it names the display or the plugin that failed).
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    startupReport += message + QLatin1Char('\n');
    if (type != QtFatalMsg) return;
    const QString name = QFileInfo(programPath).fileName();
    if (NoDisplayToReach()) {
        std::fprintf(stderr,
                     "%s: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                     "start it from a desktop session, or under a virtual X server: xvfb-run %s "
                     "(xvfb-run comes with the package xvfb).\n",
                     qPrintable(name), qPrintable(programPath));
    } else {
        std::fprintf(stderr, "%s: the window system could not be started:\n%s", qPrintable(name),
                     qPrintable(startupReport));
    }
    std::_Exit(1);
}

// Without a session bus, the D-Bus library would start one of its own
// (dbus-launch), which outlives the program. The program does without one then.
void NoBusOfItsOwn() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime) + QStringLiteral("/bus"))) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace

namespace native {

void Disposer::operator()(Application* part) const { delete part; }

ProgramArguments::ProgramArguments(const char* name) : program(name ? name : "dichotomie") {
    NoBusOfItsOwn();
    argv[0] = program.data();
    programPath = QString::fromLocal8Bit(program.c_str());
    qInstallMessageHandler(StartupMessages);
}

Application::Application(const char* executable) : ProgramArguments(executable), QApplication(argc, argv) {
    qInstallMessageHandler(nullptr);
}

Application::~Application() = default;

QIcon QtIcon(const TIcon& icon) {
    QIcon shown;
    for (const char* const* image : icon.Images) shown.addPixmap(QPixmap(image));
    return shown;
}

QString DisplayedMessage(const std::string& message) { return QString::fromStdString(ShownMessage(message)); }

}  // namespace native

TApplication::TApplication(const char* executable) : part_(new native::Application(executable)) {
    title_ = TitleFromExecutable(QCoreApplication::applicationFilePath().toStdString());
    part_->setApplicationName(native::Q(title_));
    part_->setDesktopFileName(QStringLiteral("org.dichotomie.dichotomie"));
    InstallAccessibility();
    SetErrorDisplay([this](const Exception& error) { ShowException(error); });
    Application = this;
}

TApplication::~TApplication() {
    SetErrorDisplay(nullptr);
    forms_.clear();  // the forms go before Qt does
    part_->errorBox.reset();
    if (Application == this) Application = nullptr;
}

int TApplication::Run() {
    if (mainForm_) mainForm_->Show();
    return QApplication::exec();
}

void TApplication::SetIcon(const TIcon& icon) { QApplication::setWindowIcon(native::QtIcon(icon)); }

void TApplication::ShowException(const Exception& error) {
    if (OnException) {
        OnException(error.Message());
        return;
    }
    // A new box for every error would cost Qt's xcb platform about a kilobyte
    // that it never gives back, so one box serves them all.
    const QString title = native::Q(title_);
    std::unique_ptr<native::ErrorBox>& errorBox = part_->errorBox;
    if (!errorBox) errorBox = std::make_unique<native::ErrorBox>(title);
    std::unique_ptr<native::ErrorBox> spare;
    native::ErrorBox* box = errorBox.get();
    if (box->isVisible()) {  // an error raised while the box is up
        spare = std::make_unique<native::ErrorBox>(title);
        box = spare.get();
    }
    box->Show(ShowError(error));
}

}  // namespace forms
