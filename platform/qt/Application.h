#pragma once

#include <QApplication>
#include <QIcon>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exception.h"
#include "platform/Icon.h"

namespace forms {

class ErrorBox;
class TForm;

namespace detail {
// Holds the arguments Qt is given: the program's name only, since the program
// takes no command line. A base of TApplication so that it outlives Qt's use.
struct ProgramArguments {
    explicit ProgramArguments(const char* program);
    int argc = 1;
    std::string program;
    char* argv[2] = {nullptr, nullptr};
};
}  // namespace detail

// The application object: one per program, reachable as forms::Application.
// Its Title is the executable's file name, cut at its first full stop, with
// every character after the first in lower case. It owns the forms it creates;
// the first one is the main form, and Run() returns once that is closed.
class TApplication : private detail::ProgramArguments, public QApplication {
public:
    explicit TApplication(const char* executable);
    ~TApplication() override;

    // The first step of start-up; everything is ready once constructed.
    void Initialize();

    // Creates a form of class F, stores it in `form`, and keeps it until the
    // application ends.
    template <class F>
    void CreateForm(F*& form) {
        auto created = std::make_unique<F>();
        form = created.get();
        Adopt(std::move(created));
    }

    // Shows the main form and runs the event loop until the main form closes.
    // Returns the loop's exit code.
    int Run();

    QString Title() const { return title_; }
    void SetIcon(const TIcon& icon);
    TForm* MainForm() const { return mainForm_; }

    // The display of an error that left an event handler (see EventHandlers.h).
    // By default a modal box titled Title() with the stop icon and one OK
    // button, showing the error as ShowError (ErrorText.h) makes it: the message
    // plus a full stop where its last character sorts after '.', a long quoted
    // text shortened so that the box fits the screen; Ctrl+C in the box copies
    // the message whole. One box serves every error. OnException, when set, is
    // called instead (with the message as given).
    void ShowException(const Exception& error);
    std::function<void(const std::string&)> OnException;

private:
    void Adopt(std::unique_ptr<TForm> form);

    QString title_;
    std::unique_ptr<ErrorBox> errorBox_;  // made at the first error
    TForm* mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

// The message as the error display shows it: a full stop is added when the
// last character sorts after '.'.
QString DisplayedMessage(const std::string& message);

// The icon as Qt shows it: every image, each for the density it is drawn at.
QIcon QtIcon(const TIcon& icon);

}  // namespace forms
