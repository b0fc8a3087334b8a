#include "Application.h"

#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

#include "Accessibility.h"
#include "Exception.h"
#include "Form.h"

namespace forms {

TApplication* Application = nullptr;

namespace {

QString programPath;

// Installed only while Qt starts. Qt fails there when it reaches no display:
// the program then ends with one clear line instead of Qt's own report, and
// the warnings that lead up to it are left out.
// The default error display: a modal box with the stop icon and one OK button.
void ErrorBox(const QString& title, const std::string& message) {
    QMessageBox box(QMessageBox::Critical, title, DisplayedMessage(message), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "%s: no display to open a window on (%s); without one, run: xvfb-run %s\n",
                 qPrintable(QFileInfo(programPath).fileName()),
                 std::getenv("DISPLAY") ? "DISPLAY does not answer" : "DISPLAY is not set", qPrintable(programPath));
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
    InstallAccessibility();
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();  // the forms go before Qt does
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

void TApplication::SetIcon(const QIcon& icon) { setWindowIcon(icon); }

void TApplication::ShowException(const std::string& message) {
    if (OnException) {
        OnException(message);
        return;
    }
    ErrorBox(title_, message);
}

QString DisplayedMessage(const std::string& message) {
    QString text = QString::fromStdString(message);
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
    return text;
}

QString TitleFromExecutable(const QString& path) {
    QString name = QFileInfo(path).fileName();
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0) name.truncate(stop);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

void CallEventHandler(const std::function<void()>& handler) {
    std::string message;
    try {
        handler();
        return;
    } catch (const Exception& e) {
        message = e.Message();
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "Unknown error";
    }
    if (Application) {
        Application->ShowException(message);
    } else {
        ErrorBox(QCoreApplication::applicationName(), message);
    }
}

}  // namespace forms
