#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/qt/Native.h"
#include "Drawn.h"
#include "window/VeskU.h"

// The widget a form or control of the layer stands on.
using forms::native::Widget;
template <class T>
auto Widget(const std::unique_ptr<T>& layerObject) {
    return Widget(layerObject.get());
}

// Types text into a widget key by key; '\n' is the Enter key.
inline void TypeKeys(QWidget* widget, const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClicks(widget, lines[i]);
    }
}

// A freshly built, shown window, with the application's error display
// recording messages instead of opening a box.
struct ShownWindow {
    std::unique_ptr<TFVesk> form = std::make_unique<TFVesk>();
    std::vector<std::string> errors;

    ShownWindow() {
        forms::Application->OnException = [this](const std::string& message) { errors.push_back(message); };
        form->Show();
    }
    ~ShownWindow() { forms::Application->OnException = nullptr; }

    bool Exposed() { return QTest::qWaitForWindowExposed(Widget(form)); }

    // Types a list (lines separated by '\n') and a value, as a user would.
    void Type(const QString& list, const QString& value) {
        form->MNombres->SetText("");
        form->ECherche->SetText("");
        TypeKeys(Widget(form->MNombres), list);
        TypeKeys(Widget(form->ECherche), value);
    }

    void Press() { QTest::mouseClick(Widget(form->BCherche), Qt::LeftButton); }
};

// What a modal box showed before it was dismissed.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool okButton = false;
};

// Runs `action`, which should open a modal message box; reads the box, presses
// its OK button, and returns what it showed. If no box opens within the timeout
// the action returns on its own and `seen` stays false: the test fails, never hangs.
inline SeenBox DismissBoxDuring(const std::function<void()>& action, int timeoutMs = 5000) {
    SeenBox seen;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (clock.elapsed() > timeoutMs) poll.stop();
            return;
        }
        poll.stop();
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        seen.okButton = ok != nullptr;
        if (ok) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            box->done(0);
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}
