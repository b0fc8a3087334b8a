#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exception.h"
#include "platform/Form.h"
#include "platform/Icon.h"
#include "platform/Parts.h"

namespace forms {

// The application object: one per program, reachable as forms::Application.
// Its Title is the executable's file name as TitleFromExecutable (Title.h)
// makes it. It owns the forms it creates; the first one is the main form, and
// Run() returns once that is closed.
class TApplication {
public:
    // executable: the program's path as it was started (argv[0]).
    explicit TApplication(const char* executable);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // Creates a form of class F, stores it in `form`, and keeps it until the
    // application ends.
    template <class F>
    void CreateForm(F*& form) {
        auto created = std::make_unique<F>();
        form = created.get();
        Adopt(std::move(created));
    }

    // Shows the main form and handles events until the main form closes.
    // Returns the exit code.
    int Run();

    std::string Title() const { return title_; }
    // The program's icon, for its windows and the task bar. An executable that
    // was linked with an icon of its own (Windows' MAINICON, drawn from the
    // same shapes) shows that one.
    void SetIcon(const TIcon& icon);
    TForm* MainForm() const { return mainForm_; }

    // The display of an error that left an event handler (see EventHandlers.h).
    // By default a modal box titled Title() with the stop icon and one OK
    // button, showing the error as ShowError (ErrorText.h) makes it: the
    // message plus a full stop where its last character sorts after '.', a
    // long quoted text shortened so that the box fits the screen; Ctrl+C in
    // the box copies the message whole. The program's other windows wait while
    // it is up. OnException, when set, is called instead (with the message as given).
    void ShowException(const Exception& error);
    std::function<void(const std::string&)> OnException;

    native::Application& Part() const { return *part_; }

private:
    void Adopt(std::unique_ptr<TForm> form);

    native::Owned<native::Application> part_;  // goes last
    std::string title_;
    TForm* mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

}  // namespace forms
