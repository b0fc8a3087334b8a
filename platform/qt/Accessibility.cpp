/*
 * Registers a factory with Qt that supplies accessible interfaces for message boxes and the
 * layer's forms, and returns null for other objects so that Qt looks elsewhere.
 */
#include "platform/qt/Accessibility.h"

#include <QAccessibleWidget>
#include <QMessageBox>

#include "platform/qt/Parts.h"

namespace forms {

namespace {

class AccessibleAlert : public QAccessibleWidget {
public:
    explicit AccessibleAlert(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override {
        // The cast holds because the constructor accepts nothing but a QMessageBox.
        const auto* box = static_cast<const QMessageBox*>(widget());
        switch (t) {
            case QAccessible::Name: return box->windowTitle();
            case QAccessible::Description: return box->text();
            default: return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    // This also matches classes derived from QMessageBox, the error display among them.
    if (auto* box = qobject_cast<QMessageBox*>(object)) return new AccessibleAlert(box);
    if (auto* form = dynamic_cast<native::Form*>(object)) return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Factory); }

}  // namespace forms
