#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Exception.h"
#include "platform/Icon.h"
#include "platform/win32/Form.h"

namespace forms {

// The application object: one per program, reachable as forms::Application.
// Its Title is the executable's file name, cut at its first full stop, with
// every character after the first in lower case. It owns the forms it creates;
// the first one is the main form, and Run() returns once that is closed.
class TApplication {
public:
    explicit TApplication(const char* executable);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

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

    // Shows the main form and handles messages until the main form closes.
    // Returns the exit code.
    int Run();

    // Handles the messages waiting now, as Run does, and returns. False once
    // the main form has closed.
    bool ProcessMessages();

    std::string Title() const { return title_; }
    // Windows shows the icon the executable was linked with (MAINICON); the
    // images are for the backends that have none.
    void SetIcon(const TIcon& icon);
    TForm* MainForm() const { return mainForm_; }

    // The display of an error that left an event handler (see EventHandlers.h).
    // By default the system's message box titled Title() with the stop icon
    // and one OK button, showing the error as ShowError (ErrorText.h) makes it:
    // the message plus a full stop where its last character sorts after '.', a
    // long quoted text shortened so that the box fits the screen; Ctrl+C in
    // the box copies the message whole. The program's other windows wait while
    // it is up. OnException, when set, is called instead (with the message as given).
    void ShowException(const Exception& error);
    std::function<void(const std::string&)> OnException;

private:
    void Adopt(std::unique_ptr<TForm> form);
    void Dispatch(void* message);

    std::string title_;
    TForm* mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
    void* bigIcon_ = nullptr;
    void* smallIcon_ = nullptr;
    bool iconWanted_ = false;
    bool quit_ = false;
    int exitCode_ = 0;
};

extern TApplication* Application;

}  // namespace forms
