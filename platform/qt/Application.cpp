#include "platform/qt/Application.h"

#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

#include "platform/qt/Accessibility.h"
#include "platform/EventHandlers.h"
#include "platform/qt/Form.h"

namespace forms {

TApplication* Application = nullptr;

namespace {

QString programPath;

// The default error display: a modal box with the stop icon and one OK button.
std::unique_ptr<QMessageBox> ErrorBox(const QString& title) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title, QString(), QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    return box;
}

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
                     "%s: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Start it from a desktop session, or under a virtual X server: xvfb-run %s "
                     "(xvfb-run comes with the package xvfb).\n",
                     qPrintable(name), qPrintable(programPath));
    } else {
        std::fprintf(stderr, "%s: the window system could not be started:\n%s", qPrintable(name),
                     qPrintable(startupReport));
    }
    std::_Exit(1);
}

}  // namespace

namespace detail {
ProgramArguments::ProgramArguments(const char* name) : program(name ? name : "dichotomie") {
    argv[0] = program.data();
    programPath = QString::fromLocal8Bit(program.c_str());
    qInstallMessageHandler(StartupMessages);
}
}  // namespace detail

TApplication::TApplication(const char* executable)
    : detail::ProgramArguments(executable), QApplication(argc, argv) {
    qInstallMessageHandler(nullptr);
    title_ = TitleFromExecutable(QCoreApplication::applicationFilePath());
    setApplicationName(title_);
    setDesktopFileName(QStringLiteral("org.dichotomie.dichotomie"));
    InstallAccessibility();
    SetErrorDisplay([this](const std::string& message) { ShowException(message); });
    Application = this;
}

TApplication::~TApplication() {
    SetErrorDisplay(nullptr);
    forms_.clear();  // the forms go before Qt does
    errorBox_.reset();
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    if (!mainForm_) mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

int TApplication::Run() {
    if (mainForm_) mainForm_->show();
    return exec();
}

void TApplication::SetIcon(const TIcon& icon) { setWindowIcon(QtIcon(icon)); }

QIcon QtIcon(const TIcon& icon) {
    QIcon shown;
    for (const char* const* image : icon.Images) shown.addPixmap(QPixmap(image));
    return shown;
}

void TApplication::ShowException(const std::string& message) {
    if (OnException) {
        OnException(message);
        return;
    }
    // A new box for every error would cost Qt's xcb platform about a kilobyte
    // that it never gives back, so one box serves them all.
    if (!errorBox_) errorBox_ = ErrorBox(title_);
    std::unique_ptr<QMessageBox> spare;
    QMessageBox* box = errorBox_.get();
    if (box->isVisible()) {  // an error raised while the box is up
        spare = ErrorBox(title_);
        box = spare.get();
    }
    box->setText(DisplayedMessage(message));
    box->exec();
}

QString DisplayedMessage(const std::string& message) { return QString::fromStdString(ShownMessage(message)); }

QString TitleFromExecutable(const QString& path) {
    QString name = QFileInfo(path).fileName();
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0) name.truncate(stop);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

}  // namespace forms
